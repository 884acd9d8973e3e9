/*
 * Adds geometry to the shared shape settings, with one class for each kind of shape. The geometry
 * is in body space, relative to the position of the body. A field added to one of these classes
 * must also be handled in its saving, loading and copyProperties().
 */
#pragma once

#include "framework/gameEngine/physics/PhysicsShapeConfigurationBase.h"
#include "platform/geometry/Rectangle.h"

#include <vector>

namespace framework::inline gameEngine {

class CircleShapeConfiguration : public PhysicsShapeConfigurationBase {
public:
    // Loading and saving share these keys, so changing one makes existing records unreadable under
    // the new name.
    static constexpr std::string_view PROPERTY_CENTER = "center";
    static constexpr std::string_view PROPERTY_RADIUS = "radius";

    Point center;
    double radius = 0;

    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
    void copyProperties(const CircleShapeConfiguration& source);
    Ref<ICloneable> clone() const override;
};

class RectangleShapeConfiguration : public PhysicsShapeConfigurationBase {
public:
    Rectangle bounds;

    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
    void copyProperties(const RectangleShapeConfiguration& source);
    Ref<ICloneable> clone() const override;
};

class PolygonShapeConfiguration : public PhysicsShapeConfigurationBase {
public:
    // The corners in order: neighbours in the list are joined by an edge.
    std::vector<Point> points;
    // Whether an edge also joins the last point to the first. Only a closed polygon has an inside
    // for contact checks.
    bool closedShape = true;

    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
    void copyProperties(const PolygonShapeConfiguration& source);
    Ref<ICloneable> clone() const override;
};

} // namespace framework::inline gameEngine
