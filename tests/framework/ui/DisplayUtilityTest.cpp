/*
 * Measures, sizes, aligns and filters display objects and compares the results with numbers that
 * can be worked out by hand. Most of them follow from a stage of 480 by 800 and from boxes drawn
 * with known bounds. The last test stops clips at their end.
 */
#include "framework/ui/DisplayUtility.h"
#include "framework/ui/controls/IResizeable.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/drawing/ColorMatrixFilter.h"
#include "support/TestHost.h"
#include "support/Testing.h"

#include <gmock/gmock.h>

using namespace framework;
using testing::ElementsAre;

namespace {

// Draws nothing and only stores its size, so its measured bounds can come from getSize alone.
struct Panel : Sprite, virtual IResizeable {
    void setSize(double width, double height) override { size = {width, height}; }
    Point getSize() const override { return size; }
    std::optional<Point> getNaturalSize() const override { return std::nullopt; }

    Point size;
};

// Leaves pixels as they are, since only its type matters to the filter test.
struct IdleFilter : BitmapFilter {
    Pixel apply(Pixel pixel) const override { return pixel; }
};

template <class T>
Ref<T> box(const Rectangle& bounds)
{
    auto object = make<T>();
    object->graphics().beginFill(0xFFFFFF);
    object->graphics().drawRect(bounds);
    return object;
}

} // namespace

TEST(DisplayUtility, MeasuresTheStageControlsAndEmptyContainersByTheirOwnRules)
{
    TestHost host;
    auto& parent = host.root().place("parent", make<Container>(), {100, 50});
    parent.setUniformScale(2);
    auto& panel = parent.place("panel", make<Panel>(), {5, 5});
    DisplayUtility::setObjectSize(panel, 200, 40);
    const auto& sprite = parent.place("sprite", box<Sprite>({0, 0, 9, 9}), {10, 0});
    const auto& shape = parent.place("shape", box<Shape>({0, 0, 9, 9}));

    // In the parent's coordinates the stage starts at (0 - 100) / 2 = -50 and (0 - 50) / 2 = -25,
    // and its 480 by 800 are halved.
    EXPECT_EQ(DisplayUtility::getObjectBounds(host.stage(), parent), (Rectangle{-50, -25, 240, 400}));
    // The position passes through the parent, 100 + 2 * 5 = 110 and 50 + 2 * 5 = 60, but the size
    // stays 200 by 40 and is not doubled.
    EXPECT_EQ(DisplayUtility::getObjectBounds(panel, host.root()), (Rectangle{110, 60, 200, 40}));
    // A container without children measures zero at its own position, although this one has a 9 by
    // 9 drawing.
    EXPECT_EQ(DisplayUtility::getObjectBounds(sprite, host.root()), (Rectangle{120, 50, 0, 0}));
    // A plain shape does count its drawing, which the parent's scale turns from 9 into 18.
    EXPECT_EQ(DisplayUtility::getObjectBounds(shape, host.root()), (Rectangle{100, 50, 18, 18}));

    EXPECT_TRUE(DisplayUtility::isDescendant(host.stage(), shape));
    EXPECT_FALSE(DisplayUtility::isDescendant(shape, shape));
    DisplayUtility::clearChildren(parent);
    EXPECT_EQ(parent.childCount(), 0);
}

TEST(DisplayUtility, SizesAndAlignsAnObjectByItsBounds)
{
    TestHost host;
    auto& shape = host.root().place("shape", box<Shape>({10, 0, 20, 10}), {7, 7});

    // A negative width means that the width is left alone.
    DisplayUtility::setObjectSize(shape, -1, 30);
    DisplayUtility::center(shape, host.stage());
    // Centred by its bounds and not by its origin: (480 - 20) / 2 = 230 and (800 - 30) / 2 = 385.
    EXPECT_EQ(shape.getBounds(host.root()), (Rectangle{230, 385, 20, 30}));
    // The first pair picks a point of the object, the second a point of the stage: right edge on
    // right edge gives 480 - 20 = 460, top edge at a quarter of the height gives 200.
    DisplayUtility::align(shape, 1, 0, host.stage(), 1, 0.25);
    EXPECT_EQ(shape.getBounds(host.root()), (Rectangle{460, 200, 20, 30}));
    DisplayUtility::centerOnPoint(shape, {10, 15});
    EXPECT_EQ(shape.getBounds(host.root()), (Rectangle{0, 0, 20, 30}));
    // The smaller of 100 / 20 = 5 and 60 / 30 = 2, so that the whole object fits.
    EXPECT_EQ(DisplayUtility::getInnerFillScale({0, 0, 20, 30}, {0, 0, 100, 60}), 2);
}

TEST(DisplayUtility, KeepsOneFilterOfEachKind)
{
    const auto shape = make<Shape>();
    const auto matrix = make<ColorMatrixFilter>(ColorMatrixFilter::Channels{});
    const auto idle = make<IdleFilter>();

    DisplayUtility::addFilter(*shape, make<IdleFilter>());
    DisplayUtility::addFilter(*shape, matrix);
    // Replaces the first idle filter in its place, before the matrix, rather than being appended.
    DisplayUtility::addFilter(*shape, idle);
    EXPECT_THAT(shape->filters(), ElementsAre(idle, matrix));

    // The argument is a new object, so the filter to remove is found by its type; the second call
    // finds none and does nothing.
    DisplayUtility::removeFilter(*shape, IdleFilter());
    DisplayUtility::removeFilter(*shape, IdleFilter());
    EXPECT_THAT(shape->filters(), ElementsAre(matrix));
}

TEST(DisplayUtility, StopsAClipOnItsLastFrameUnlessItLeavesTheStage)
{
    TestHost host;
    const Clip::Layout threeFrames = [](Clip& clip) {
        for (const char* label : {"one", "two", "three"})
            clip.addFrame(label);
    };
    const auto staying = make<Clip>(threeFrames);
    const auto leaving = make<Clip>(threeFrames);
    for (const auto& clip : {staying, leaving}) {
        host.root().addChild(clip);
        DisplayUtility::stopOnComplete(*clip);
    }

    // Leaves before any frame has run, so the stop at the end is given up and the clip goes on
    // playing.
    leaving->removeFromParent();
    host.runFrames(4);
    EXPECT_EQ(staying->currentFrame(), 3);
    EXPECT_FALSE(staying->hasEventListener(Event::ENTER_FRAME));
    EXPECT_TRUE(leaving->playing());
}
