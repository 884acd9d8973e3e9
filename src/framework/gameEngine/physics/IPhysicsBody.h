#pragma once

#include "framework/gameEngine/physics/IPhysicsShape.h"

#include <span>

namespace framework::inline gameEngine {

class IPhysicsBody : public virtual Object {
public:
    Point position;
    /// In units per second.
    Point velocity;
    double rotation = 0;
    bool isStatic = false;

    virtual Point scale() const = 0;

    /// The shapes always hold their geometry at the body's scale.
    virtual void setScale(Point scale) = 0;

    /// They must not be added or removed while the body is in a world.
    virtual std::span<const Ref<IPhysicsShape>> shapes() const = 0;
    virtual void addShape(Ref<IPhysicsShape> shape) = 0;
    virtual void removeShape(IPhysicsShape& shape) = 0;

    /// The first shape that is a T, or null.
    template <class T>
    T* getShapeByType() const
    {
        for (const Ref<IPhysicsShape>& shape : shapes()) {
            if (auto* match = dynamic_cast<T*>(shape.get()))
                return match;
        }
        return nullptr;
    }

    /// The bits of every shape that has been added, those since removed included.
    virtual std::uint32_t contactGroup() const = 0;
    virtual std::uint32_t contactGroupMask() const = 0;
    ContactFilter contactFilter() const { return {contactGroup(), contactGroupMask()}; }

    /// In the level's coordinates; nothing without shapes. A static body keeps its first answer until it is scaled.
    virtual std::optional<Rectangle> getBoundingBox() const = 0;

    virtual void accelerate(double dx, double dy) = 0;
};

} // namespace framework::inline gameEngine
