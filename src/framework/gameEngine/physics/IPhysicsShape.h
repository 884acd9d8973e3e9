#pragma once

#include "framework/Prelude.h"
#include "framework/gameEngine/physics/ContactFilter.h"
#include "platform/geometry/Rectangle.h"

namespace framework::inline gameEngine {

class IPhysicsBody;

/// A shape's geometry is in body space, that is, relative to the position of its body.
class IPhysicsShape : public virtual Object {
public:
    std::string id;
    IPhysicsBody* body = nullptr;
    std::uint32_t contactGroup = ContactFilter::ALL;
    std::uint32_t contactGroupMask = ContactFilter::ALL;

    /// For contact listeners to read. The world treats a sensor like any other shape.
    bool isSensor = false;

    ContactFilter contactFilter() const { return {contactGroup, contactGroupMask}; }

    virtual void scale(double scaleX, double scaleY) = 0;
    virtual std::optional<Rectangle> getBoundingBox() const = 0;
};

} // namespace framework::inline gameEngine
