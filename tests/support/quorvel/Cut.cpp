/*
 * Finds straight strokes that would take a piece off the shape. possibleCuts() spreads marks along
 * the sliceable edges, joins them in ordered pairs, drops the strokes that passesThrough()
 * rejects, and sorts the rest by the area of the piece. largestClearCut() takes the first of them
 * that the balls leave free. The outline has to run in the direction that gives a stroke going
 * inwards a positive cross product with the edge.
 */
#include "support/quorvel/Cut.h"

#include "framework/math/Geometry.h"
#include "framework/math/Intersections.h"
#include "framework/math/Polygon.h"

#include <algorithm>

namespace quorvel {

namespace {

/// How far a stroke reaches beyond the shape, and how far it keeps from a white edge.
constexpr double LEEWAY = 6;

/// A place on the outline where a cut may begin or end.
struct Mark {
    Point position;
    std::size_t edge;
};

Point edgeVector(const LevelSight& sight, std::size_t edge)
{
    return Polygon::edgeEnd(sight.outline, edge) - sight.outline[edge];
}

bool isNearWhiteEdge(const LevelSight& sight, Point point)
{
    for (std::size_t edge = 0; edge < sight.outline.size(); ++edge) {
        const Point nearest = nearestOnSegment(point, sight.outline[edge], Polygon::edgeEnd(sight.outline, edge));
        if (!sight.sliceable[edge] && Geometry::distance(point, nearest) < LEEWAY)
            return true;
    }
    return false;
}

std::vector<Mark> evenlySpacedMarks(const LevelSight& sight, int markCount)
{
    const auto openLength = [&](std::size_t edge) {
        // A white edge counts as length 0, so the walk below places nothing on it and carries its
        // distance on unchanged.
        return sight.sliceable[edge] ? edgeVector(sight, edge).length() : 0;
    };
    double spacing = 0;
    for (std::size_t edge = 0; edge < sight.outline.size(); ++edge)
        spacing += openLength(edge) / markCount;

    std::vector<Mark> marks;
    // With open edges of 100 and 50 and three marks, the spacing is 50: marks fall at 25 and 75 on
    // the first edge, and the 125 reached then leaves 25 on the second.
    double along = spacing / 2;
    for (std::size_t edge = 0; edge < sight.outline.size(); ++edge) {
        while (along < openLength(edge)) {
            const Point position = sight.outline[edge] + edgeVector(sight, edge).withLength(along);
            if (!isNearWhiteEdge(sight, position))
                marks.push_back({position, edge});
            along += spacing;
        }
        along -= openLength(edge);
    }
    return marks;
}

/// Whether the stroke goes in at the one mark, out at the other, and meets the outline nowhere else.
bool passesThrough(const LevelSight& sight, const Cut& cut, const Mark& entry, const Mark& exit)
{
    const auto inwardness = [&](const Mark& mark) {
        return Geometry::crossProduct(edgeVector(sight, mark.edge).withLength(1), (cut.to - cut.from).withLength(1));
    };
    // The cross product of two unit vectors is the sine of the angle between them, so a stroke
    // within about 11.5 degrees of the edge is refused. Two different marks on one edge do not
    // pass either, as one figure cannot be both at least 0.2 and at most -0.2.
    constexpr double SHALLOWEST = 0.2;
    if (inwardness(entry) < SHALLOWEST || inwardness(exit) > -SHALLOWEST)
        return false;
    for (std::size_t edge = 0; edge < sight.outline.size(); ++edge) {
        if (edge != entry.edge && edge != exit.edge &&
            Intersections::segmentsIntersect(cut.from, cut.to, sight.outline[edge],
                                             Polygon::edgeEnd(sight.outline, edge)))
            return false;
    }
    return true;
}

std::vector<Point> pieceBetween(const LevelSight& sight, const Mark& first, const Mark& last)
{
    std::vector<Point> piece{first.position};
    // Wraps round past the last edge: on a square, going from edge 3 to edge 1 collects corners 0
    // and 1. Swapping the marks gives the piece on the other side of the stroke.
    for (std::size_t edge = first.edge; edge != last.edge; edge = (edge + 1) % sight.outline.size())
        piece.push_back(Polygon::edgeEnd(sight.outline, edge));
    piece.push_back(last.position);
    return piece;
}

} // namespace

bool Cut::isClearOf(const std::vector<SeenBall>& balls) const
{
    return std::ranges::all_of(balls, [this](const SeenBall& ball) { return ball.clearanceOf(from, to) > LEEWAY; });
}

int Cut::ballsInPiece(const std::vector<SeenBall>& balls) const
{
    // Goes by the centres alone, which is enough once isClearOf() has ruled out balls under the
    // stroke.
    const auto isInPiece = [this](const SeenBall& ball) { return Polygon::pointIsInside(ball.position, piece); };
    return static_cast<int>(std::ranges::count_if(balls, isInPiece));
}

std::vector<Cut> possibleCuts(const LevelSight& sight, int markCount)
{
    // Without a ball to hold it, it is the larger piece that stays.
    const double largest = Polygon::area(sight.outline) * (sight.balls.empty() ? 0.5 : 1);
    const std::vector<Mark> marks = evenlySpacedMarks(sight, markCount);
    std::vector<Cut> cuts;
    for (const Mark& entry : marks) {
        for (const Mark& exit : marks) {
            const Point beyond = (exit.position - entry.position).withLength(LEEWAY);
            Cut cut{.from = entry.position - beyond, .to = exit.position + beyond};
            if (!passesThrough(sight, cut, entry, exit))
                continue;
            cut.piece = pieceBetween(sight, entry, exit);
            cut.area = Polygon::area(cut.piece);
            if (cut.area < largest)
                cuts.push_back(std::move(cut));
        }
    }
    // Stable, so that cuts of equal area keep the order of their marks.
    std::ranges::stable_sort(cuts, std::greater(), &Cut::area);
    return cuts;
}

std::optional<Cut> largestClearCut(const LevelSight& sight, int markCount)
{
    for (const Cut& cut : possibleCuts(sight, markCount)) {
        if (cut.isClearOf(sight.balls) && cut.ballsInPiece(sight.balls) == 0)
            return cut;
    }
    return std::nullopt;
}

} // namespace quorvel
