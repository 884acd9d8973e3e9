#pragma once

#include "framework/Prelude.h"
#include "platform/display/Clip.h"

namespace platform {
class PointerEvent;
}

namespace framework::inline ui {

/// Shows one of its looks according to the pointer, the keyboard focus and enabled(). Listen to PointerEvent::CLICK.
///
/// Its layout places the looks as children named like the fields below; only "upState" is required, and stands in for
/// any that is missing. Without a "hitAreaBoundingBox" the button is hit on a box of the up look's size at its origin.
class Button : public Clip {
public:
    explicit Button(Layout layout);

    bool enabled() const { return pointerEnabled(); }
    void setEnabled(bool enabled);

    /// The one look that is a child of the button now.
    DisplayObject* currentState() const { return _currentState.get(); }
    void setCurrentState(const Ref<DisplayObject>& state);

    virtual void updateState();

    /// Fits the hit area to the up look, unless it is an authored one.
    void resize();

    const PropertyTable& propertyTable() const override;

    Ref<DisplayObject> upState = refTo(child("upState"));
    Ref<DisplayObject> overState = findPart("overState");
    Ref<DisplayObject> downState = findPart("downState");
    Ref<DisplayObject> disabledState = findPart("disabledState");
    Ref<DisplayObject> hitAreaBoundingBox = findPart("hitAreaBoundingBox");

    /// Whether a pressed button looks released while the pointer is outside it.
    bool upOnMouseOut = false;
    bool mouseIsOver = false;
    bool mouseIsDown = false;
    bool hasFocus = false;

protected:
    Ref<DisplayObject> findPart(std::string_view name) const;

    /// Takes a look off the display unless it is the current one.
    void initializeState(const Ref<DisplayObject>& state);

    bool looksPressed() const { return mouseIsDown && (mouseIsOver || !upOnMouseOut); }

    virtual void onAddedToStage();
    virtual void onRemovedFromStage();

private:
    void initializeHitArea();
    const Ref<DisplayObject>& wantedState() const;

    void onMouseDown();
    void onStageMouseUp(const PointerEvent& event);
    void onRollOver(const PointerEvent& event);
    void onRollOut();
    void onFocusIn();
    void onFocusOut();

    Ref<DisplayObject> _currentState;
};

} // namespace framework::inline ui
