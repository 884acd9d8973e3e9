#pragma once

#include "framework/Prelude.h"
#include "platform/geometry/Point.h"

namespace framework::inline ui {

/// A control whose size is its own, whatever it draws. A size is a point: x the width, y the height.
class IResizeable : public virtual Object {
public:
    /// A negative value leaves that side as it is.
    virtual void setSize(double width = -1, double height = -1) = 0;
    virtual Point getSize() const = 0;
    virtual std::optional<Point> getNaturalSize() const = 0;
};

} // namespace framework::inline ui
