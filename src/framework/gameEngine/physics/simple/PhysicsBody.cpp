/*
 * Keeps a set of shapes in step with the scale and contact filter of their body. configure()
 * replaces all shapes, and addShape() brings each new one to the body's scale and widens the
 * filter by it. Each shape points back to its body, and that link is cut on removal and in the
 * destructor because others may keep the shape alive.
 */
#include "framework/gameEngine/physics/simple/PhysicsBody.h"

#include "framework/gameEngine/ConfiguredCreation.h"
#include "framework/gameEngine/physics/PhysicsBodyConfiguration.h"
#include "framework/util/SerializationUtility.h"

namespace framework::inline gameEngine {

PhysicsBody::~PhysicsBody()
{
    removeAllShapes();
}

void PhysicsBody::configure(const Value& configuration)
{
    const auto typed = configuration.isRecord()
                           ? SerializationUtility::deserialize<PhysicsBodyConfiguration>(configuration)
                           : configuration.asObject<PhysicsBodyConfiguration>();
    isStatic = typed->isStatic;
    position = SerializationUtility::deserializePoint(configuration["position"]).value_or(Point{});
    velocity = SerializationUtility::deserializePoint(configuration["velocity"]).value_or(Point{});

    removeAllShapes();
    for (const Ref<IPhysicsShapeConfiguration>& shape : typed->shapes)
        addShape(createConfigured<IPhysicsShape>(shape->type, shape));
}

void PhysicsBody::setScale(Point scale)
{
    // Shapes already carry the old scale, so only the ratio is applied: going from 2 to 3
    // multiplies them by 1.5.
    for (const Ref<IPhysicsShape>& shape : _shapes)
        shape->scale(scale.x / _scale.x, scale.y / _scale.y);
    _scale = scale;
    _bounds.reset();
}

void PhysicsBody::addShape(Ref<IPhysicsShape> shape)
{
    shape->body = this;
    shape->scale(_scale.x, _scale.y);
    _filter.group |= shape->contactGroup;
    _filter.mask |= shape->contactGroupMask;
    _shapes.push_back(std::move(shape));
}

void PhysicsBody::removeShape(IPhysicsShape& shape)
{
    if (shape.body == this)
        shape.body = nullptr;
    std::erase(_shapes, refTo(shape));
}

std::optional<Rectangle> PhysicsBody::getBoundingBox() const
{
    if (isStatic && _bounds)
        return _bounds;
    if (_shapes.empty())
        return std::nullopt;

    std::optional<Rectangle> united;
    for (const Ref<IPhysicsShape>& shape : _shapes)
        united = unite(united, shape->getBoundingBox());
    // Shape boxes are relative to the body: one from x 2 to 12 on a body at x 100 becomes 102 to
    // 112.
    _bounds = united.value_or(Rectangle{}).moved(position);
    return _bounds;
}

void PhysicsBody::removeAllShapes()
{
    for (const Ref<IPhysicsShape>& shape : _shapes)
        shape->body = nullptr;
    _shapes.clear();
    _filter = {0, 0};
}

} // namespace framework::inline gameEngine
