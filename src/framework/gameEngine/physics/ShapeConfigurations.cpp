/*
 * Saves, loads and copies the geometry of circles, rectangles and polygons. Each method first
 * calls its counterpart in PhysicsShapeConfigurationBase and then handles the fields of its own
 * kind. The resulting record is flat, with geometry and shared settings side by side, so a new
 * geometry key must differ from the shared ones.
 */
#include "framework/gameEngine/physics/ShapeConfigurations.h"

#include "framework/util/SerializationUtility.h"

namespace framework::inline gameEngine {

Record CircleShapeConfiguration::serializeToObject(const Value& context) const
{
    Record record = PhysicsShapeConfigurationBase::serializeToObject(context);
    record.set(PROPERTY_RADIUS, radius);
    record.set(PROPERTY_CENTER, SerializationUtility::serializePoint(center));
    return record;
}

void CircleShapeConfiguration::deserializeFromObject(const Value& record, const Value& context)
{
    PhysicsShapeConfigurationBase::deserializeFromObject(record, context);
    // The radius has no fallback here, unlike the centre below.
    radius = record[PROPERTY_RADIUS].asNumber();
    // A centre that cannot be read becomes the default Point, which puts the circle on the body's
    // position.
    center = SerializationUtility::deserializePoint(record[PROPERTY_CENTER]).value_or(Point{});
}

// Hides the base's version instead of overriding it, so the static type of the object decides
// which one runs. Called through a base reference, it would leave out the geometry.
void CircleShapeConfiguration::copyProperties(const CircleShapeConfiguration& source)
{
    PhysicsShapeConfigurationBase::copyProperties(source);
    center = source.center;
    radius = source.radius;
}

Ref<ICloneable> CircleShapeConfiguration::clone() const
{
    return copyOf(*this);
}

Record RectangleShapeConfiguration::serializeToObject(const Value& context) const
{
    // The base creates the record with the id, type and contact settings, and the bounds are added
    // to it.
    Record record = PhysicsShapeConfigurationBase::serializeToObject(context);
    record.set("bounds", SerializationUtility::serializeRectangle(bounds));
    return record;
}

void RectangleShapeConfiguration::deserializeFromObject(const Value& record, const Value& context)
{
    PhysicsShapeConfigurationBase::deserializeFromObject(record, context);
    // When no rectangle can be made from the record, the bounds are reset to the default Rectangle
    // instead of keeping their earlier value.
    bounds = SerializationUtility::deserializeRectangle(record["bounds"].asRecord()).value_or(Rectangle{});
}

void RectangleShapeConfiguration::copyProperties(const RectangleShapeConfiguration& source)
{
    PhysicsShapeConfigurationBase::copyProperties(source);
    bounds = source.bounds;
}

Ref<ICloneable> RectangleShapeConfiguration::clone() const
{
    return copyOf(*this);
}

Record PolygonShapeConfiguration::serializeToObject(const Value& context) const
{
    Record record = PhysicsShapeConfigurationBase::serializeToObject(context);
    record.set("points", SerializationUtility::serializePoints(points));
    record.set("closedShape", closedShape);
    return record;
}

void PolygonShapeConfiguration::deserializeFromObject(const Value& record, const Value& context)
{
    PhysicsShapeConfigurationBase::deserializeFromObject(record, context);
    points = SerializationUtility::deserializePoints(record["points"]);
    // A record that does not mention closedShape describes a closed polygon, in line with the
    // member's default.
    closedShape = record["closedShape"].booleanOr(true);
}

void PolygonShapeConfiguration::copyProperties(const PolygonShapeConfiguration& source)
{
    PhysicsShapeConfigurationBase::copyProperties(source);
    // Copies the vector, so later changes to either list of points do not reach the other.
    points = source.points;
    closedShape = source.closedShape;
}

Ref<ICloneable> PolygonShapeConfiguration::clone() const
{
    return copyOf(*this);
}

} // namespace framework::inline gameEngine
