#pragma once

#include "framework/events/ValueEvent.h"
#include "framework/gameEngine/input/ILevelInputBehavior.h"
#include "framework/gameEngine/input/InputControlScheme.h"
#include "framework/gameEngine/levels/LevelBehaviorBase.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/object/WeakRef.h"

namespace framework::inline gameEngine {

/// While it is active it follows the settings' choice of scheme. Until then it has a scheme without actions.
class LevelInputBehavior : public LevelBehaviorBase, public virtual ILevelInputBehavior {
public:
    using LevelBehaviorBase::LevelBehaviorBase;

    void activate(const Value& state = {}) override;
    void deactivate() override;

    /// Selects the scheme again. When that throws, monitoring has stopped.
    void updateControlScheme();

    bool isMonitoring() const { return _target.get() != nullptr; }
    void startMonitoring(DisplayObject& target, DisplayObject* coordinateSystem = nullptr) override;
    void stopMonitoring() override;

    std::optional<Point> getActionPosition(int action) const override;
    bool actionIsActive(int action) const override;
    bool actionExists(int action) const override;

private:
    void onSettingChanged(const ValueEvent& event);
    void onMouseDown();
    void onMouseMove();
    void onMouseUp();
    void onKeyDown(const KeyboardEvent& event);
    void onKeyUp(const KeyboardEvent& event);

    void startListening();
    void stopListening();
    void catchUpWithInput();
    void holdAction(int action, std::optional<Point> position);
    void releaseAction(int action);
    void sendAction(int action, std::optional<Point> position);
    void sendActionEnded(int action, std::optional<Point> position);
    Point getMousePosition() const;

    WeakRef<DisplayObject> _target;
    WeakRef<DisplayObject> _coordinateSystem;
    /// As last seen while monitoring.
    bool _mouseIsDown = false;
    Ref<InputControlScheme> _currentControlScheme = make<InputControlScheme>();
    /// For each action, how many presses hold it.
    std::map<int, int> _actionActivationCounts;
};

} // namespace framework::inline gameEngine
