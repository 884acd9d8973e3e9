/*
 * Checks which contact, if any, a checker reports for two shapes with given start and end
 * positions. Each test wraps the shapes in a Contact and hands it to finds, together with a
 * checker's function pointer and the expected result. The overlap checkers judge the end positions
 * alone and give a normal as long as the overlap is deep. The precise ones follow the movement and
 * also give the fraction of it that has passed when the shapes meet.
 */
#include "framework/gameEngine/physics/simple/OverlapContactCheckers.h"
#include "framework/gameEngine/physics/simple/PreciseContactCheckers.h"
#include "framework/gameEngine/physics/simple/RectangleShape.h"
#include "support/framework/Physics.h"

#include <cmath>

using namespace framework;

namespace {

// The last edge, from 0,100 back to 0,0, exists only while the polygon is closed, so an open
// square lacks its left side.
const std::vector<Point> SQUARE{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
const std::vector<Point> LINE{{0, 0}, {100, 0}};

// Start and end belong to the moving shape; the other one rests at the origin.
struct Movement {
    const char* name;
    Point start;
    Point end;
    ExpectedContact expected;
};

} // namespace

TEST(OverlapContactCheckers, CirclesOverlapOnlyWhenCloserThanTouching)
{
    const auto ball = circle(50);
    const auto other = circle(50, {10, 0});
    // The offset 10,0 and the position -10,0 put the other centre at 0,0, so contact starts below
    // a distance of 100. At -30,40 the distance is 50, which leaves an overlap of 50 and the
    // normal 30,-40. Subtracting the normal from the ball's position leaves the circles just
    // touching. Equal centres have no direction between them, and the x axis is used.
    const std::pair<Point, std::optional<Point>> cases[] = {
        {{99, 0}, Point{-1, 0}}, {{-30, 40}, Point{30, -40}}, {{0, 0}, Point{100, 0}}, {{100, 0}, {}}, {{80, 80}, {}},
    };
    for (const auto& [position, normal] : cases) {
        const Contact contact{{ball.get(), {}, position}, {other.get(), {}, {-10, 0}}};
        EXPECT_TRUE(finds(&OverlapContactCheckers::checkCircleCircleContact, contact, {normal})) << position.x;
    }
}

TEST(OverlapContactCheckers, TheNormalTakesACircleOutOfAPolygonFromEitherSide)
{
    // The normal is what to subtract from the circle's centre: 6 - 16 and -6 - 4 both end at -10,
    // one radius above the top edge. An open line is met before its first point, where -30 is
    // pushed to -50, but not beyond its last.
    const struct {
        const char* name;
        Ref<PolygonShape> shape;
        double radius;
        Point center;
        std::optional<Point> normal;
    } cases[] = {
        {"inside", polygon(SQUARE), 10, {50, 6}, Point{0, 16}},
        {"outside", polygon(SQUARE), 10, {50, -6}, Point{0, 4}},
        {"on the outline", polygon(SQUARE), 10, {50, 0}, Point{0, 10}},
        {"touching", polygon(SQUARE), 10, {50, -10}, {}},
        {"on the missing edge", polygon(SQUARE, false), 10, {1, 50}, {}},
        {"before the start", polygon(LINE, false), 50, {-30, 0}, Point{20, 0}},
        {"beyond the end", polygon(LINE, false), 50, {130, 0}, {}},
        {"one point", polygon({{0, 0}}, false), 50, {0, 0}, {}},
        {"no points", polygon({}), 50, {0, 0}, {}},
    };
    // Both sides share this offset, so it has to cancel out and leave the normals of the table
    // unchanged.
    const Point origin{500, 700};
    const ContactChecker checker = &OverlapContactCheckers::checkCirclePolygonContact;
    for (const auto& [name, shape, radius, center, normal] : cases) {
        const auto ball = circle(radius);
        const ContactShape ballSide{ball.get(), {}, origin + center};
        const ContactShape polygonSide{shape.get(), {}, origin};
        EXPECT_TRUE(finds(checker, {ballSide, polygonSide}, {normal})) << name;
        // Swapping the sides must not flip the normal, which stays relative to the circle.
        EXPECT_TRUE(finds(checker, {polygonSide, ballSide}, {normal})) << name;
    }
}

TEST(PreciseContactCheckers, CirclesThatPassThroughEachOtherMeetOnTheWay)
{
    const auto small = circle(1);
    const auto large = circle(3, {0, 5});
    // The offset 0,5 cancels the -5, so the large centre runs from 20,0 to 0,0. The gap of 20
    // closes at 40 per whole movement and has to shrink to 4, the sum of the radii: 16 / 40 = 0.4.
    // The normal is the small centre less the large one, 8 - 12.
    const ContactShape oncoming{large.get(), {20, -5}, {0, -5}};
    const ContactChecker checker = &PreciseContactCheckers::checkCircleCircleContact;
    EXPECT_TRUE(finds(checker, {{small.get(), {0, 0}, {20, 0}}, oncoming}, {Point{-4, 0}, 0.4}));
    EXPECT_TRUE(finds(checker, {{small.get(), {-9, 0}, {-5, 0}}, oncoming}, {}));
}

TEST(PreciseContactCheckers, ACircleHitsTheFirstEdgeOrCornerOnItsWay)
{
    // An edge gives an outward normal as long as itself, here 100, while a corner gives the vector
    // from it to the centre. Right through, the ball touches at y 110, after 20 of 200. At the
    // corner it touches at x -6, where the distance is 10, after 20 of 40. When both are hit at
    // once, the edge's normal is reported.
    const Movement cases[] = {
        {"right through", {50, 130}, {50, -70}, {Point{0, 100}, 0.1}},
        {"corner", {-26, -8}, {14, -8}, {Point{-6, -8}, 0.5}},
        {"edge and corner at once", {0, -30}, {0, 10}, {Point{0, -100}, 0.5}},
        {"closing edge", {-30, 50}, {10, 50}, {Point{-100, 0}, 0.5}},
        {"past the corner", {-20, 5}, {5, -20}, {}},
    };
    const auto ball = circle(10);
    const auto square = polygon(SQUARE);
    const ContactChecker checker = &PreciseContactCheckers::checkCirclePolygonContact;
    for (const auto& [name, start, end, expected] : cases) {
        EXPECT_TRUE(finds(checker, {{ball.get(), start, end}, {square.get()}}, expected)) << name;
        // Moving the square along the negated path is the same relative movement, so the result
        // has to match.
        EXPECT_TRUE(finds(checker, {{square.get(), -start, -end}, {ball.get()}}, expected)) << name;
    }
    for (const auto& missed : {polygon(SQUARE, false), polygon({})})
        EXPECT_TRUE(finds(checker, {{ball.get(), {-30, 50}, {10, 50}}, {missed.get()}}, {}));
}

TEST(PreciseContactCheckers, ACornerBeyondTheSweptBoxIsNotMetThoughRoundingFindsARoot)
{
    // The corner lies a hair farther than the radius from the path, where the squared distance rounds to touching.
    const Point corner{5, std::nextafter(1.0, 2.0)};
    const auto ball = circle(1);
    // The second point, at height 1 exactly, makes the ledge's box touch the one swept by the
    // ball, so comparing whole boxes does not settle this case.
    const auto ledge = polygon({corner, {5000, 1}}, false);
    const ContactChecker checker = &PreciseContactCheckers::checkCirclePolygonContact;
    EXPECT_TRUE(finds(checker, {{ball.get(), {0, 0}, {10, 0}}, {ledge.get()}}, {}));
}

TEST(PreciseContactCheckers, RectanglesMeetAlongTheAxisThatClosesLast)
{
    // From below, the x gap closes after 5 of 20 and the y gap after 20 of 40, so y decides at
    // 0.5; on a tie x does. Past the corner, the boxes part in y after a third of the way, before
    // they meet in x after two thirds.
    const Movement cases[] = {
        {"from the left", {-20, 3}, {20, 3}, {Point{1, 0}, 0.25}},
        {"from below", {-15, 30}, {5, -10}, {Point{0, 1}, 0.5}},
        {"corner to corner", {-20, -20}, {0, 0}, {Point{1, 0}, 0.5}},
        {"past the corner", {-30, 0}, {0, -30}, {}},
        {"overlapping already", {5, 5}, {0, 0}, {}},
    };
    const auto box = make<RectangleShape>();
    box->bounds = {2, 3, 10, 10};
    const ContactChecker checker = &PreciseContactCheckers::checkRectangleRectangleContact;
    for (const auto& [name, start, end, expected] : cases)
        EXPECT_TRUE(finds(checker, {{box.get(), start, end}, {box.get()}}, expected)) << name;
}

TEST(PreciseContactCheckers, TheUnavailableOnesThrowOnceTheBoundsMeet)
{
    const auto square = polygon(SQUARE);
    for (const ContactChecker checker :
         {&PreciseContactCheckers::checkCircleRectangleContact, &PreciseContactCheckers::checkRectanglePolygonContact,
          &PreciseContactCheckers::checkPolygonPolygonContact}) {
        // Starting at 101 leaves a gap of 1 and no contact, while at 100 the boxes touch, which is
        // enough to reach the exception.
        EXPECT_TRUE(finds(checker, {{square.get(), {101, 0}, {300, 0}}, {square.get()}}, {}));
        Contact touching{{square.get(), {100, 0}, {300, 0}}, {square.get()}};
        EXPECT_EQ(errorMessageOf([&] { checker(touching); }), "Not implemented");
    }
}
