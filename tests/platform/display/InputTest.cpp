/*
 * Sends mouse, finger and key input through a TestHost and checks which object receives which
 * events, and in what order. The fixture puts a white 100 by 100 button at the root's corner and
 * records its pointer events, so a test can compare a whole sequence of event names. Such a
 * comparison also shows which events were not sent.
 */
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/StateButton.h"
#include "platform/events/FocusEvent.h"
#include "platform/events/KeyboardEvent.h"
#include "support/EventRecorder.h"
#include "support/TestHost.h"
#include "support/Testing.h"

using namespace platform;

namespace {

using Names = std::vector<std::string>;

template <class T = Sprite>
Ref<T> box(std::uint32_t color = 0xFFFFFF, double size = 100)
{
    auto object = make<T>();
    object->graphics().beginFill(color);
    object->graphics().drawRect({0, 0, size, size});
    return object;
}

class Input : public testing::Test {
protected:
    Input()
    {
        for (const auto type : {PointerEvent::DOWN, PointerEvent::MOVE, PointerEvent::UP, PointerEvent::CLICK,
                                PointerEvent::ROLL_OVER, PointerEvent::ROLL_OUT})
            heard.listenTo(button, type);
    }

    InteractiveObject* targetAt(Point position) { return host.stage().pointerTargetAt(position); }

    // The order matters: the button is placed in the host's root, and the constructor needs both
    // the button and the recorder.
    TestHost host;
    Sprite& button = host.root().place("button", box());
    EventRecorder<PointerEvent> heard;
};

TEST_F(Input, GoesToTheTopmostVisibleObjectThatTakesIt)
{
    auto& cover = host.root().place("cover", box());
    auto& inner = cover.place("inner", box());
    host.root().place("drawing", box<Shape>());
    // The drawing lies on top but is a Shape, which takes no input, so the object below it is
    // found.
    EXPECT_EQ(targetAt({50, 50}), &inner);

    cover.setPointerChildren(false);
    EXPECT_EQ(targetAt({50, 50}), &cover);
    cover.setPointerEnabled(false);
    EXPECT_EQ(targetAt({50, 50}), &button);
    button.setVisible(false);
    // No child takes the input any more, but the root still has something drawn there. At 150
    // nothing is drawn, which leaves the stage.
    EXPECT_EQ(targetAt({50, 50}), &host.root());
    EXPECT_EQ(targetAt({150, 50}), &host.stage());
}

TEST_F(Input, CountsAHiddenHitAreaInPlaceOfTheDrawing)
{
    auto& area = button.place("area", box(), {200, 0});
    area.setVisible(false);
    button.setHitArea(&area);

    // The area spans 200 to 300, and the button's own drawing at 50 no longer counts.
    EXPECT_EQ(targetAt({250, 50}), &button);
    EXPECT_NE(targetAt({50, 50}), &button);
}

TEST_F(Input, ClicksOnlyWhenPressAndReleaseMeetTheSameObject)
{
    host.mouseDown({50, 50});
    // The first press ends outside the button and the second starts outside, so neither makes a
    // click.
    host.mouseUp({150, 50});
    host.mouseDown({150, 50});
    host.mouseUp({50, 50});
    host.click({50, 50});

    EXPECT_EQ(heard.types(), (Names{"rollOver", "pointerDown", "rollOut", "rollOver", "pointerUp", "pointerMove",
                                    "pointerDown", "pointerUp", "click"}));
    // The second rollOver, which comes with the button still held from outside.
    EXPECT_TRUE(heard.events[3].buttonDown);
    EXPECT_EQ(host.stage().focus(), nullptr);
}

TEST_F(Input, FollowsTheFirstFingerAloneAndRollsOutWhenItLifts)
{
    host.touchDown({10, 10}, 7);
    host.touchDown({20, 20}, 8);
    host.touchMove({30, 30}, 8);
    host.mouseMove({30, 30});
    // The first finger's lift makes the click and, as a finger cannot hover, the rollOut. The
    // second finger is not taken up in its place, although it is still down.
    host.touchUp({10, 10}, 7);
    host.touchMove({40, 40}, 8);
    host.touchUp({40, 40}, 8);

    EXPECT_EQ(heard.types(), (Names{"rollOver", "pointerDown", "pointerUp", "click", "rollOut"}));
}

TEST_F(Input, EndsAPressWithoutAClickWhenTheFocusIsLost)
{
    // The release goes to the stage instead of the button, so listeners there learn that the press
    // is over while the button gets no pointerUp.
    EventRecorder releases(host.stage(), PointerEvent::UP);
    host.touchDown({10, 10}, 7);
    host.loseFocus();
    EXPECT_EQ(releases.count(), 1);

    host.tap({10, 10});
    EXPECT_EQ(heard.types(), (Names{"rollOver", "pointerDown", "rollOut", "rollOver", "pointerDown", "pointerUp",
                                    "click", "rollOut"}));
}

TEST_F(Input, ShowsTheLooksOfAStateButtonAndNoticesWhatMovesUnderTheMouse)
{
    // Three looks of 100 by 100 in the colors 1 to 3, then a smaller area of 50 by 50 that alone
    // decides whether the mouse is over the button.
    auto& states = host.root().place("states", make<StateButton>(box(1), box(2), box(3), box(4, 50)), {200, 0});
    const auto look = [&] {
        host.runFrames();
        return host.colorAt(290, 90);
    };

    // Inside the look but outside the smaller area, so the button stays as it was.
    host.mouseMove({290, 90});
    EXPECT_EQ(look(), 1U);
    host.mouseMove({210, 10});
    EXPECT_EQ(look(), 2U);
    EXPECT_EQ(host.pointerLook(), PointerLook::HAND);
    host.mouseDown({210, 10});
    EXPECT_EQ(look(), 3U);
    host.mouseUp({210, 10});
    // The button's area now starts at 220, while the mouse rests at 210. The next frame notices
    // this without any mouse event.
    states.setX(220);
    EXPECT_EQ(look(), 1U);
    EXPECT_EQ(host.pointerLook(), PointerLook::ARROW);
}

TEST_F(Input, MovesTheFocusAlongTheTabOrderAndSendsKeysThere)
{
    auto& first = host.root().place("first", box());
    auto& hidden = host.root().place("hidden", box());
    first.setTabIndex(0);
    hidden.setTabIndex(1);
    // An invisible object keeps its tab index but is passed over.
    hidden.setVisible(false);
    button.setTabIndex(2);
    EventRecorder focus(button, FocusEvent::FOCUS_IN);
    focus.listenTo(button, FocusEvent::FOCUS_OUT);
    EventRecorder keys(host.stage(), KeyboardEvent::KEY_UP);

    host.pressKey(KeyCode::TAB);
    host.pressKey(KeyCode::TAB);
    host.pressKey(KeyCode::TAB);

    // The focus moves when the key goes down, so the release already goes to the newly focused
    // object. The third press wraps round to the first.
    EXPECT_EQ(keys.events[0].target(), &first);
    EXPECT_EQ(keys.events[1].target(), &button);
    EXPECT_EQ(host.stage().focus(), &first);
    EXPECT_EQ(focus.types(), (Names{"focusIn", "focusOut"}));
}

} // namespace
