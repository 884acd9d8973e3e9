/*
 * Builds shapes, bodies and checker rows for tests of physics, and runs a contact checker to
 * compare its answer, normal and time of impact with the expected ones.
 */
#include "support/framework/Physics.h"

using namespace framework;

Ref<CircleShape> circle(double radius, Point center)
{
    auto shape = make<CircleShape>();
    shape->setRadius(radius);
    shape->setCenter(center);
    return shape;
}

Ref<PhysicsBody> bodyOf(const std::string& name, const Ref<IPhysicsShape>& shape, Point position, ContactFilter filter)
{
    // Name and filter are written into the caller's shape itself, so a shape used for two bodies
    // keeps the later ones.
    shape->id = name;
    shape->contactGroup = filter.group;
    shape->contactGroupMask = filter.mask;

    auto body = make<PhysicsBody>();
    body->position = position;
    body->addShape(shape);
    return body;
}

Record checkerRow(const Class& type1, const Class& type2, ContactChecker checker)
{
    return {{"type1", type1}, {"type2", type2}, {"checker", checker}};
}

testing::AssertionResult finds(ContactChecker checker, Contact contact, const ExpectedContact& expected)
{
    const bool found = checker(contact);
    // The answer and the normal must agree: returning true without a normal fails, and so does
    // leaving a normal when returning false.
    if (found != expected.normal.has_value() || found != contact.normal.has_value())
        return testing::AssertionFailure()
               << "found " << found << ", normal " << testing::PrintToString(contact.normal);

    // Without an expected time the checker must leave NaN, which equals nothing, not even itself,
    // and so needs isnan().
    const bool onTime =
        expected.time ? std::abs(contact.timeOfImpact - *expected.time) < 1e-9 : std::isnan(contact.timeOfImpact);
    if (!onTime)
        return testing::AssertionFailure() << "the time of impact is " << contact.timeOfImpact;
    // Without a contact both sides become the same default point, and the check succeeds.
    return isNear(contact.normal.value_or(Point{}), expected.normal.value_or(Point{}));
}
