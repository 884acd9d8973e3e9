#pragma once

#include "platform/display/InteractiveObject.h"

namespace platform {

class PointerEvent;

/// The runtime's own button. It shows one of three looks, and takes the pointer on the shape of a fourth object that
/// is never shown. Any of the four may be missing, and one object may serve as several.
class StateButton : public InteractiveObject {
public:
    StateButton(Ref<DisplayObject> upState, Ref<DisplayObject> overState, Ref<DisplayObject> downState,
                Ref<DisplayObject> hitTestState);
    ~StateButton() override;

    DisplayObject* upState() const { return _upState.get(); }
    DisplayObject* overState() const { return _overState.get(); }
    DisplayObject* downState() const { return _downState.get(); }
    DisplayObject* hitTestState() const { return _hitTestState.get(); }

    /// The four in the order above, null where one is missing.
    std::array<DisplayObject*, 4> states() const { return {upState(), overState(), downState(), hitTestState()}; }

protected:
    std::span<const Ref<DisplayObject>> shownChildren() const override { return {&_shown, _shown ? 1U : 0U}; }
    bool isHitAt(Point point) const override;

private:
    void onRollOver(const PointerEvent& event);
    void showUp() { show(_upState); }
    void showOver() { show(_overState); }
    void showDown() { show(_downState); }
    void show(const Ref<DisplayObject>& state);

    Ref<DisplayObject> _upState;
    Ref<DisplayObject> _overState;
    Ref<DisplayObject> _downState;
    Ref<DisplayObject> _hitTestState;
    Ref<DisplayObject> _shown;
};

} // namespace platform
