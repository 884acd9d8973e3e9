/*
 * Plays the built-in levels and three awkward extra ones with seeded random drags, looking for
 * input that breaks the slicing or lets a ball out. For each level a fresh player aims straight
 * swipes or zigzags at the places where rounding matters: vertices, points close beside them, and
 * edges. Two kinds of checks run during a drag: one on the data of each slice event, the other on
 * the resulting outline, edges and balls. They share the expected area, which a slice event lowers
 * and the next outline check compares with the game's. Straight swipes are also judged by the
 * answers they get.
 */
#include "framework/gameEngine/physics/simple/CircleShape.h"
#include "framework/math/Geometry.h"
#include "framework/math/Intersections.h"
#include "framework/math/Orientation.h"
#include "framework/math/Polygon.h"
#include "platform/object/Numbers.h"
#include "quorvel/game/OutlineGeometry.h"
#include "quorvel/game/levelBehaviors/StatsBehavior.h"
#include "quorvel/game/objectBehaviors/SliceableEdgesBehavior.h"
#include "support/EventRecorder.h"
#include "support/quorvel/PlayedLevel.h"

#include <algorithm>
#include <random>

using namespace quorvel;

namespace {

using Outline = std::vector<Point>;

bool isSimple(Outline points)
{
    // A slice that ends on a vertex doubles it.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // std::unique compares neighbours in the list only, so a doubled vertex split between the last
    // and first place needs its own test. The list must not be empty here.
    if (points.front() == points.back())
        points.pop_back();

    const std::size_t count = points.size();
    for (std::size_t edge = 0; edge < count; ++edge) {
        const Point start = points[edge];
        const Point end = points[(edge + 1) % count];
        const Point next = points[(edge + 2) % count];
        // Neighbouring edges share a point, so the loop below leaves them out, and this finds the
        // one way they can overlap: the outline turning straight back on itself. A vertex in the
        // middle of a straight side has a positive dot product and passes.
        if (orientation(start, end, next) == 0 && Geometry::dotProduct(end - start, next - end) < 0)
            return false;
        // Starts two edges on, past the neighbour. For edge 0 the last edge is a neighbour too: of
        // five edges, edge 0 is compared with 2 and 3, edge 1 with 3 and 4.
        for (std::size_t other = edge + 2; other < (edge == 0 ? count - 1 : count); ++other) {
            if (Intersections::segmentsIntersect(start, end, points[other], Polygon::edgeEnd(points, other)))
                return false;
        }
    }
    return count >= 3;
}

// False for the other answers, such as "NoArea 0,50 0,80" or "canceled 0,50 80,50", which a clean
// swipe must not get.
bool isCutOrRefusalByARule(std::string_view answer)
{
    return answer.starts_with("cut ") || answer.starts_with("Invalid ") || answer.starts_with("Blocked ") ||
           answer.starts_with("Broken ");
}

/// Drags at random over one level, and holds the game to its promises after every move and every frame.
class RandomPlayer {
public:
    RandomPlayer(PlayedLevel& game, const LevelDesign& design, std::uint64_t seed)
        : _game(game), _random(seed), _area(game.area()),
          _cuts(game.shapeObject(), ShapeSliceEvent::SHAPE_SLICED, [this](auto& event) { checkCut(event.sliceData); })
    {
        // Kept as pairs of end points, because the design's indices fit only the starting outline
        // and cuts renumber the edges.
        for (const int edge : design.unsliceableEdges)
            _unsliceableEdges.push_back({outline()[edge], Polygon::edgeEnd(outline(), edge)});
        // In the order of game.balls(); checkBalls() matches speeds to balls by index.
        for (const IPhysicsBody* ball : game.balls())
            _speeds.push_back(ball->velocity.length());
    }

    void play(int drags)
    {
        // HasFailure() looks at the whole test, so after a first failure the players of later
        // levels make no drags either.
        for (int drag = 0; drag < drags && !testing::Test::HasFailure(); ++drag) {
            SCOPED_TRACE("drag " + std::to_string(drag) + " over " + testing::PrintToString(outline()));
            if (chance(0.25))
                zigzag();
            else
                swipe();
            for (int frames = pick(12); frames > 0; --frames)
                runFrame();
        }
    }

private:
    const Outline& outline() const { return _game.outline(); }
    double between(double least, double most)
    {
        // The upper 53 bits, as many as a double holds exactly, times 2^-53 give a fraction from 0
        // up to but not including 1. So chance(0) is never true, which follow() needs for drags
        // without frames.
        return std::lerp(least, most, static_cast<double>(_random() >> 11) * 0x1p-53);
    }
    bool chance(double probability) { return between(0, 1) < probability; }
    int pick(std::size_t count) { return static_cast<int>(_random() % count); }

    /// Anywhere about the shape, on an edge, on a vertex, or off one by anything from a rounding error to a pixel.
    Point somePlace()
    {
        const int edge = pick(outline().size());
        const Point vertex = outline()[edge];
        // Each chance applies to what the ones before it left over: 25% a vertex itself, about 11%
        // close beside one, 13% on an edge, and 51% anywhere in the bounding box, half of these
        // with a margin of 25.
        if (chance(0.25))
            return vertex;
        if (chance(0.15))
            return vertex + Point{between(-1, 1), between(-1, 1)} * std::pow(10, -pick(13));
        if (chance(0.2))
            return vertex + (Polygon::edgeEnd(outline(), edge) - vertex) * between(0, 1);
        const Rectangle around = Polygon::bounds(outline())->grown(chance(0.5) ? 0 : 25);
        return {between(around.left(), around.right()), between(around.top(), around.bottom())};
    }

    Slice someLine()
    {
        // The result gives a place and a direction, which swipe() extends both ways. The two
        // points can coincide, for instance when the same vertex is picked twice, so the caller
        // has to test for that.
        const int edge = pick(outline().size());
        if (chance(0.15))
            return {outline()[edge], Polygon::edgeEnd(outline(), edge)};
        const Point place = somePlace();
        if (chance(0.2))
            return {place, place + (chance(0.5) ? Point{1, 0} : Point{0, 1})};
        return {place, somePlace()};
    }

    Point onWholePixel(Point position) const
    {
        // Rounds on the stage, then takes off where the shape's origin lies there. With the origin
        // at 100.3, an x of 10 is 110.3 on the stage, rounds to 110 and comes back as 9.7.
        const Point pixel = _game.toStage(position);
        return Point{roundHalfUp(pixel.x), roundHalfUp(pixel.y)} - _game.toStage({});
    }

    /// Straight, from well outside the shape to well outside it.
    void swipe()
    {
        const auto [first, second] = someLine();
        if (first == second)
            return;
        const Rectangle bounds = *Polygon::bounds(outline());
        // A place can lie up to 25 outside the bounds on each axis, about 35 diagonally, so the
        // diagonal plus 50 takes both ends past the shape from wherever the line starts.
        const double reach = Point{bounds.width, bounds.height}.length() + 50;
        const Point way = (second - first).withLength(chance(0.5) ? reach : -reach);
        // Either one to three long moves, or steps of at most a random length. For a 200 by 200
        // square the reach is about 333, so steps of 2 make 333 moves.
        const int moves = chance(0.4) ? 1 + pick(3) : ceilToInteger(2 * reach / between(0.7, chance(0.5) ? 2 : 40));

        Outline path;
        for (int move = 0; move <= moves; ++move)
            path.push_back(first + way * (2.0 * move / moves - 1));
        const bool wholePixels = chance(0.4);
        // Both expectations must be worked out before follow(), since a cut replaces the outline
        // they are measured on. Rounding shifts a point by up to about 0.7, so whole pixels ask
        // for a deeper pass.
        const bool mustBeAnswered = passesThrough(first - way, first + way, wholePixels ? 2 : 0.5);

        // Off whole pixels and clear of every edge, it is a clean swipe: only a rule may refuse it.
        const bool mustBeCut =
            !wholePixels && !runsAlongAnEdge(first, second) && passesThrough(first - way, first + way, 1);

        const int slicesBefore = _game.stats().sliceCount();
        const std::size_t answersBefore = _game.answers.size();
        follow(path, wholePixels);
        const std::string swiped =
            testing::PrintToString(Outline{path.front(), path.back()}) + " in " + std::to_string(moves) + " moves";
        if (mustBeAnswered) {
            EXPECT_GT(_game.stats().sliceCount(), slicesBefore) << swiped;
        }
        if (mustBeCut) {
            // Looks only at the answers this swipe added. None at all would pass here, but a line
            // that goes 1 deep also goes 0.5 deep, so the slice count above has to have risen as
            // well.
            for (const std::string& answer : std::span(_game.answers).subspan(answersBefore))
                EXPECT_TRUE(isCutOrRefusalByARule(answer)) << answer << " for " << swiped;
        }
    }

    bool runsAlongAnEdge(Point first, Point second) const
    {
        // The cross product with a vector of length 1 is the distance from the endless line. A
        // very short edge that the line merely crosses can therefore count as well, which only
        // spares the swipe the stricter check.
        const auto isOnLine = [&](Point point) {
            return std::abs(Geometry::crossProduct((second - first).withLength(1), point - first)) < 1e-3;
        };
        for (std::size_t edge = 0; edge < outline().size(); ++edge) {
            if (isOnLine(outline()[edge]) && isOnLine(Polygon::edgeEnd(outline(), edge)))
                return true;
        }
        return false;
    }

    void zigzag()
    {
        Outline path{somePlace()};
        for (int turns = 1 + pick(6); turns > 0; --turns) {
            // A copy, since push_back() below may move the points and leave a reference to the
            // last one dangling.
            const Point from = path.back();
            const Point to = somePlace();
            const int moves = chance(0.5) ? 1 : 1 + pick(20);
            for (int move = 1; move <= moves; ++move)
                path.push_back(from + (to - from) * move / moves);
        }
        follow(path, chance(0.4));
    }

    void follow(Outline path, bool wholePixels)
    {
        if (wholePixels)
            std::ranges::transform(path, path.begin(), [this](Point position) { return onWholePixel(position); });
        // Keeps long drags to about 20 frames on average: a path of 400 points gets a chance of
        // 0.05 after each move.
        const double framesPerMove = chance(0.6) ? 0 : std::min(1.0, 20.0 / static_cast<double>(path.size()));
        _game.press(path.front());
        for (const Point position : path) {
            _game.move(position);
            checkAll();
            if (chance(framesPerMove))
                runFrame();
        }
        _game.release(path.back());
    }

    // Tests 100 evenly spaced points, the end not among them. On a path 660 long they are 6.6
    // apart, so a thin crossing can be missed; that drops an expectation and cannot raise a wrong
    // one.
    bool passesThrough(Point from, Point to, double depth) const
    {
        constexpr int SAMPLES = 100;
        for (int sample = 0; sample < SAMPLES; ++sample) {
            const Point point = from + (to - from) * sample / SAMPLES;
            if (Polygon::pointIsInside(point, outline()) &&
                OutlineGeometry::distanceToOutline(point, outline()) > depth)
                return true;
        }
        return false;
    }

    void runFrame()
    {
        _game.host.runFrames();
        _ballsHaveMoved = true;
        checkAll();
    }

    // Runs from the slice event, while _area still holds the area before the cut. Cutting 10000
    // off a square of 40000 must leave 30000, which then becomes the measure for the next cut.
    void checkCut(const ShapeSliceData& data)
    {
        const double kept = Polygon::area(data.newPoints);
        const double removed = Polygon::area(data.removedPoints);
        EXPECT_GT(std::min(kept, removed), 0);
        EXPECT_NEAR(kept + removed, _area, 1e-6);
        EXPECT_TRUE(isSimple(data.newPoints)) << testing::PrintToString(data.newPoints);
        EXPECT_TRUE(isSimple(data.removedPoints)) << testing::PrintToString(data.removedPoints);
        _area = kept;
    }

    void checkAll()
    {
        const bool outlineHasChanged = outline() != _checkedOutline;
        if (outlineHasChanged) {
            EXPECT_EQ(_game.area(), _area);
            checkEdges();
            _checkedOutline = outline();
        }
        // The exchange stands first so that the flag is cleared whether or not the outline has
        // changed.
        if (std::exchange(_ballsHaveMoved, false) || outlineHasChanged)
            checkBalls();
    }

    void checkEdges() const
    {
        const auto* rule = _game.shapeObject().getBehaviorByType<SliceableEdgesBehavior>(false);
        for (int edge = 0; edge < std::ssize(outline()); ++edge) {
            const Slice ends{outline()[edge], Polygon::edgeEnd(outline(), edge)};
            // Compares both ends exactly and in order, so a shortened remainder of an unsliceable
            // edge would be expected to be sliceable.
            const bool wasUnsliceable = std::ranges::find(_unsliceableEdges, ends) != _unsliceableEdges.end();
            EXPECT_EQ(rule->getEdgeSliceable(edge), !wasUnsliceable) << "edge " << edge;
        }
    }

    void checkBalls() const
    {
        const std::vector<IPhysicsBody*> balls = _game.balls();
        for (std::size_t index = 0; index < balls.size(); ++index) {
            const IPhysicsBody& ball = *balls[index];
            // Balls are placed on the stage and the outline relative to the shape, so the origin
            // is taken off before comparing.
            const Point center = ball.position - _game.toStage({});
            EXPECT_NEAR(ball.velocity.length(), _speeds[index], 1e-6);
            EXPECT_TRUE(Polygon::pointIsInside(center, outline())) << testing::PrintToString(center);
            EXPECT_GT(OutlineGeometry::distanceToOutline(center, outline()),
                      ball.getShapeByType<CircleShape>()->radius() - 0.001)
                << testing::PrintToString(center);
        }
    }

    PlayedLevel& _game;
    std::mt19937_64 _random;
    double _area;
    EventRecorder<ShapeSliceEvent> _cuts;
    std::vector<Slice> _unsliceableEdges;
    std::vector<double> _speeds;
    // Empty at first, so the first checkAll() sees a change and checks the level as it starts.
    Outline _checkedOutline;
    bool _ballsHaveMoved = true;
};

/// The built-in levels, and some that are made to trap balls. They lose their pictures, which only cost time here.
std::vector<LevelDesign> levelsToPlay()
{
    std::vector<LevelDesign> levels(levelCatalogue().begin(), levelCatalogue().end());
    levels.push_back(uLevel({ballAt({30, 40}, {70, 130}), ballAt({100, 170}, {-150, 20})}, {1, 6}));
    // A triangle 40 high at the left that closes to a point at x = 400, with both balls heading
    // into the tip.
    levels.push_back({.id = "needle",
                      .scale = 1.1,
                      .outline = {{0, 0}, {400, 20}, {0, 40}},
                      .balls = {ballAt({60, 20}, {240, 0}), ballAt({30, 20}, {250, 10})}});
    // Two chambers joined at x = 150 by a gap only 8 high, from 46 to 54.
    levels.push_back({.id = "neck",
                      .outline = {{0, 0}, {150, 46}, {300, 0}, {300, 100}, {150, 54}, {0, 100}},
                      .balls = {ballAt({90, 50}, {240, 1}), {"ball", 0.32, {40, 50}, {250, -5}}}});
    for (LevelDesign& level : levels)
        level.picture.clear();
    return levels;
}

} // namespace

// For a longer search, run it again and again with --gtest_random_seed=N.
TEST(RandomPlayer, IsNeverCheated)
{
    const std::vector<LevelDesign> levels = levelsToPlay();
    PlayedLevel game(levels, {.host = {.width = 1, .height = 1}});
    // Gives each run its own range of seeds: with 20 levels, a flag of 3 uses 61 to 80 and a flag
    // of 4 uses 81 to 100.
    std::uint64_t seed = GTEST_FLAG_GET(random_seed) * levels.size();
    for (const LevelDesign& level : levels) {
        SCOPED_TRACE(level.id);
        game.play(level.id);
        // A new player for each level, made after game.play(), because its constructor reads the
        // area, edges and ball speeds of the level being played.
        RandomPlayer(game, level, ++seed).play(level.id == "End6" ? 200 : 30);
    }
}
