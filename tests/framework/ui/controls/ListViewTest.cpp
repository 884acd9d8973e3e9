/*
 * Checks where a list puts its children and what size it reports. Lists are placed on a host's
 * root, changed, and then compared by the corners of their children and by getSize(). Adding or
 * removing children and changing size or direction take effect at once, whereas the cases that
 * hide a child call updateLayout themselves.
 */
#include "framework/ui/controls/ListView.h"

#include "support/Box.h"
#include "support/EventRecorder.h"
#include "support/TestHost.h"
#include "support/Testing.h"

using namespace framework;

namespace {

using Points = std::vector<Point>;

// Uses the drawn bounds, not the position: the second child of column() has its corner at 30 when
// its y is 45.
Points cornersIn(const ListView& list)
{
    Points corners;
    for (const Ref<DisplayObject>& child : list.children())
        corners.push_back(child->getBounds(list).topLeft());
    return corners;
}

/// Three children of heights 20, 30 and 40; the second is drawn around its origin.
Ref<ListView> column()
{
    // Along the column each corner is the previous one plus height and spacing: 0, then 20 + 10 =
    // 30, then 30 + 30 + 10 = 70, with the end at 70 + 40 = 110.
    auto list = make<ListView>();
    list->setItemSpacing(10);
    for (const Rectangle& area : {Rectangle{0, 0, 50, 20}, Rectangle{0, -15, 50, 30}, Rectangle{0, 0, 50, 40}})
        list->addChild(box(area));
    return list;
}

TEST(ListView, StacksItsVisibleChildrenOnceItIsOnTheStage)
{
    const struct {
        const char* name;
        void (*change)(ListView&);
        Points corners;
        Point size;
    } cases[] = {
        {"as it is", [](ListView&) {}, {{0, 0}, {0, 30}, {0, 70}}, {0, 110}},
        {"middle hidden",
         [](ListView& list) {
             // The third child moves up to the corner of the hidden one, and the height becomes 30
             // + 40 = 70.
             list.getChildAt(1)->setVisible(false);
             list.updateLayout(2);
         },
         {{0, 0}, {0, 30}, {0, 30}},
         {0, 70}},
        {"last hidden",
         [](ListView& list) {
             // Hiding the last child leaves the height at 110, while removing it, two cases
             // further on, brings it down to 60.
             list.getChildAt(2)->setVisible(false);
             list.updateLayout();
         },
         {{0, 0}, {0, 30}, {0, 70}},
         {0, 110}},
        {"first removed", [](ListView& list) { list.getChildAt(0)->removeFromParent(); }, {{0, 0}, {0, 40}}, {0, 80}},
        {"last removed", [](ListView& list) { list.getChildAt(2)->removeFromParent(); }, {{0, 0}, {0, 30}}, {0, 60}},
        {"one inserted",
         [](ListView& list) { list.addChildAt(box(5, 5), 1); },
         {{0, 0}, {0, 30}, {0, 45}, {0, 85}},
         {0, 125}},
        {"resized", [](ListView& list) { list.setSize(33, 500); }, {{0, 0}, {0, 30}, {0, 70}}, {33, 110}},
        {"turned",
         [](ListView& list) { list.setLayoutDirection(LayoutDirection::HORIZONTAL); },
         {{0, 0}, {60, -15}, {120, 0}},
         {170, 110}},
    };
    // All cases share this host, and every list is fresh, so no change reaches the next case. The
    // width of 0 stays until a size is set, and a set height of 500 gives way to the 110 of the
    // content. After turning, the children are 50 + 10 apart and their y is 0, which puts the
    // second corner at -15.
    TestHost host;
    for (const auto& [name, change, corners, size] : cases) {
        ListView& list = host.root().place(name, column());
        change(list);
        EXPECT_EQ(cornersIn(list), corners) << name;
        EXPECT_EQ(list.getSize(), size) << name;
    }
}

TEST(ListView, WrapsAtTheSizeOfItsPlaceholder)
{
    TestHost host;
    // The placeholder measures 125 by 100 at scale 2. The list adopts 250 by 200 as its size,
    // drops the box and returns to scale 1.
    ListView& list = host.root().place("list", make<ListView>([](Clip& clip) {
                                           clip.addChild(box(125, 100));
                                           clip.setUniformScale(2);
                                       }));
    list.setMultiline(true);
    list.setLayoutDirection(LayoutDirection::HORIZONTAL);
    list.setItemSpacing(10);
    // Two items of 100 end at 210 and a third would end at 320, so it wraps to 50 + 10 = 60. The
    // item of 140 ends at exactly 250 and still fits; even a width of 1 after it does not.
    for (const double width : {100, 100, 100, 140, 1})
        list.addChild(box(width, 50));

    const Points rows{{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}};
    EXPECT_EQ(cornersIn(list), rows);
    // A second layout must change nothing, and the size stays 250 by 200 although the rows end at
    // 170.
    list.updateLayout();
    EXPECT_EQ(cornersIn(list), rows);
    EXPECT_EQ(list.getSize(), (Point{250, 200}));
    EXPECT_EQ(list.scaleX(), 1);
}

TEST(ListView, FollowsTheSizeOfAListInsideIt)
{
    TestHost host;
    ListView& outer = host.root().place("outer", make<ListView>());
    ListView& inner = outer.place("inner", column());
    const Shape& below = outer.place("below", box(5, 5));
    EXPECT_EQ(below.y(), 110);

    inner.addChild(box(5, 5));
    // The inner list grows by its spacing of 10 and the new 5, and the outer one follows without
    // being told.
    EXPECT_EQ(below.y(), 125);

    EventRecorder layouts(inner, Event::RESIZE);
    inner.clearChildren();
    // Four children go, but the resize is announced once, not once per child.
    EXPECT_EQ(layouts.count(), 1);
    EXPECT_EQ(below.y(), 0);
}

} // namespace
