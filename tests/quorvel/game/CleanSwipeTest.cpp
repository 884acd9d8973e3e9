/*
 * Swipes across shapes through and just beside their corners, where rounding could lose a cut or
 * make it twice. Lines are laid through the corners, swipesAlong turns each into finger paths, and
 * a Swiper plays each path on a fresh level and collects the faults. Convex shapes must give
 * exactly one cut per swipe; the built-in levels may also answer with the refusal of a rule.
 * Faults are gathered and checked at the end, so one run lists all the bad paths of a level.
 */
#include "framework/math/Geometry.h"
#include "framework/math/Polygon.h"
#include "platform/object/Numbers.h"
#include "quorvel/game/levelBehaviors/StatsBehavior.h"
#include "support/quorvel/PlayedLevel.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <numeric>

using namespace quorvel;
using testing::IsEmpty;

namespace {

using Path = std::vector<Point>;

/// A straight line a + step * k that a swipe follows.
struct Line {
    Point a;
    // Must not have zero length, since swipesAlong divides by it.
    Point step;
    /// The steps from a to the second place that the line was drawn through.
    int steps;
};

/// The finger's places on the line from step `first` to step `last`: every `stride` steps, and the last.
Path placesAlong(const Line& line, int first, int last, int stride)
{
    Path path;
    for (int k = first; k < last; k += stride)
        path.push_back(line.a + line.step * k);
    // Added separately so that the path ends at `last` even when the stride does not divide the
    // distance: from 0 to 10 by 4 gives 0, 4, 8, 10.
    path.push_back(line.a + line.step * last);
    return path;
}

/// From well outside the shape to well outside it: in one move, in three, and in moves of one step; and back.
std::vector<Path> swipesAlong(const Line& line, double reach)
{
    // Rounded up, so that the swipe begins and ends at least `reach` beyond the line's two places.
    // A reach of 313 with steps of 5 gives 63 steps.
    const int margin = ceilToInteger(reach / line.step.length());
    const int first = -margin;
    const int last = line.steps + margin;
    std::vector<Path> swipes;
    // The strides for one move, three moves and single steps. For 10 steps the middle one is 4,
    // which makes moves of 4, 4 and 2.
    for (const int stride : {last - first, ceilToInteger((last - first) / 3.0), 1}) {
        Path path = placesAlong(line, first, last, stride);
        swipes.push_back(path);
        std::ranges::reverse(path);
        swipes.push_back(path);
    }
    return swipes;
}

std::string textOf(const Path& path)
{
    return testing::PrintToString(Path{path.front(), path.back()}) + " in " + std::to_string(path.size() - 1) +
           " moves";
}

/// Swipes across one level, starting it afresh each time, and notes what goes wrong.
class Swiper {
public:
    // Keeps a reference to the game, which must outlive the swiper.
    Swiper(PlayedLevel& game, std::string levelID) : _game(game), _levelID(std::move(levelID)) {}

    /// The slices that the swipe made, as PlayedLevel notes them.
    const std::vector<std::string>& swipe(const Path& path)
    {
        _game.play(_levelID);
        // Measured after the restart and before the drag, so that areaHasShrunk judges this swipe
        // alone. The returned answers belong to the game and change with the next swipe.
        _areaBefore = _game.area();
        _game.drag(path);
        ++count;
        return _game.answers;
    }

    void fault(const Path& path, std::string_view what)
    {
        faults.push_back(_levelID + ": " + textOf(path) + ": " + std::string(what) + ": " +
                         testing::PrintToString(_game.answers) + ", " + std::to_string(_game.stats().sliceCount()) +
                         " slices counted");
    }

    bool areaHasShrunk() const { return _game.area() < _areaBefore; }
    int slicesCounted() const { return _game.stats().sliceCount(); }

    int count = 0;
    std::vector<std::string> faults;

private:
    PlayedLevel& _game;
    std::string _levelID;
    double _areaBefore = 0;
};

bool isCut(std::string_view answer)
{
    return answer.starts_with("cut ");
}

/// Each vertex to every place on the far side of the shape: the other vertices that it shares no edge with, and
/// quarters of the edges that it is not on. At whole units the line steps from one whole unit to the next.
std::vector<Line> linesThroughCorners(const Path& outline, bool wholeUnits)
{
    const std::size_t count = outline.size();
    std::vector<Line> lines;
    for (std::size_t vertex = 0; vertex < count; ++vertex) {
        std::vector<Point> targets;
        for (std::size_t edge = 0; edge < count; ++edge) {
            // Leaves out the two edges that meet at the vertex, since a line to a place on them
            // would run along the outline.
            if (edge == vertex || (edge + 1) % count == vertex)
                continue;
            const Point start = outline[edge];
            const Point end = Polygon::edgeEnd(outline, edge);
            // Only ends are added, so the neighbour after the vertex never comes up, and this
            // skips the one before it. A corner of a square gets the opposite corner and three
            // places on each of the two far edges: 7 targets.
            if ((edge + 2) % count != vertex)
                targets.push_back(end);
            for (const double fraction : {0.25, 0.5, 0.75})
                targets.push_back(start + (end - start) * fraction);
        }
        const Point a = outline[vertex];
        for (Point b : targets) {
            if (wholeUnits) {
                // A quarter point can fall between units, as 57.5 does between 20 and 170. It is
                // rounded so that the greatest common divisor gives whole steps: from (0, 0) to
                // (200, 50) it is 50, and the step is (4, 1).
                b = {roundHalfUp(b.x), roundHalfUp(b.y)};
                const int steps = std::gcd(roundToInteger(b.x - a.x), roundToInteger(b.y - a.y));
                lines.push_back({a, (b - a) / steps, steps});
            } else {
                // Steps of about 5 units; at least one, so that a short line does not divide by
                // zero.
                const int steps = std::max(1, roundToInteger(Geometry::distance(a, b) / 5));
                lines.push_back({a, (b - a) / steps, steps});
            }
        }
    }
    return lines;
}

/// The same line moved sideways by so much.
Line shifted(Line line, double offset)
{
    // The offset is measured at right angles to the line, and its sign picks the side. Zero leaves
    // the line where it is.
    line.a = line.a + Point{-line.step.y, line.step.x}.withLength(offset);
    return line;
}

void expectCleanCuts(const LevelDesign& design, int& swipes)
{
    PlayedLevel game({design});
    const bool wholeUnits = design.scale == 1;
    if (wholeUnits) {
        const Point origin = game.toStage({});
        // Whole places in the level are whole on the stage only if the origin is. The check is
        // fatal, so no swipes are made otherwise.
        ASSERT_EQ(origin, (Point{std::round(origin.x), std::round(origin.y)})) << "the stage must be at whole units";
    }
    const Path outline = game.outline();
    const Rectangle bounds = *Polygon::bounds(outline);
    // No two points of the shape are farther apart than the diagonal of its bounds, so from any
    // corner this reaches at least 30 units outside.
    const double reach = Point{bounds.width, bounds.height}.length() + 30;

    Swiper swiper(game, design.id);
    for (const Line& line : linesThroughCorners(outline, wholeUnits)) {
        for (const double offset : {0.0, 1e-7, -1e-7}) {
            for (const Path& path : swipesAlong(shifted(line, offset), reach)) {
                const auto& answers = swiper.swipe(path);
                // All four are needed: one answer, being a cut, counted once, and an area that
                // really became smaller.
                if (answers.size() != 1 || !isCut(answers.front()) || swiper.slicesCounted() != 1 ||
                    !swiper.areaHasShrunk())
                    swiper.fault(path, "not one clean cut");
            }
        }
    }
    swipes += swiper.count;
    EXPECT_THAT(swiper.faults, IsEmpty());
}

/// The line through a vertex that halves its corner.
Point bisectorAt(const Path& outline, std::size_t vertex)
{
    const Point corner = outline[vertex];
    const Point before = outline[(vertex + outline.size() - 1) % outline.size()];
    const Point after = Polygon::edgeEnd(outline, vertex);
    // The sum of two unit vectors halves the angle between them. At the corner (0, 0) of a square
    // they are (0, 1) and (1, 0), which gives the diagonal.
    const Point way = (before - corner).withLength(1) + (after - corner).withLength(1);
    // On a straight stretch the two vectors cancel out and leave no direction, so the line at
    // right angles to the edge is used.
    return way.length() > 1e-6 ? way.withLength(1) : Point{before.y - after.y, after.x - before.x}.withLength(1);
}

bool runsAlongAnEdge(Point through, Point direction, const Path& outline)
{
    const auto isOnLine = [&](Point point) {
        // The cross product equals the distance from the line only because the direction has
        // length 1, so callers must pass a unit vector.
        return std::abs(Geometry::crossProduct(direction, point - through)) < 1e-6;
    };
    for (std::size_t edge = 0; edge < outline.size(); ++edge) {
        if (isOnLine(outline[edge]) && isOnLine(Polygon::edgeEnd(outline, edge)))
            return true;
    }
    return false;
}

bool isAnswerOfARule(std::string_view answer)
{
    return isCut(answer) || answer.starts_with("Invalid ") || answer.starts_with("Blocked ") ||
           answer.starts_with("Broken ");
}

} // namespace

TEST(CleanSwipe, CutsAConvexShapeOnceThroughAnyCornerOrBesideIt)
{
    const std::vector<Path> outlines{{{0, 0}, {200, 0}, {200, 200}, {0, 200}},
                                     {{0, 200}, {100, 0}, {200, 200}},
                                     {{20, 0}, {170, 30}, {200, 150}, {90, 210}, {0, 120}}};
    int swipes = 0;
    for (const Path& outline : outlines) {
        // Scale 1 sends expectCleanCuts through whole units; the other two give fractional
        // coordinates.
        for (const double scale : {1.0, 1.37, 0.71}) {
            LevelDesign design = squareLevel();
            design.outline = outline;
            design.scale = scale;
            SCOPED_TRACE(testing::PrintToString(outline) + " at scale " + std::to_string(scale));
            expectCleanCuts(design, swipes);
        }
    }
    std::printf("%d swipes\n", swipes);
}

TEST(CleanSwipe, MeetsEveryCornerOfTheBuiltInLevelsWithACutOrARule)
{
    std::vector<LevelDesign> levels(levelCatalogue().begin(), levelCatalogue().end());
    for (LevelDesign& level : levels)
        level.picture.clear();
    PlayedLevel game(levels);

    int swipes = 0;
    for (const LevelDesign& level : levels) {
        game.play(level.id);
        const Path outline = game.outline();
        const Rectangle bounds = *Polygon::bounds(outline);
        const double reach = Point{bounds.width, bounds.height}.length() + 30;

        Swiper swiper(game, level.id);
        for (std::size_t vertex = 0; vertex < outline.size(); ++vertex) {
            const Point direction = bisectorAt(outline, vertex);
            if (runsAlongAnEdge(outline[vertex], direction, outline))
                continue;
            // With no steps of its own, the line is just the corner, and the swipe extends by the
            // reach to both sides of it.
            for (const Path& path : swipesAlong({outline[vertex], direction * 5, 0}, reach)) {
                const auto& answers = swiper.swipe(path);
                // A shape that is not convex can be crossed more than once in a swipe, so several
                // answers are fine, provided that there is at least one and the slice count equals
                // their number.
                if (answers.empty() || !std::ranges::all_of(answers, isAnswerOfARule) ||
                    swiper.slicesCounted() != std::ssize(answers))
                    swiper.fault(path, "not a cut or a rule's refusal");
            }
        }
        swipes += swiper.count;
        EXPECT_THAT(swiper.faults, IsEmpty());
    }
    std::printf("%d swipes\n", swipes);
}
