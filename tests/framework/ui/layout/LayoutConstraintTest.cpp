/*
 * Checks constraints that tie the position or size of a target to an anchor, first one at a time
 * and then through a LayoutManager. The screen is offset and scaled against the stage, so a
 * constraint that forgot to convert the stage's bounds into the target's parent would give wrong
 * numbers. Constraints act when update() is called, not when they are made or when the host is
 * resized.
 */
#include "framework/ui/controls/ListView.h"
#include "framework/ui/layout/LayoutManager.h"
#include "framework/ui/layout/PositionConstraint.h"
#include "framework/ui/layout/SizeConstraint.h"
#include "support/Box.h"
#include "support/TestHost.h"
#include "support/Testing.h"

using namespace framework;

namespace {

/// Inside the screen the stage reaches from (-200, 0) to (600, 600).
class LayoutConstraints : public testing::Test {
protected:
    // The stated range follows from this scale and the offset of 300: (0 - 300) / 1.5 = -200,
    // (1200 - 300) / 1.5 = 600 and 900 / 1.5 = 600.
    LayoutConstraints() { screen.setUniformScale(1.5); }

    TestHost host{{.width = 1200, .height = 900}};
    Stage& stage = host.stage();
    Container& screen = host.root().place("screen", make<Container>(), {300, 0});
    Shape& control = screen.place("control", box(20, 10), {360, 500});
};

TEST_F(LayoutConstraints, PlaceAPointOfTheTargetAgainstAPointOfTheAnchor)
{
    // The first factor picks the point of the target, the second that of the anchor, and the
    // offset counts in the screen's units. Right edge: 600 - 40 = 560. Centres: 200 - 20 / 2 =
    // 190. Lower edges: 600 - 5 - 10 = 585. The other axis stays as it was.
    const struct {
        Ref<ILayoutConstraint> constraint;
        Point position;
    } cases[] = {
        {make<XPositionConstraint>(control, stage), {-200, 500}},
        {make<XPositionConstraint>(control, stage, 0, 1, 360 - 400), {560, 500}},
        {make<XPositionConstraint>(control, stage, 0.5, 0.5), {190, 500}},
        {make<YPositionConstraint>(control, stage), {360, 0}},
        {make<YPositionConstraint>(control, stage, 1, 1, -5), {360, 585}},
    };
    for (const auto& [constraint, position] : cases) {
        // Every case starts from the same place, otherwise the axis a constraint leaves alone
        // would show the previous result.
        control.setPosition({360, 500});
        constraint->update();
        EXPECT_TRUE(isNear(control.position(), position));
    }
}

TEST_F(LayoutConstraints, SizeTheTargetUnlessASideWouldBeNegative)
{
    // Inside the screen the stage is 800 by 600. The width would be 800 - 900 = -100 and is left
    // at 20, while the height becomes 600 - 100 = 500; each side is decided separately.
    make<SizeConstraint>(control, stage, -900, -100)->update();
    EXPECT_TRUE(isNear(Point{control.width(), control.height()}, {20, 500}));

    ListView& list = screen.place("list", make<ListView>());
    // A multiline list keeps the size it is given, and it takes that size without being scaled.
    list.setMultiline(true);
    make<SizeConstraint>(list, stage)->update();
    EXPECT_TRUE(isNear(list.getSize(), {800, 600}));
    EXPECT_EQ(list.scaleX(), 1);
}

TEST_F(LayoutConstraints, KeepThePresentOffsetsAndRunInTheirOrder)
{
    LayoutManager manager;
    // The size must come first, because the x constraint holds the right edge and the y constraint
    // the centre, and both need the new size.
    manager.add(SizeConstraint::fromCurrentOffset(control, stage));
    manager.add(XPositionConstraint::fromCurrentOffset(control, stage, 1, 1));
    manager.add(YPositionConstraint::fromCurrentOffset(control, stage, 0.5, 0));
    manager.update();
    EXPECT_TRUE(isNear(control.getBounds(screen), {360, 500, 20, 10}));

    // The stage now reaches to (700, 620) inside the screen. The size grows by 100 and 20 to 120
    // by 30, the right edge moves from 380 to 480, so x stays 360, and the centre stays at 505, so
    // y is 505 - 15 = 490.
    host.resize(1350, 930);
    manager.update();
    EXPECT_TRUE(isNear(control.getBounds(screen), {360, 490, 120, 30}));
}

TEST_F(LayoutConstraints, AreHeldOnceAndRemovedByTargetOrAnchor)
{
    Shape& other = screen.place("other", box(5, 5));
    const Ref<ILayoutConstraint> unrelated = make<XPositionConstraint>(other, stage);
    LayoutManager manager;
    manager.add(unrelated);
    manager.add(make<XPositionConstraint>(control, stage));
    // Here control is the anchor, above it is the target; removeByObject has to find both.
    manager.add(make<SizeConstraint>(other, control));
    manager.add(unrelated);

    manager.removeByObject(control);
    // Equality with a single entry also shows that adding the same constraint twice kept it once.
    EXPECT_EQ(manager.constraints(), std::vector{unrelated});
    manager.remove(*unrelated);
    EXPECT_TRUE(manager.constraints().empty());
}

TEST_F(LayoutConstraints, RestOnceTheTargetOrTheAnchorIsGone)
{
    Shape& other = screen.place("other", box(5, 5), {7, 7});
    LayoutManager manager;
    manager.add(make<XPositionConstraint>(control, stage));
    manager.add(make<XPositionConstraint>(other, control));
    // The first constraint loses its target and the second its anchor, and neither may act.
    control.removeFromParent();

    manager.update();
    EXPECT_EQ(other.x(), 7);
}

} // namespace
