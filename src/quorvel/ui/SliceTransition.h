#pragma once

#include "framework/ui/transitions/GraphicTransition.h"
#include "quorvel/Prelude.h"

namespace platform {
class BitmapData;
class Sound;
} // namespace platform

namespace quorvel {

/// Replaces its target by a picture of it, cut in two, and slides the halves apart and off the stage.
class SliceTransition : public GraphicTransition {
public:
    using GraphicTransition::GraphicTransition;

    /// Also reads "sound", "fade", "color" (behind the target) and "maxSliceDistance": how many pixels from the middle
    /// of a side the cut may end. Without that last one nothing is cut or played.
    void configure(const Value& configuration) override;

    void abandon() override;

protected:
    void updatePosition(double progress) override;

private:
    struct Half {
        Ref<DisplayObject> shape;
        Point startingPosition;
        /// How far the half has moved at the end.
        Point velocity;
    };

    void createShapes(const DisplayObject& object);
    Ref<BitmapData> takePicture(const DisplayObject& object, const Rectangle& area) const;
    static Ref<DisplayObject> createSliceShape(std::span<const Point> polygon, const BitmapData& picture, Point offset);
    double randomMidPoint(double length) const;

    std::optional<double> _maxSliceDistance;
    bool _fade = true;
    Ref<Sound> _sound;
    std::uint32_t _color = 0;
    std::vector<Half> _shapes;
};

} // namespace quorvel
