#pragma once

#include "framework/gameEngine/physics/Contact.h"
#include "framework/gameEngine/physics/simple/CircleShape.h"
#include "framework/gameEngine/physics/simple/PhysicsBody.h"
#include "framework/gameEngine/physics/simple/PolygonShape.h"
#include "support/Testing.h"

platform::Ref<framework::CircleShape> circle(double radius, platform::Point center = {});

template <class Shape = framework::PolygonShape>
platform::Ref<Shape> polygon(const std::vector<platform::Point>& points, bool closed = true)
{
    auto shape = platform::make<Shape>();
    shape->closedShape = closed;
    shape->setPoints(points);
    return shape;
}

/// A body of one shape, which gets the name and the filter.
platform::Ref<framework::PhysicsBody> bodyOf(const std::string& name,
                                             const platform::Ref<framework::IPhysicsShape>& shape,
                                             platform::Point position, framework::ContactFilter filter = {});

/// A row of a world's table of contact checkers.
platform::Record checkerRow(const platform::Class& type1, const platform::Class& type2,
                            framework::ContactChecker checker);

/// What a checker is to find. No normal stands for no contact, and no time for an overlap.
struct ExpectedContact {
    std::optional<platform::Point> normal;
    std::optional<double> time;
};

testing::AssertionResult finds(framework::ContactChecker checker, framework::Contact contact,
                               const ExpectedContact& expected);
