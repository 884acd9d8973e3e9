/*
 * Compares single pixels and sizes after drawing, copying and resizing, with shapes small enough
 * to work out by hand.
 */
#include "framework/util/GraphicsUtility.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/drawing/BitmapData.h"
#include "support/Testing.h"

#include <gmock/gmock.h>

using namespace framework;

TEST(GraphicsUtility, RasterisesAnObjectInItsOwnScaledCoordinates)
{
    const auto shape = make<Shape>();
    EXPECT_EQ(GraphicsUtility::getBitmapData(*shape).bitmapData, nullptr);

    // Position and scale of the object itself must have no influence on the result.
    shape->setPosition({100, 100});
    shape->setUniformScale(5);
    shape->graphics().beginFill(0xFF0000);
    GraphicsUtility::drawPolygon(std::vector<Point>{{0, 0}, {20, 0}, {0, 10}}, shape->graphics(), {-10.5, 2});

    const auto [pixels, offset] = GraphicsUtility::getBitmapData(*shape, 2, 3);
    // The moved triangle spans x from -10.5 to 9.5 and y from 2 to 12. Scaled by 2 and 3 that is
    // 40 by 30 pixels starting at (-21, 6). The last pixel checked lies beyond the slanted side
    // and stays transparent.
    EXPECT_EQ(pixels->rect(), (Rectangle{0, 0, 40, 30}));
    EXPECT_EQ(offset, (Point{-21, 6}));
    EXPECT_EQ(pixels->getPixel(0, 0), 0xFFFF0000);
    EXPECT_EQ(pixels->getPixel(1, 26), 0xFFFF0000);
    EXPECT_EQ(pixels->getPixel(30, 20), 0U);
}

TEST(GraphicsUtility, CopiesABitmapAtItsOwnSize)
{
    const auto original = make<BitmapData>(3, 2);
    // The factors of 2 do not apply to a bitmap, which comes back as a separate copy of 3 by 2.
    const GraphicData copy = GraphicsUtility::getBitmapData(*make<Bitmap>(original), 2, 2);
    EXPECT_NE(copy.bitmapData, original);
    EXPECT_EQ(copy.bitmapData->rect(), original->rect());
}

TEST(GraphicsUtility, ResizesWithoutScalingAndTurnsBrightnessIntoAlpha)
{
    const BitmapData yellow(2, 2, Transparency::TRANSPARENT, 0xFFFFFF00);
    const auto resized = GraphicsUtility::resizeBitmapData(yellow, 3, 1);
    EXPECT_THAT(resized->pixels(), testing::ElementsAre(0xFFFFFF00, 0xFFFFFF00, 0));

    BitmapData target(1, 1);
    GraphicsUtility::setAlphaFromColorIntensity(target, &yellow);
    // Yellow has a mean brightness of (255 + 255 + 0) / 3 = 170, which is AA, and the colour is
    // copied along with it.
    EXPECT_EQ(target.getPixel(0, 0), 0xAAFFFF00);
}
