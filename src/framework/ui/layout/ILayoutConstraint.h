#pragma once

#include "framework/Prelude.h"

namespace platform {
class DisplayObject;
}

namespace framework::inline ui {

/// Ties the place or the size of one display object, the target, to the bounds of another, the anchor.
class ILayoutConstraint : public virtual Object {
public:
    virtual DisplayObject* target() const = 0;
    virtual DisplayObject* anchor() const = 0;
    virtual void update() = 0;
};

} // namespace framework::inline ui
