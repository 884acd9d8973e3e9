/*
 * Drives the level button, the progress bar and the volume slider on a test stage and checks what
 * they show. Each test places one control through show, changes it by its setters or by simulated
 * mouse input, and runs frames where drawing or easing needs them. Expected positions are derived
 * from the controls' own bounds, so they don't depend on the artwork's measurements.
 */
#include "platform/object/Numbers.h"
#include "platform/text/TextField.h"
#include "quorvel/ui/LevelButton.h"
#include "quorvel/ui/LevelProgressBar.h"
#include "quorvel/ui/VolumeSlider.h"
#include "support/EventRecorder.h"
#include "support/TestHost.h"
#include "support/Testing.h"

using namespace quorvel;

namespace {

class GameControls : public testing::Test {
protected:
    // The control is placed away from the origin, so mixing up local and stage coordinates makes a
    // test fail.
    template <class Control>
    Control& show()
    {
        return host.root().place("control", make<Control>(), {20, 20});
    }

    std::uint32_t colorAt(Point point) const { return host.colorAt(floorToInteger(point.x), floorToInteger(point.y)); }

    TestHost host;
};

} // namespace

TEST_F(GameControls, ALevelButtonFitsTheSilhouetteIntoEveryLookAndShowsACountAboveZero)
{
    auto& button = show<LevelButton>();
    const Rectangle area = dynamic_cast<Container&>(*button.upState).child("shapeContainer").getBounds();
    button.setLevelShape(std::vector<Point>{{100, 50}, {500, 50}, {500, 150}, {100, 150}}, 0xCC0000);
    // The silhouette is 400 by 100, four times as wide as high. It therefore fills the area's
    // width, takes a quarter of that as its height, and is centred vertically, an eighth of the
    // width above and below the middle.
    const Rectangle fitted{area.x, area.center().y - area.width / 8, area.width, area.width / 4};

    for (const int count : {0, 7}) {
        button.setSliceCount(count);
        for (const auto& state : {button.upState, button.overState, button.downState, button.disabledState}) {
            const auto& look = dynamic_cast<Container&>(*state);
            EXPECT_TRUE(isNear(look.child("shapeContainer").getBounds(), fitted));
            EXPECT_EQ(look.child("sliceCountBackgroundContainer").visible(), count > 0);
            EXPECT_EQ(look.child("sliceCountTextField").visible(), count > 0);
            // The text is updated for 0 too, although it is hidden then.
            EXPECT_EQ(look.child<TextField>("sliceCountTextField").text(), std::to_string(count));
        }
    }
    host.runFrames();
    // The colour passed with the shape belongs to the ground: the silhouette in the middle is
    // black, and the colour shows above it at the area's top edge.
    EXPECT_EQ(colorAt(button.localToGlobal(area.center())), 0x000000U);
    EXPECT_EQ(colorAt(button.localToGlobal({area.center().x, area.top()})), 0xCC0000U);
}

TEST_F(GameControls, TheProgressBarShowsItsFirstValueAtOnceAndEasesToLaterOnes)
{
    auto& bar = show<LevelProgressBar>();
    bar.progressEasing = 0.5;
    bar.setProgress(0.9);
    EXPECT_EQ(bar.bar.scaleX(), 0.9);

    bar.setProgress(0.5);
    // Each frame covers half of the remaining distance: 0.9 goes to 0.7 and then to 0.6.
    host.runFrames(2);
    EXPECT_NEAR(bar.bar.scaleX(), 0.6, 1e-9);
    bar.setProgress(0);
    host.runFrames();
    EXPECT_NEAR(bar.bar.scaleX(), 0.3, 1e-9);
    host.runFrames(10);
    // Halving alone would never reach 0, so the bar must jump to its target once it is close. Only
    // then can it stop listening for frames.
    EXPECT_EQ(bar.bar.scaleX(), 0);
    EXPECT_FALSE(bar.hasEventListener(Event::ENTER_FRAME));

    // Easing has to start again after it has stopped, and a bar standing at 0 must not be taken
    // for one without a first value.
    bar.setProgress(1);
    host.runFrames();
    EXPECT_EQ(bar.bar.scaleX(), 0.5);
}

TEST_F(GameControls, TheGoalMarkerStandsWhereTheBarWillEndAtTheGoal)
{
    auto& bar = show<LevelProgressBar>();
    bar.setUniformScale(0.5);
    bar.setGoal(0);
    EXPECT_FALSE(bar.goalMarker.visible());
    bar.setGoal(0.25);
    // The first value shows at once, so the bar's end can be compared without running frames. Both
    // sides are measured in the control's own coordinates, which the scale of 0.5 must not
    // disturb.
    bar.setProgress(0.25);
    EXPECT_TRUE(bar.goalMarker.visible());
    EXPECT_NEAR(bar.goalMarker.x(), bar.bar.getBounds(bar).right(), 1e-9);
}

TEST_F(GameControls, TheVolumeSliderFollowsADragWithinItsEndsAndReportsTheRelease)
{
    auto& slider = show<VolumeSlider>();
    slider.setControlEnabled(true);
    const EventRecorder changes(slider, Event::CHANGE);
    const Rectangle track = slider.bar.getBounds(host.stage());
    const auto at = [&](double share) { return Point{track.x + track.width * share, track.center().y}; };

    host.mouseMove(at(0.25));
    host.mouseDown(at(0.25));
    EXPECT_NEAR(slider.value(), 0.25, 1e-9);
    // Beyond the ends the value is limited to 0 and 1, while the drag goes on and the slider keeps
    // its "over" look.
    for (const auto& [share, value] : {std::pair{-0.05, 0.0}, {0.5, 0.5}, {1.5, 1.0}}) {
        host.mouseMove(at(share));
        EXPECT_NEAR(slider.value(), value, 1e-9);
        EXPECT_EQ(slider.currentFrameLabel(), "over");
    }
    EXPECT_EQ(changes.count(), 0);
    host.mouseUp(at(1.5));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(slider.currentFrameLabel(), "up");

    host.mouseMove(at(0.5));
    host.mouseDown(at(0.75));
    // Leaving the stage ends the drag and reports it as a release would. The later move and
    // release at 0.1 must neither report again nor change the value, which is still 0.75 at the
    // end.
    host.mouseLeave();
    host.mouseMove(at(0.1));
    host.mouseUp(at(0.1));
    EXPECT_EQ(changes.count(), 2);

    slider.setControlEnabled(false);
    host.click(at(0.5));
    EXPECT_NEAR(slider.value(), 0.75, 1e-9);
    EXPECT_EQ(slider.currentFrameLabel(), "disabled");
}
