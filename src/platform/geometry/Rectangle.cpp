/*
 * Moves edges, tests points and forms unions on rectangles stored as position and size.
 */
#include "platform/geometry/Rectangle.h"

namespace platform {

void Rectangle::setLeft(double left)
{
    // The width needs the old x, so it changes first: with x 10 and width 5, a left edge of 7
    // gives width 8 and the right edge stays at 15.
    width += x - left;
    x = left;
}

void Rectangle::setTop(double top)
{
    height += y - top;
    y = top;
}

bool Rectangle::contains(Point point) const
{
    return point.x >= left() && point.x < right() && point.y >= top() && point.y < bottom();
}

Rectangle Rectangle::united(const Rectangle& other) const
{
    // There is no test for a zero size: such a rectangle still extends the union to its position.
    Rectangle result = *this;
    if (other.left() < result.left())
        result.setLeft(other.left());
    if (other.right() > result.right())
        result.setRight(other.right());
    if (other.top() < result.top())
        result.setTop(other.top());
    if (other.bottom() > result.bottom())
        result.setBottom(other.bottom());
    return result;
}

std::optional<Rectangle> unite(const std::optional<Rectangle>& first, const std::optional<Rectangle>& second)
{
    if (first && second)
        return first->united(*second);
    // If neither is there, this returns the empty second.
    return first ? first : second;
}

} // namespace platform
