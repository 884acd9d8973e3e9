/*
 * Describes a rectangle by bounds relative to its body, read from the configuration and changed in
 * place by scaling.
 */
#include "framework/gameEngine/physics/simple/RectangleShape.h"

#include "framework/gameEngine/physics/ShapeConfigurations.h"
#include "platform/object/Class.h"

namespace framework::inline gameEngine {

const Class& RectangleShape::configurationType()
{
    return classOf<RectangleShapeConfiguration>();
}

void RectangleShape::configure(const Value& configuration)
{
    PhysicsShape::configure(configuration);
    bounds = configuration.asObject<RectangleShapeConfiguration>()->bounds;
}

void RectangleShape::scale(double scaleX, double scaleY)
{
    // The corner is scaled with the size to keep its place relative to the body: (2, 3, 10, 4)
    // scaled by 2 and 0.5 becomes (4, 1.5, 20, 2).
    bounds = {bounds.x * scaleX, bounds.y * scaleY, bounds.width * scaleX, bounds.height * scaleY};
}

} // namespace framework::inline gameEngine
