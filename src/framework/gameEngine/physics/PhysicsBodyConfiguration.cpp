/*
 * Turns a body's settings and its list of shapes into a record and back. Each shape record names a
 * class of shape, and that class names the configuration class that then reads the same record.
 * Loading replaces the shapes held before.
 */
#include "framework/gameEngine/physics/PhysicsBodyConfiguration.h"

#include "framework/util/SerializationUtility.h"
#include "platform/object/Class.h"

namespace framework::inline gameEngine {

namespace {

// A record whose type is CircleShape becomes a CircleShapeConfiguration, the class that
// CircleShape::configurationType() returns. Throws for a class that has no configuration type.
Ref<IPhysicsShapeConfiguration> deserializeShape(const Value& record, const Value& context)
{
    const Class& type = record["type"].asClass();
    const Class* configurationType = type.configurationType();
    if (!configurationType)
        throw Error("No configuration type: " + type.name());

    auto shape = configurationType->create<IPhysicsShapeConfiguration>();
    // The whole record is passed on, since the geometry lies beside the type in it.
    shape->deserializeFromObject(record, context);
    return shape;
}

} // namespace

Record PhysicsBodyConfiguration::serializeToObject(const Value& context) const
{
    return {{"isStatic", isStatic},
            {"maxSpeed", maxSpeed},
            {"shapes", SerializationUtility::serializeArray(shapes, context)}};
}

void PhysicsBodyConfiguration::deserializeFromObject(const Value& record, const Value& context)
{
    isStatic = record["isStatic"].booleanOr(false);
    maxSpeed = record["maxSpeed"].integerOr(0);
    shapes.clear();
    // When a shape throws, those before it stay in the list and the rest are not read.
    for (const Value& shape : record["shapes"].items())
        shapes.push_back(deserializeShape(shape, context));
}

Ref<ICloneable> PhysicsBodyConfiguration::clone() const
{
    auto copy = make<PhysicsBodyConfiguration>();
    copy->isStatic = isStatic;
    copy->maxSpeed = maxSpeed;
    copy->shapes = cloneOf(shapes);
    return copy;
}

} // namespace framework::inline gameEngine
