/*
 * Sorts the edges of an outline into square cells, so that a query for a rectangle looks at nearby
 * edges instead of the whole outline. The cells hold edge indexes, not points, so updateCells()
 * has to run again whenever the points change. Filling and querying share the same clamped
 * conversion from coordinates to cells.
 */
#include "quorvel/game/objectBehaviors/physics/EdgeGrid.h"

#include "framework/collections/CollectionUtility.h"
#include "framework/math/Polygon.h"
#include "platform/object/Numbers.h"

#include <algorithm>

namespace quorvel {

namespace {

/// Far more than rounding can shift an edge, so one that runs through the corner of a cell is listed all around it.
constexpr double SLACK = 1e-9;

/// The least and the greatest y that a segment has from one x to another.
std::pair<double, double> spanBetween(double left, double right, Point start, Point end)
{
    const auto [top, bottom] = std::minmax(start.y, end.y);
    // A vertical segment has no slope to follow and stays within one column, so its whole height
    // counts.
    if (start.x == end.x)
        return {top, bottom};

    // Follows the line across the column and clips it to the segment's ends. An edge from (0, 0)
    // to (100, 40) covers y from 0 to about 20 in a column from 0 to 50.
    const double slope = (end.y - start.y) / (end.x - start.x);
    const double leftY = start.y + (left - SLACK - start.x) * slope;
    const double rightY = start.y + (right + SLACK - start.x) * slope;
    return {std::max(top, std::min(leftY, rightY) - SLACK), std::min(bottom, std::max(leftY, rightY) + SLACK)};
}

} // namespace

void EdgeGrid::updateCells(std::span<const Point> points)
{
    _innerBounds = Polygon::bounds(points).value_or(Rectangle{});
    _columns = ceilToInteger(_innerBounds.width / CELL_SIZE);
    _rows = ceilToInteger(_innerBounds.height / CELL_SIZE);
    _cells.assign(static_cast<std::size_t>(_columns) * _rows, {});
    // The clamps in columnOf() and rowOf() need at least one column and one row.
    if (_cells.empty())
        return;

    for (int edge = 0; edge < std::ssize(points); ++edge)
        addSegment(edge, points[edge], Polygon::edgeEnd(points, edge));
}

int EdgeGrid::getSegmentsInBounds(const Rectangle& bounds, std::vector<int>& segments) const
{
    if (_cells.empty())
        return 0;

    int count = 0;
    for (int row = rowOf(bounds.top()); row <= rowOf(bounds.bottom()); ++row) {
        for (int column = columnOf(bounds.left()); column <= columnOf(bounds.right()); ++column) {
            for (const int edge : _cells[row * _columns + column]) {
                // A long edge is listed in several cells. The search covers just the entries
                // written by this call.
                if (CollectionUtility::indexOf(std::span(segments).first(count), edge) < 0)
                    CollectionUtility::storeAt(segments, count++, edge);
            }
        }
    }
    return count;
}

void EdgeGrid::addSegment(int edge, Point start, Point end)
{
    const auto [left, right] = std::minmax(start.x, end.x);
    for (int column = columnOf(left); column <= columnOf(right); ++column) {
        const double columnLeft = _innerBounds.left() + column * CELL_SIZE;
        const auto [top, bottom] = spanBetween(columnLeft, columnLeft + CELL_SIZE, start, end);
        for (int row = rowOf(top); row <= rowOf(bottom); ++row)
            addCellSegment(column, row, edge);
    }
}

void EdgeGrid::addCellSegment(int column, int row, int edge)
{
    _cells[row * _columns + column].push_back(edge);
}

int EdgeGrid::columnOf(double x) const
{
    // A point on the far border would land one past the end: with a width of 100, x = 100 gives
    // column 2 of 0 to 1, and is pulled back to 1.
    return std::clamp(floorToInteger((x - _innerBounds.left()) / CELL_SIZE), 0, _columns - 1);
}

int EdgeGrid::rowOf(double y) const
{
    return std::clamp(floorToInteger((y - _innerBounds.top()) / CELL_SIZE), 0, _rows - 1);
}

} // namespace quorvel
