/*
 * Checks how a physics body is built from its configuration and how it then manages its shapes.
 * Records are deserialized or passed to configure, which gives the body shapes of its own. The
 * tests then scale, move or remove and read the combined groups, masks and bounding boxes. Two of
 * these outlast a change: the groups of a removed shape and the box of a static body.
 */
#include "framework/gameEngine/physics/simple/PhysicsBody.h"

#include "framework/gameEngine/physics/PhysicsBehaviorConfiguration.h"
#include "framework/gameEngine/physics/simple/RectangleShape.h"
#include "framework/util/SerializationUtility.h"
#include "platform/object/Class.h"
#include "support/framework/Physics.h"

using namespace framework;

namespace {

Record threeShapes()
{
    // The groups 2, 4 and 0 combine to 6 and the masks 0, 1 and 8 to 9. The round trip compares
    // text, so the records spell out defaults such as a null id as well.
    const Record disc{{"id", "disc"},         {"type", classOf<CircleShape>()},
                      {"contactGroup", 2},    {"contactGroupMask", 0},
                      {"isSensor", true},     {"radius", 5},
                      {"center", point(1, 1)}};
    const Record box{{"id", nullptr},     {"type", classOf<RectangleShape>()},
                     {"contactGroup", 4}, {"contactGroupMask", 1},
                     {"isSensor", false}, {"bounds", SerializationUtility::serializeRectangle(Rectangle{1, 2, 30, 4})}};
    const Record line{{"id", "line"},        {"type", classOf<PolygonShape>()},
                      {"contactGroup", 0},   {"contactGroupMask", 8},
                      {"isSensor", false},   {"points", Array{point(0, 0), point(1, 20)}},
                      {"closedShape", false}};
    return {{"isStatic", true}, {"maxSpeed", 7}, {"shapes", Array{disc, box, line}}};
}

Ref<PhysicsBody> configuredBody(const Value& configuration)
{
    auto body = make<PhysicsBody>();
    body->configure(configuration);
    return body;
}

} // namespace

TEST(PhysicsBehaviorConfiguration, ACloneWritesWhatTheOriginalRead)
{
    const Value record = Record{{"body", threeShapes()}};
    const auto original = SerializationUtility::deserialize<PhysicsBehaviorConfiguration>(record);
    const auto copy = cloneOf(original);
    // Changing a nested shape shows whether the clone is deep: a shared shape would write
    // "changed" below.
    original->body->shapes[0]->id = "changed";
    EXPECT_EQ(Value(copy->serializeToObject()).toString(), record.toString());
}

TEST(PhysicsBody, AShapeConfiguredWithItsTypeAloneIsClosedAndMeetsEverything)
{
    const auto body =
        configuredBody(Record{{"position", point(3, 4)}, {"shapes", Array{Record{{"type", classOf<PolygonShape>()}}}}});
    EXPECT_TRUE(body->getShapeByType<PolygonShape>()->closedShape);
    EXPECT_EQ(body->contactGroup() & body->contactGroupMask(), 0xFFFFFFFF);
    // A polygon without points still yields an empty box at the body's position, whereas a body
    // without shapes has no box.
    EXPECT_EQ(body->getBoundingBox(), (Rectangle{3, 4, 0, 0}));
    EXPECT_FALSE(make<PhysicsBody>()->getBoundingBox());
}

TEST(PhysicsBody, ShapesFollowTheScaleOfTheirOwnBodyOnly)
{
    const auto configuration = SerializationUtility::deserialize<PhysicsBodyConfiguration>(threeShapes());
    const auto body = configuredBody(configuration);
    body->setScale({0.5, 8});
    // A scale replaces the one before instead of multiplying it: the box 1,2,30,4 becomes
    // 2,6,60,12, with no trace of 0.5 and 8. The circle's radius grows from 5 to 10, following the
    // 2 and not the 3.
    body->setScale({2, 3});
    const auto late = circle(1);
    // A shape added after scaling takes on the current scale, so its radius goes from 1 to 2.
    body->addShape(late);

    EXPECT_EQ(body->getShapeByType<CircleShape>()->getBoundingBox(), (Rectangle{-8, -7, 20, 20}));
    EXPECT_EQ(body->getShapeByType<RectangleShape>()->bounds, (Rectangle{2, 6, 60, 12}));
    EXPECT_EQ(body->getShapeByType<PolygonShape>()->getBoundingBox(), (Rectangle{0, 0, 2, 60}));
    EXPECT_EQ(late->radius(), 2);
    // The second body uses the same configuration object and must find it unscaled: the disc
    // reaches from -4 to 6, the box to x 31 and the line to y 20.
    EXPECT_EQ(configuredBody(configuration)->getBoundingBox(), Rectangle::fromEdges(-4, -4, 31, 20));
}

TEST(PhysicsBody, KeepsTheGroupsOfARemovedShape)
{
    const auto body = configuredBody(threeShapes());
    const Ref<IPhysicsShape> removed = body->shapes()[0];
    body->removeShape(*removed);
    EXPECT_FALSE(removed->body);
    EXPECT_EQ(body->shapes().size(), 2U);
    // The remaining shapes have only group 4, so the 2 in this 6 comes from the removed disc.
    EXPECT_EQ(body->contactGroup(), 6U);
    EXPECT_EQ(body->contactGroupMask(), 9U);
}

TEST(PhysicsBody, AStaticBodyKeepsItsBoxUntilItIsScaled)
{
    const auto body = bodyOf("ball", circle(1), {});
    // This call is made for its effect: it gives the body a box at the old position that it could
    // wrongly reuse after the move.
    body->getBoundingBox();
    body->position = {10, 0};
    EXPECT_EQ(body->getBoundingBox(), (Rectangle{9, -1, 2, 2}));

    body->isStatic = true;
    body->position = {20, 0};
    EXPECT_EQ(body->getBoundingBox(), (Rectangle{9, -1, 2, 2}));
    // The scale has the same value as before, yet setting it is what makes a static body compute
    // its box anew.
    body->setScale({1, 1});
    EXPECT_EQ(body->getBoundingBox(), (Rectangle{19, -1, 2, 2}));
}
