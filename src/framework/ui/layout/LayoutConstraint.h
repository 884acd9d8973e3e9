#pragma once

#include "framework/ui/layout/ILayoutConstraint.h"
#include "platform/display/DisplayObject.h"
#include "platform/object/WeakRef.h"

namespace framework::inline ui {

/// A constraint that measures in the coordinates of the target's parent, and rests while there is none.
/// It only watches its two objects: the anchor is usually the stage, which owns the constraint in the end.
class LayoutConstraint : public virtual ILayoutConstraint {
public:
    DisplayObject* target() const override { return _target.get(); }
    DisplayObject* anchor() const override { return _anchor.get(); }
    void update() override;

protected:
    LayoutConstraint(DisplayObject& target, DisplayObject& anchor) : _target(&target), _anchor(&anchor) {}

    /// Throws for a target without a parent.
    Rectangle measure(const DisplayObject& object) const;

    virtual void follow(const Rectangle& anchorBounds) = 0;

private:
    WeakRef<DisplayObject> _target;
    WeakRef<DisplayObject> _anchor;
};

} // namespace framework::inline ui
