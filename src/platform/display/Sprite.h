#pragma once

#include "platform/display/Container.h"
#include "platform/display/WithGraphics.h"
#include "platform/object/WeakRef.h"

namespace platform {

/// A container with a vector drawing of its own beneath its children.
class Sprite : public WithGraphics<Container> {
public:
    /// The object, usually a hidden child, whose shape takes the pointer in place of the sprite's own.
    DisplayObject* hitArea() const { return _hitArea.get(); }
    void setHitArea(DisplayObject* hitArea) { _hitArea = hitArea; }

protected:
    bool isHitAt(Point point) const override;

private:
    WeakRef<DisplayObject> _hitArea;
};

} // namespace platform
