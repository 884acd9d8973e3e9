/*
 * Draws dashed lines and polygons into a shape and probes single points to see what was covered.
 * Odd lengths are included because a dash loop could otherwise run forever or draw nothing useful.
 */
#include "framework/ui/DrawingUtility.h"
#include "platform/display/Shape.h"
#include "support/Testing.h"

#include <gmock/gmock.h>

using namespace framework;

namespace {

/// A line 20 long, sampled in the middle of every unit and a little beyond its end.
std::string dashesOf(double dashLength, double gapLength)
{
    Shape shape;
    shape.graphics().lineStyle(0.5, 0xFFFFFF);
    DrawingUtility::drawDashedLine(shape.graphics(), {0, 0}, {20, 0}, dashLength, gapLength);

    std::string picture;
    // Samples run from 0.5 to 21.5, so the last two lie beyond the line and must stay empty.
    for (int x = 0; x < 22; ++x)
        picture += shape.covers({x + 0.5, 0}) ? '#' : '.';
    return picture;
}

} // namespace

TEST(DrawingUtility, DashesALineAndEndsWhateverTheLengths)
{
    // Dashes start every 4 + 2 = 6 units, and the one at 18 is cut off at 20.
    EXPECT_EQ(dashesOf(4, 2), "####..####..####..##..");
    EXPECT_EQ(dashesOf(6, 4), "######....######......");
    EXPECT_EQ(dashesOf(4, INFINITY), "####..................");

    for (const double dashLength : {0.0, -1.0, std::nan("")})
        EXPECT_EQ(dashesOf(dashLength, 0), "......................") << dashLength;
    // With dashes this short and no real gap the line becomes solid, as stepping through it dash
    // by dash would practically never end.
    for (const double gapLength : {0.0, -4.0, 1e-300, std::nan("")})
        EXPECT_EQ(dashesOf(1e-300, gapLength), "####################..") << gapLength;
}

TEST(DrawingUtility, ClosesAPolygonUnderAMatrix)
{
    Shape shape;
    shape.graphics().lineStyle(1, 0xFFFFFF);
    // A polygon without points is accepted and draws nothing.
    DrawingUtility::drawPolygon(shape.graphics(), {});
    DrawingUtility::drawPolygon(shape.graphics(), std::vector<Point>{{0, 0}, {10, 0}, {10, 10}}, Matrix::scaling(2, 2));

    // Scaling doubles the corners to 0, 0 and 20, 0 and 20, 20. The point 10, 10 lies on the
    // closing edge back to the start, while 15, 5 is inside and stays unfilled.
    for (const Point onOutline : {Point{10, 0}, Point{20, 10}, Point{10, 10}})
        EXPECT_TRUE(shape.covers(onOutline));
    EXPECT_FALSE(shape.covers({15, 5}));
}
