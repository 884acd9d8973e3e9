/*
 * Steps a small world of balls, an outline and sometimes a line, and checks which contacts are
 * reported, in what order and with what effect. The fixture writes each contact down as text, so a
 * test can compare a whole update with a list. An update has two passes: contacts with a body
 * whose group is exactly SHAPE wait for the second, after listeners have had their chance to move
 * balls in the first. Listeners may also remove bodies or end the world in the middle of an
 * update.
 */
#include "quorvel/game/levelBehaviors/ShapePhysicsLevelBehavior.h"

#include "framework/gameEngine/physics/simple/OverlapContactCheckers.h"
#include "framework/gameEngine/physics/simple/PreciseContactCheckers.h"
#include "framework/math/Vector.h"
#include "platform/object/Class.h"
#include "platform/object/WeakRef.h"
#include "quorvel/data/ContactGroups.h"
#include "quorvel/game/levelBehaviors/ShapePhysicsLevelBehaviorConfiguration.h"
#include "quorvel/game/objectBehaviors/physics/ContactCheckers.h"
#include "quorvel/game/objectBehaviors/physics/InvertedPolygonShape.h"
#include "support/AllocationCounter.h"
#include "support/framework/Physics.h"

using namespace quorvel;

namespace {

using Lines = std::vector<std::string>;

// The body's own group comes first, then the groups it meets. The outline and the line meet
// obstacles only, which is why tableOf needs no row for the two together.
constexpr ContactFilter OUTLINE{ContactGroups::SHAPE, ContactGroups::OBSTACLE};
constexpr ContactFilter LINE{ContactGroups::SLICE_LINE, ContactGroups::OBSTACLE};
constexpr ContactFilter BALL{ContactGroups::OBSTACLE, ContactGroups::ALL};

Array tableOf(ContactChecker withBall, ContactChecker withOutline, ContactChecker withLine)
{
    const Class& ball = classOf<CircleShape>();
    return {checkerRow(ball, ball, withBall), checkerRow(ball, classOf<InvertedPolygonShape>(), withOutline),
            checkerRow(ball, classOf<PolygonShape>(), withLine)};
}

Array sweptTable()
{
    return tableOf(&PreciseContactCheckers::checkCircleCircleContact,
                   &ContactCheckers::checkPreciseCircleInvertedPolygonContact,
                   &PreciseContactCheckers::checkCirclePolygonContact);
}

Array overlapTable()
{
    return tableOf(&OverlapContactCheckers::checkCircleCircleContact,
                   &ContactCheckers::checkOverlapCircleInvertedPolygonContact,
                   &OverlapContactCheckers::checkCirclePolygonContact);
}

class Witness : public virtual Object {
public:
    void onContact(const Contact& contact) const { react(contact); }

    std::function<void(const Contact&)> react;
};

/// A square outline of 300, and balls of radius 10. The world alone holds the bodies.
class TwoPassWorld : public testing::Test {
protected:
    TwoPassWorld()
    {
        // The tables must be set before a body is added, because adding fails when a pair of
        // shapes has no checker.
        configure({{"contactCheckers", sweptTable()}, {"backupContactCheckers", overlapTable()}});
        world->activate();
        add("outline", polygon<InvertedPolygonShape>({{0, 0}, {300, 0}, {300, 300}, {0, 300}}), {}, OUTLINE).isStatic =
            true;
    }

    void configure(const Record& record) const
    {
        const Value typed = deserializeConfiguration(&classOf<ShapePhysicsLevelBehavior>(), record);
        world->configure(cloneConfiguration(typed));
    }

    PhysicsBody& add(const std::string& name, const Ref<IPhysicsShape>& shape, Point position, ContactFilter filter)
    {
        const auto body = bodyOf(name, shape, position, filter);
        world->addBody(body);
        world->addContactListener(*body, {witness.get(), &Witness::onContact});
        // The local Ref ends here, so the reference is good only for as long as the world keeps
        // the body.
        return *body;
    }

    PhysicsBody& addBall(const std::string& name, Point position) { return add(name, circle(10), position, BALL); }

    /// Each line is the listening shape, the other shape and the x of the normal.
    Lines step(const std::function<void(const Contact&)>& react = [](const Contact&) {})
    {
        Lines heard;
        // The lambda refers to locals of this call and so serves this update alone; a later update
        // needs a new react.
        witness->react = [&](const Contact& contact) {
            const double normalX = contact.normal.value_or(Point{}).x;
            heard.push_back(contact.shape.shape->id + " " + contact.otherShape.shape->id + " " +
                            Value(normalX).toString());
            react(contact);
        };
        // No time passes, so the contacts depend on where the test has put the bodies and not on
        // their speed.
        world->update(0);
        return heard;
    }

    // Members are built in this order, and the world needs the level.
    const Ref<LevelState> level = make<LevelState>();
    const Ref<ShapePhysicsLevelBehavior> world = make<ShapePhysicsLevelBehavior>("physics", *level);
    const Ref<Witness> witness = make<Witness>();
};

} // namespace

TEST_F(TwoPassWorld, DeliversToBothSidesAndMeetsTheOutlineWhereTheFirstPassLeftTheBalls)
{
    add("line", polygon({{32, 0}, {32, 300}}, false), {}, LINE);
    // The ball "early" overlaps "late" by 20 - 14 = 6, and "late" reaches 25 + 10 - 32 = 3 past
    // the line.
    PhysicsBody& early = addBall("early", {11, 150});
    addBall("late", {25, 150});

    const Lines heard = step([&](const Contact& contact) {
        if (contact.shape.shape->body == &early && contact.otherShape.shape->id == "late")
            early.position -= contact.normal.value_or(Point{});
    });
    // The push moves "early" from x = 11 to 5, so it sticks out of the outline by 5. At 11 it
    // would have been clear by 1 and the last two lines would be missing.
    EXPECT_EQ(heard, (Lines{"late line 3", "line late -3", "late early -6", "early late 6", "early outline -5",
                            "outline early 5"}));
}

TEST_F(TwoPassWorld, BothSidesOfAContactSeeTheVelocitiesFromBeforeIt)
{
    PhysicsBody& early = addBall("early", {100, 100});
    PhysicsBody& late = addBall("late", {115, 100});
    early.velocity = {1, 0};
    late.velocity = {-2, 0};
    // Each side takes the other's velocity, so the two swap. If the side that answers second saw
    // what the first had changed, both would end up with the same one.
    step([](const Contact& contact) { contact.shape.shape->body->velocity = contact.otherShape.velocity; });
    EXPECT_EQ(early.velocity, (Point{-2, 0}));
    EXPECT_EQ(late.velocity, (Point{1, 0}));
}

TEST_F(TwoPassWorld, OnlyAGroupThatIsExactlyTheShapesWaitsForTheSecondPass)
{
    addBall("ball", {100, 100});
    // This is a plain circle, so it is the group and not the kind of shape that makes it wait:
    // "mixed" was added later but is heard first.
    add("exact", circle(10), {85, 100}, OUTLINE);
    add("mixed", circle(10), {115, 100}, {ContactGroups::SHAPE | ContactGroups::OBSTACLE, ContactGroups::OBSTACLE});
    EXPECT_EQ(step(), (Lines{"mixed ball -5", "ball mixed 5", "exact ball 5", "ball exact -5"}));
}

TEST_F(TwoPassWorld, ABodyRemovedInMidStepHearsNoMoreButIsStillHeardOfInThatPass)
{
    addBall("above", {8, 88});
    addBall("below", {8, 112});
    const WeakRef<PhysicsBody> doomed = &addBall("doomed", {8, 100});
    // With this "doomed" has two listeners, yet it is heard only once below: the first call
    // removes the body and the second listener is passed over.
    world->addContactListener(*doomed.get(), {witness.get(), &Witness::onContact});

    const Lines outlineContacts{"above outline -2", "outline above 2", "below outline -2", "outline below 2"};
    // "above" and "below" still hear of the removed ball in this pass, but it hears nothing of
    // "below" and has no part in the outline's pass.
    Lines expected{"doomed above 0", "above doomed 0", "below doomed 0"};
    expected.insert(expected.end(), outlineContacts.begin(), outlineContacts.end());
    const auto removeDoomed = [&](const Contact& contact) {
        if (contact.shape.shape->id == "doomed")
            world->removeBody(*doomed.get());
    };
    EXPECT_EQ(step(removeDoomed), expected);
    // The world held the only strong reference, so the body is gone once the step is over.
    EXPECT_FALSE(doomed);
    EXPECT_EQ(step(), outlineContacts);
}

TEST_F(TwoPassWorld, AListenerMayEndTheWorldInMidStep)
{
    for (const char* name : {"first", "second", "third"})
        addBall(name, {8, 100});
    // Three balls in one place, each over the outline's edge, would give many more contacts, but
    // the first is the last one heard.
    EXPECT_EQ(step([&](const Contact&) { world->deactivate(); }), Lines{"second first 20"});
    world->activate();
    // Ending the world also dropped its bodies; otherwise the balls at x = 8 would still touch the
    // outline.
    EXPECT_EQ(step(), Lines{});
}

TEST_F(TwoPassWorld, QueriesUseTheBackupTableAndPairsNeedBoth)
{
    addBall("ball", {150, 5});
    const auto line = polygon({{0, 0}, {300, 0}}, false);
    // This shape belongs to no body in the world, so its mask is set by hand to let it meet the
    // ball.
    line->contactGroupMask = ContactGroups::OBSTACLE;
    std::vector<Contact> contacts;
    EXPECT_EQ(world->getShapeContacts(*line, {}, contacts), 1);

    for (const char* onlyTable : {"contactCheckers", "backupContactCheckers"}) {
        // The table given does have a row for this pair. The ball is refused because the other
        // table is missing.
        configure({{onlyTable, overlapTable()}});
        EXPECT_EQ(errorMessageOf([&] { addBall("refused", {}); }),
                  "No contact checker found: framework.gameEngine::CircleShape + quorvel::InvertedPolygonShape");
    }
}

TEST_F(TwoPassWorld, AWarmStepAllocatesNothing)
{
    add("line", polygon({{150, 0}, {150, 300}}, false), {}, LINE);
    for (const double place : {15.0, 30.0, 140.0})
        addBall("ball", {place, 12}).velocity = {-170, -place};

    int contacts = 0;
    witness->react = [&](const Contact& contact) {
        ++contacts;
        IPhysicsBody& body = *contact.shape.shape->body;
        const Point normal = contact.normal.value_or(Point{});
        // Balls bounce off each other and the outline, while contacts with the line are only
        // counted. Taking the normal from the position undoes the overlap.
        if (contact.shape.shape->id == "ball" && contact.otherShape.shape->id != "line") {
            body.velocity = Vector::reflect(body.velocity, Vector::perpendicular(normal));
            body.position -= normal;
        }
    };
    const auto run = [&] {
        for (int frame = 0; frame < 600; ++frame)
            world->update(1.0 / 60);
    };
    // The first 600 frames let the world's storage grow to the size it needs, so only the second
    // run is held to no allocations.
    run();

    contacts = 0;
    const AllocationCounter allocations;
    run();
    EXPECT_EQ(allocations.count(), 0);
    // Without enough contacts the count of allocations would prove little.
    EXPECT_GT(contacts, 50);
}
