#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/levels/LevelBehaviorBase.h"
#include "platform/geometry/Rectangle.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// Fits a level to the view when it has loaded: magnifies everything by "scale", and then moves everything so that
/// the listed "objects" are in the middle.
class CenterObjectsBehavior : public LevelBehaviorBase, public virtual IConfigurable {
public:
    using LevelBehaviorBase::LevelBehaviorBase;

    void configure(const Value& configuration) override;
    void activate(const Value& state = {}) override;
    void deactivate() override;

private:
    void onLevelLoaded();
    void scaleObjects();
    void moveObjects(Point offset);
    std::optional<Rectangle> listedBounds() const;

    std::vector<std::string> _objectIDs;
    double _scale = 1;
};

} // namespace quorvel
