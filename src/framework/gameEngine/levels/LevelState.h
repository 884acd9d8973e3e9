#pragma once

#include "framework/IDisposable.h"
#include "framework/IInitializable.h"
#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/IUpdateable.h"
#include "framework/gameEngine/levels/LevelStatus.h"
#include "framework/util/IBehaviorOwner.h"
#include "framework/util/TimeSpan.h"

namespace framework::inline gameEngine {

class GameSceneGraph;
class LevelSetup;

/// A running level. The level's own events travel on it: its input actions, ValueEvent::VALUE_CHANGED for the status,
/// TimeEvent::UPDATE, and whatever its behaviours send.
class LevelState : public virtual IBehaviorOwner,
                   public virtual IConfigurable,
                   public virtual IInitializable,
                   public virtual IUpdateable,
                   public virtual IDisposable {
public:
    static constexpr std::string_view PROPERTY_STATUS = "status";

    LevelState();

    /// Null once the level is disposed of.
    Ref<GameSceneGraph> sceneGraph;
    TimeSpan elapsedTime;

    LevelStatus status() const { return _status; }

    /// Announced even when the status stays the same. The level goes on updating whatever it is.
    void setStatus(LevelStatus status);

    std::span<const Ref<IBehavior>> behaviors() const override { return _behaviors; }

    /// Takes a LevelSetup, and makes its camera and its behaviours, all inactive.
    void configure(const Value& configuration) override;

    /// Only a behaviour with an entry in the state's "behaviors" is touched, and only "active": true activates it.
    void initialize(const Value& state = {}) override;
    void deinitialize() override;

    void update(double seconds) override;

    /// The scene goes first, so the behaviours of its objects can still rely on those of the level.
    void dispose() override;

private:
    void createBehaviors(const LevelSetup& level);
    void createCamera(const LevelSetup& level);

    LevelStatus _status = LevelStatus::NONE;
    std::vector<Ref<IBehavior>> _behaviors;
};

} // namespace framework::inline gameEngine
