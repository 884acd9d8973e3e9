#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/IUpdateable.h"
#include "framework/gameEngine/graphics/IGraphic.h"
#include "framework/gameEngine/objects/SceneGraphObjectBase.h"
#include "framework/util/IBehaviorOwner.h"

namespace framework::inline gameEngine {

class GameObjectSetup;

/// A scene object made of graphics, which draw it, and behaviours, which carry its logic. It keeps both for all its
/// lives; what differs between two lives is the state record, to which it adds "graphics" and "behaviors", each with
/// one entry per id.
class GameObject : public SceneGraphObjectBase,
                   public virtual IUpdateable,
                   public virtual IConfigurable,
                   public virtual IBehaviorOwner {
public:
    /// The id of its definition. An object without one is not pooled.
    std::string typeID;
    std::uint32_t tagsMask = 0;
    /// As its definition says.
    bool pooled = true;

    /// Builds the graphics and the behaviours, once, from a GameObjectSetup.
    void configure(const Value& configuration) override;
    void configure(const GameObjectSetup& definition);

    void initialize(const Value& state = {}) override;
    void deinitialize() override;
    void restoreState(const Value& state) override;
    Record getState() const override;

    /// In list order. A behaviour is to be active unless its entry says "active": false.
    void restoreBehaviors(const Value& state);

    std::span<const Ref<IBehavior>> behaviors() const override { return _behaviors; }

    /// From the bottom up.
    std::span<const Ref<IGraphic>> graphics() const { return _graphics; }
    int graphicCount() const { return static_cast<int>(_graphics.size()); }
    IGraphic* getGraphicByID(std::string_view graphicID) const;

    /// -1 for a graphic of another object.
    int getGraphicDepth(const IGraphic& graphic) const;

    /// A negative index, or one beyond the end, appends.
    void addGraphic(const Ref<IGraphic>& graphic, int index = -1);
    void removeGraphic(IGraphic& graphic);

    void update(double seconds) override;
    std::optional<Rectangle> getDrawBounds(const std::optional<Matrix>& matrix) override;
    void draw(BitmapData& target, const Matrix& matrix, const std::optional<ColorTransform>& parentColor) override;

private:
    void announceRecoloring();

    std::vector<Ref<IGraphic>> _graphics;
    std::vector<Ref<IBehavior>> _behaviors;
    std::optional<ColorTransform> _announcedColorTransform;
};

} // namespace framework::inline gameEngine
