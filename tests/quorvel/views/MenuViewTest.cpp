/*
 * Checks how a menu screen fits the stage, takes its texts and styles from the configuration, and
 * runs tweens. Screen is a small MenuView whose controls are tied to the stage's edges. The
 * fixture starts the services with global texts and styles before any test calls initialize, which
 * applies them and lays the screen out. After that the tests resize the host or run frames and
 * read the controls again.
 */
#include "quorvel/views/MenuView.h"

#include "framework/resources/ObjectTextResourceProvider.h"
#include "framework/ui/tweens/AlphaTween.h"
#include "framework/ui/tweens/GraphicTweenManager.h"
#include "platform/text/TextField.h"
#include "support/Box.h"
#include "support/TestHost.h"
#include "support/Testing.h"
#include "support/framework/Services.h"

using namespace quorvel;

namespace {

void layOutScreen(Clip& clip)
{
    clip.place("background", box(400, 600));
    clip.place("left", box(10, 10), {20, 560});
    clip.place("right", box(10, 10), {360, 30});
    clip.place("title", make<TextField>(TextFormat{}, "authored"));
}

class Screen : public MenuView {
public:
    Screen() : MenuView(&layOutScreen) {}

    bool centred = false;

protected:
    // The base class goes first, and the controls are then tied to their edges. The left control
    // is tied to two, so both of its coordinates follow the stage.
    void initLayout() override
    {
        MenuView::initLayout();
        coverStage(child("background"));
        keepAtLeftEdge(child("left"));
        keepAtBottomEdge(child("left"));
        keepAtRightEdge(child("right"));
    }

    // Centring uses the screen's scaled height, so it must follow the base call. The edges are
    // measured after it, since moving the screen shifts them in its own coordinates.
    void setScale(double scale) override
    {
        MenuView::setScale(scale);
        if (centred)
            centerVertically();
    }
};

// The kind is the name of the second field, so the same helper builds entries for "resources" and
// for "styles".
Record entry(const Value& target, const char* kind, const Record& fields)
{
    return {{"target", target}, {kind, fields}};
}

class MenuViews : public testing::Test {
protected:
    MenuViews()
    {
        const Record texts{{"type", classOf<ObjectTextResourceProvider>()},
                           {"resources", Record{{"en", Record{{"hello", "Hello"}, {"bye", "Goodbye"}}}}}};
        // The global entries give the title its text and every control an alpha of 0.5, which a
        // screen's own entries can override.
        startServices(
            host, {{"resources", Record{{"providers", Record{{"text", texts}}},
                                        {"globalResources", Array{entry("title", "resources", {{"text", "hello"}})}}}},
                   {"style", Record{{"globalStyles", Array{entry("*", "styles", {{"alpha", 0.5}})}}}}});
    }

    // The design is 400 by 600, the same size as the background. At 4 frames a second, two frames
    // make half a second.
    TestHost host{{.descriptor = {.designWidth = 400, .designHeight = 600, .frameRate = 4}}};
    Screen& screen = host.root().place("screen", make<Screen>());
};

TEST_F(MenuViews, FitEveryStageAndKeepTheirControlsAtItsEdges)
{
    // The scale is the smaller of the two ratios to the design size, and the positions are in the
    // screen's own coordinates. At 1200 by 900 it is min(3, 1.5) = 1.5, which leaves 600 pixels of
    // width, 300 on each side. That is 200 units, so the left control goes from 20 to -180 and the
    // right one from 360 to 560.
    const struct {
        int width;
        int height;
        bool centred;
        double scale;
        Point position;
        Point left;
        Point right;
    } cases[] = {
        {400, 600, false, 1, {0, 0}, {20, 560}, {360, 30}},
        {1200, 900, false, 1.5, {300, 0}, {-180, 560}, {560, 30}},
        {600, 1200, false, 1.5, {0, 0}, {20, 760}, {360, 30}},
        {200, 400, true, 0.5, {0, 50}, {20, 660}, {360, 30}},
    };
    screen.initialize();
    // The host starts with a window 480 wide, and 480 / 400 is the smaller ratio.
    EXPECT_EQ(screen.scaleX(), 1.2);
    for (const auto& [width, height, centred, scale, position, left, right] : cases) {
        screen.centred = centred;
        host.resize(width, height);
        EXPECT_EQ(screen.scaleY(), scale);
        EXPECT_TRUE(isNear(screen.position(), position));
        EXPECT_TRUE(isNear(screen.child("left").position(), left));
        EXPECT_TRUE(isNear(screen.child("right").position(), right));
        EXPECT_TRUE(
            isNear(screen.child("background").getBounds(host.stage()), PixelRect{0, 0, width, height}.toRectangle()));
    }
}

TEST_F(MenuViews, ApplyTheirOwnTextsAndStylesOverTheGlobalOnesAndToAddedControlsToo)
{
    const auto label = [](const char* name) {
        return Record{{"type", classOf<TextField>()}, {"name", name}, {"text", "unset"}};
    };
    screen.configure(
        Record{{"controls", Array{label("extra"), label("unknown")}},
               {"resources", Array{entry(Array{"extra"}, "resources", {{"text", "hello"}, {"name", "bye"}}),
                                   entry("unknown", "resources", {{"text", "missing"}}),
                                   entry("nobody", "resources", {{"text", "bye"}})}},
               {"styles", Array{entry("title", "styles", {{"alpha", 0.25}})}}});
    screen.initialize();

    auto& title = screen.child<TextField>("title");
    auto& extra = screen.child<TextField>("Goodbye");
    EXPECT_EQ(title.text(), "Hello");
    EXPECT_EQ(extra.text(), "Hello");
    // A text that can't be found empties the field instead of leaving "unset".
    EXPECT_EQ(screen.child<TextField>("unknown").text(), "");
    EXPECT_EQ(extra.alpha(), 0.5);

    title.setAlpha(1);
    extra.setAlpha(1);
    // Given one control, only that one is styled again, and its own style still wins over the
    // global one.
    screen.applyStyles(&title);
    EXPECT_EQ(title.alpha(), 0.25);
    EXPECT_EQ(extra.alpha(), 1);
}

TEST_F(MenuViews, RunTweensAndFollowTheStageUntilTheyAreDeinitialised)
{
    screen.initialize();
    screen.tweenManager->add(make<AlphaTween>(screen));
    host.runFrames(2);
    EXPECT_EQ(screen.alpha(), 0.75);

    // Both the tween and the resizing have to stop here: a stage of 800 by 1200 would otherwise
    // set the scale to 2.
    screen.deinitialize();
    host.resize(800, 1200);
    host.runFrames();
    EXPECT_EQ(screen.alpha(), 0.75);
    EXPECT_EQ(screen.scaleX(), 1.2);
}

} // namespace
