#pragma once

#include "platform/geometry/Rectangle.h"
#include "quorvel/Prelude.h"

#include <span>
#include <vector>

namespace quorvel {

/// Square cells over a closed outline, each of which lists the edges that pass through it.
class EdgeGrid {
public:
    static constexpr double CELL_SIZE = 50;

    /// An outline without points, width or height leaves no cells.
    void updateCells(std::span<const Point> points);

    /// Writes from index 0 the edges of the cells under the rectangle, each once, and returns their count. Entries
    /// beyond that are stale. A rectangle beside the grid gets the edges of the border cells next to it.
    int getSegmentsInBounds(const Rectangle& bounds, std::vector<int>& segments) const;

private:
    void addSegment(int edge, Point start, Point end);
    void addCellSegment(int column, int row, int edge);
    int columnOf(double x) const;
    int rowOf(double y) const;

    Rectangle _innerBounds;
    int _columns = 0;
    int _rows = 0;
    /// Row by row.
    std::vector<std::vector<int>> _cells;
};

} // namespace quorvel
