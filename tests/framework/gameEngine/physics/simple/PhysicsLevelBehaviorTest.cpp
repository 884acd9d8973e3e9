/*
 * Drives a physics world directly, without a game around it, to test movement, contact listeners,
 * shape filters and spatial queries. The fixture configures and activates a world with gravity and
 * a table of contact checkers; the tests add bodies, call update with a time step and read what a
 * Counter recorded. Pairs of shapes are matched to their checkers when a body is added, so a
 * missing checker shows up there and not in update. Queries use the same table but leave the
 * listeners alone.
 */
#include "framework/gameEngine/physics/simple/PhysicsLevelBehavior.h"

#include "framework/gameEngine/physics/simple/OverlapContactCheckers.h"
#include "framework/gameEngine/physics/simple/PhysicsLevelBehaviorConfiguration.h"
#include "framework/gameEngine/physics/simple/PreciseContactCheckers.h"
#include "framework/util/SerializationUtility.h"
#include "platform/object/Class.h"
#include "support/framework/Physics.h"

#include <gmock/gmock.h>

using namespace framework;

namespace {

class Counter : public virtual Object {
public:
    // The contact is stored before react runs, so a reaction may change the world's listeners
    // without losing the record.
    void onContact(const Contact& contact)
    {
        ++count;
        last = contact;
        if (react)
            react();
    }

    // Each call builds a new listener that equals the earlier ones, which lets a test remove a
    // listener without having kept it. It does not keep the counter alive.
    ContactListener listener() { return {this, &Counter::onContact}; }

    int count = 0;
    Contact last;
    std::function<void()> react;
};

class PhysicsWorld : public testing::Test {
protected:
    PhysicsWorld()
    {
        // Circle and circle appear twice, and the later row has to win: the first one's checker
        // throws as soon as the bounds meet.
        const Array rows{checkerRow(classOf<CircleShape>(), classOf<CircleShape>(),
                                    &PreciseContactCheckers::checkPolygonPolygonContact),
                         checkerRow(classOf<CircleShape>(), classOf<PolygonShape>(),
                                    &OverlapContactCheckers::checkCirclePolygonContact),
                         checkerRow(classOf<CircleShape>(), classOf<CircleShape>(),
                                    &OverlapContactCheckers::checkCircleCircleContact)};
        configuration->deserializeFromObject(Record{{"gravity", point(0, 200)}, {"contactCheckers", rows}});
        // The world gets a clone, so the tests also depend on the checkers surviving a copy.
        world->configure(cloneOf(configuration));
        world->activate();
    }

    // The world keeps a reference of its own, so a test may drop the result and the ball still
    // takes part.
    Ref<PhysicsBody> addBall(const std::string& name, Point position, ContactFilter filter = {})
    {
        auto body = bodyOf(name, circle(10), position, filter);
        world->addBody(body);
        return body;
    }

    const Ref<PhysicsLevelBehaviorConfiguration> configuration = make<PhysicsLevelBehaviorConfiguration>();
    // Must be declared before the world, whose initializer already uses it.
    const Ref<LevelState> level = make<LevelState>();
    const Ref<PhysicsLevelBehavior> world = make<PhysicsLevelBehavior>("physics", *level);
    const Ref<Counter> counter = make<Counter>();
};

} // namespace

TEST_F(PhysicsWorld, AcceleratesAndThenMovesAllButStaticBodies)
{
    const auto falling = addBall("falling", {});
    const auto fixed = addBall("fixed", {45, 65});
    falling->velocity = {90, 0};
    fixed->velocity = {1, 1};
    fixed->isStatic = true;
    world->addContactListener(*falling, counter->listener());
    world->update(0.5);

    // Gravity adds 200 * 0.5 = 100 to the velocity first, and the new velocity then moves the ball
    // by 45,50. Moving first would end at 45,0. The fixed ball is 15 away from there, which leaves
    // an overlap of 5 of the 20 that the radii add up to.
    EXPECT_EQ(falling->velocity, (Point{90, 100}));
    EXPECT_EQ(fixed->position, (Point{45, 65}));
    EXPECT_EQ(counter->last.shape.startPosition, Point{});
    EXPECT_EQ(counter->last.shape.endPosition, (Point{45, 50}));
    EXPECT_EQ(counter->last.normal, (Point{0, 5}));
}

TEST_F(PhysicsWorld, AListenerRunsAsOftenAsItWasAddedUntilItIsRemovedOrDies)
{
    const auto ball = addBall("ball", {});
    addBall("other", {5, 0});
    const auto leaver = make<Counter>();
    leaver->react = [&] { world->removeContactListener(*ball, leaver->listener()); };
    world->addContactListener(*ball, leaver->listener());
    // Nothing else holds this counter, so it dies at the end of the statement and its listener
    // must be skipped.
    world->addContactListener(*ball, make<Counter>()->listener());
    world->addContactListener(*ball, counter->listener());
    world->addContactListener(*ball, counter->listener());
    world->update(0);
    // Both registrations of the counter still run although the leaver removes itself during the
    // same round. Removing the listener once below takes away one of the two, so the next update
    // adds 1.
    EXPECT_EQ(counter->count, 2);

    world->removeContactListener(*ball, counter->listener());
    world->update(0);
    EXPECT_EQ(counter->count, 3);
    EXPECT_EQ(leaver->count, 1);
}

TEST_F(PhysicsWorld, NeedsACheckerOnlyForShapesThatMayMeetAndInTheirOrder)
{
    // Two shapes may meet only if each one's mask contains the other's group. The ball's mask 4
    // leaves out group 1, and the third body's mask 8 leaves out the ball's group 2, so neither
    // polygon needs a checker.
    addBall("ball", {}, {2, 4});
    world->addBody(bodyOf("unwanted", polygon({}), {}, {1, 2}));
    world->addBody(bodyOf("uninterested", polygon({}), {}, {4, 8}));

    auto refused = bodyOf("first", circle(10), {}, {4, 2});
    refused->addShape(polygon({}));
    // The added shape comes first in the lookup, so the row for a circle and a polygon does not
    // serve a polygon and a circle.
    EXPECT_EQ(errorMessageOf([&] { world->addBody(std::move(refused)); }),
              "No contact checker found: framework.gameEngine::PolygonShape + framework.gameEngine::CircleShape");

    // The refused body is gone by now, and so must be the pair that its first shape formed.
    world->update(0);
}

TEST_F(PhysicsWorld, AQueryFindsTheBodiesThatAFreeShapeTouchesAndCallsNoListener)
{
    world->addContactListener(*addBall("hit", {150, 105}, {2, 4}), counter->listener());
    addBall("far", {150, 200}, {2, 4});
    addBall("filtered", {120, 100}, {2, 1});
    const auto line = polygon({{0, 0}, {100, 0}}, false);
    line->contactGroup = 4;

    std::vector<Contact> contacts(3);
    // The line runs from 100,100 to 200,100, and "hit" is 5 away from it with a radius of 10.
    // "filtered" lies right on the line, but its mask 1 leaves out group 4. The return value tells
    // how many entries of the vector were filled.
    ASSERT_EQ(world->getShapeContacts(*line, {100, 100}, contacts), 1);
    EXPECT_EQ(contacts[0].shape.shape, line.get());
    EXPECT_EQ(contacts[0].otherShape.shape->id, "hit");
    EXPECT_EQ(counter->count, 0);

    const auto box = world->createRectangleShape(0, 0, 1, 1);
    // The box touches no ball, yet the missing checker is still an error. The world's shape is
    // named first here, although a contact lists the free shape first.
    EXPECT_THAT(errorMessageOf([&] { world->getShapeContacts(*box, {}, contacts); }),
                testing::HasSubstr("CircleShape + "));
}

TEST_F(PhysicsWorld, ListsTheShapesWhoseBoxesOverlapARectangle)
{
    addBall("first", {95, 100}, {1, 1});
    addBall("far", {200, 100}, {1, 1});
    addBall("second", {150, 155}, {2, 1});

    std::vector<IPhysicsShape*> shapes;
    // The box of "first" reaches from 85 to 105 in x and that of "second" starts at 140,145, so
    // both cut into the area from 100 to 150, while "far" starts at 190.
    ASSERT_EQ(world->getShapesInBounds({100, 100, 50, 50}, shapes), 2);
    EXPECT_EQ(shapes[0]->id, "first");
    ASSERT_EQ(world->getShapesInBounds({100, 100, 50, 50}, shapes, {.mask = 2}), 1);
    EXPECT_EQ(shapes[0]->id, "second");
}

TEST_F(PhysicsWorld, ItsConfigurationCannotBeWritten)
{
    EXPECT_EQ(errorMessageOf([&] { configuration->serializeToObject(); }), "Not implemented");
}
