#pragma once

#include "platform/display/DisplayObject.h"

namespace platform {

/// A display object that can be the target of the pointer and hold the keyboard focus.
class InteractiveObject : public DisplayObject {
public:
    /// Whether the object itself can be the pointer's target. It says nothing about its children.
    bool pointerEnabled() const { return _pointerEnabled; }
    void setPointerEnabled(bool enabled) { _pointerEnabled = enabled; }

    /// Whether the mouse pointer turns into a hand over the object.
    bool handPointer() const { return _handPointer; }
    void setHandPointer(bool hand) { _handPointer = hand; }

    /// The object's place in the order in which the Tab key moves the focus; negative for none.
    int tabIndex() const { return _tabIndex; }
    void setTabIndex(int index) { _tabIndex = index; }

    /// An object that takes typing gets the focus when it is pressed, and then the typed text and keys.
    virtual bool takesTyping() const { return false; }
    virtual void typeText(std::string_view /*text*/) {}
    virtual void typeKey(unsigned /*keyCode*/) {}

    InteractiveObject* pointerTargetAt(Point point) override;

    const PropertyTable& propertyTable() const override;

protected:
    /// Whether a point in the object's coordinates is on it, as far as the pointer is concerned.
    virtual bool isHitAt(Point point) const { return covers(point); }

private:
    bool _pointerEnabled = true;
    bool _handPointer = false;
    int _tabIndex = -1;
};

} // namespace platform
