#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/objects/BehaviorBase.h"
#include "quorvel/game/events/ShapeEvents.h"
#include "quorvel/game/objectBehaviors/IScaleBehavior.h"
#include "quorvel/game/objectBehaviors/IShapeGraphicBehavior.h"

namespace platform {
class Container;
class DisplayObject;
} // namespace platform

namespace framework::inline gameEngine {
class ShapeGraphic;
}

namespace quorvel {

class IDrawShapeBehavior;

/// Draws a shape in its colour, with its picture over that. The two are captured as one texture, which stays in place
/// while the outline is cut down.
class ShapeGraphicBehavior : public BehaviorBase,
                             public virtual IConfigurable,
                             public virtual IScaleBehavior,
                             public virtual IShapeGraphicBehavior {
public:
    using BehaviorBase::BehaviorBase;

    void configure(const Value& configuration) override;

    /// Reads "color" and, for the picture, "graphic", "graphicAlpha" and "graphicScale".
    void activate(const Value& state = {}) override;
    void deactivate() override;
    Record getState() const override;

    const std::vector<Point>& points() const override { return _points; }
    void setPoints(std::vector<Point> points) override;

    /// The factor takes the place of "graphicScale". The outline is for its owner to scale, beforehand.
    void scale(double factor) override;

    void draw() override;
    void draw(Graphics& graphics, std::span<const Point> points, Point offset = {},
              const Value& shapeData = {}) const override;

private:
    void addArtwork(const Value& state);
    void adoptOutline();
    void updateGraphicData();
    void onPointsChanged(const ShapeEvent& event);
    void onGraphicsInvalidated() { draw(); }

    std::string _targetGraphicID;
    ShapeGraphic* _targetGraphic = nullptr;
    std::vector<IDrawShapeBehavior*> _drawShapeBehaviors;

    std::vector<Point> _points;
    std::uint32_t _color = 0;
    /// Holds the picture, if there is one, in the shape's coordinates.
    Ref<Container> _graphic;
    Ref<DisplayObject> _artwork;

    Ref<BitmapData> _graphicData;
    /// Of the texture's top-left corner.
    Point _graphicOffset;
};

} // namespace quorvel
