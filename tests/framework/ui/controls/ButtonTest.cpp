/*
 * Drives a button and a check box with simulated mouse, touch and focus input and checks which
 * look is visible after each step. The fixture places one control on the root under a fixed name,
 * and the layout functions fill it with equally large boxes named after the looks. Because the
 * steps of a list run on the same host, pointer position, pressed state and focus carry over from
 * one step to the next, so their order matters.
 */
#include "framework/ui/controls/CheckBox.h"
#include "platform/events/PointerEvent.h"
#include "support/Box.h"
#include "support/EventRecorder.h"
#include "support/TestHost.h"
#include "support/Testing.h"

using namespace framework;

namespace {

// The button stands at (100, 100) and is 80 by 40, so this point is its centre, (40, 20) in its
// own coordinates, while the next one is (90, 50) and misses it.
constexpr Point INSIDE{140, 120};
constexpr Point OUTSIDE{190, 150};

void upOnly(Clip& clip)
{
    clip.place("upState", box(80, 40));
}

void allLooks(Clip& clip)
{
    for (const char* name : {"upState", "overState", "downState", "disabledState"})
        clip.place(name, box(80, 40));
}

// There is no checked variant of the disabled look, which decides what a disabled, checked box
// shows.
void checkBoxLooks(Clip& clip)
{
    allLooks(clip);
    for (const char* name : {"upCheckedState", "overCheckedState", "downCheckedState"})
        clip.place(name, box(80, 40));
}

class ButtonLooks : public testing::Test {
protected:
    // One input, where it happens and the look expected right after it. The input is a member
    // pointer, so mouse moves, presses and taps fit into the same table.
    struct Step {
        void (TestHost::*input)(Point);
        Point position;
        std::string look;
    };

    template <class T = Button>
    T& show(Clip::Layout layout)
    {
        // The name is how look() finds the control again, so an earlier button has to be removed
        // before a second one is shown.
        return host.root().place("button", make<T>(layout), {100, 100});
    }

    /// The names of the visible children, of which there must be one.
    std::string look() const
    {
        // Names are joined without a separator: two visible looks give a string that equals no
        // expected name, and none gives an empty one.
        std::string names;
        for (const Ref<DisplayObject>& child : host.root().child<Button>("button").children())
            names += child->visible() ? child->name() : "";
        return names;
    }

    void expectLooks(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            (host.*step.input)(step.position);
            EXPECT_EQ(look(), step.look) << "step " << &step - steps.data();
        }
    }

    TestHost host;
};

TEST_F(ButtonLooks, FollowTheMouse)
{
    Button& button = show(&allLooks);
    // A press that began on the button keeps the down look outside it until the release. A press
    // that began elsewhere shows no over look, even when the pointer moves onto the button.
    expectLooks({{&TestHost::mouseMove, OUTSIDE, "upState"},
                 {&TestHost::mouseMove, INSIDE, "overState"},
                 {&TestHost::mouseDown, INSIDE, "downState"},
                 {&TestHost::mouseMove, OUTSIDE, "downState"},
                 {&TestHost::mouseUp, OUTSIDE, "upState"},
                 {&TestHost::mouseDown, OUTSIDE, "upState"},
                 {&TestHost::mouseMove, INSIDE, "upState"},
                 {&TestHost::mouseUp, OUTSIDE, "upState"}});

    // With this flag the down look is given up while the pointer is outside and comes back when it
    // returns with the mouse still pressed.
    button.upOnMouseOut = true;
    expectLooks({{&TestHost::mouseDown, INSIDE, "downState"},
                 {&TestHost::mouseMove, OUTSIDE, "upState"},
                 {&TestHost::mouseMove, INSIDE, "downState"},
                 {&TestHost::mouseUp, INSIDE, "overState"}});
    EXPECT_EQ(host.pointerLook(), PointerLook::HAND);
}

TEST_F(ButtonLooks, NeverStickAfterAFingerLiftsOrThePressIsCutShort)
{
    Button& button = show(&allLooks);
    EventRecorder clicks(button, PointerEvent::CLICK);
    host.touchDown(INSIDE);
    EXPECT_EQ(look(), "downState");
    host.touchUp(INSIDE);
    // After a lifted finger no over look may remain, unlike after a mouse release; the look is
    // checked after two more frames.
    host.runFrames(2);
    EXPECT_EQ(look(), "upState");

    host.swipe(INSIDE, OUTSIDE);
    host.swipe(OUTSIDE, INSIDE);
    EXPECT_EQ(look(), "upState");

    host.touchDown(INSIDE);
    host.loseFocus();
    EXPECT_EQ(look(), "upState");
    // Only the first touch was a click. Neither the two swipes across the edge nor the press cut
    // short by the lost focus adds one.
    EXPECT_EQ(clicks.count(), 1);

    host.gainFocus();
    host.touchDown(INSIDE);
    // Adding the pressed button to its parent again ends the press, and the stage must not keep a
    // listener waiting for the release.
    host.root().addChild(refTo(button));
    EXPECT_EQ(look(), "upState");
    EXPECT_FALSE(host.stage().hasEventListener(PointerEvent::UP));
}

TEST_F(ButtonLooks, PutDisabledBeforeFocusedBeforePressed)
{
    Button& button = show(&allLooks);
    host.stage().setFocus(&button);
    // Focus shows the over look and hides the pressed one, even while the mouse is down.
    expectLooks({{&TestHost::mouseDown, INSIDE, "overState"}, {&TestHost::mouseUp, OUTSIDE, "overState"}});

    EventRecorder clicks(button, PointerEvent::CLICK);
    button.setEnabled(false);
    expectLooks({{&TestHost::click, INSIDE, "disabledState"}, {&TestHost::mouseMove, OUTSIDE, "disabledState"}});
    EXPECT_EQ(clicks.count(), 0);

    button.setEnabled(true);
    // The focus outlasted the disabled phase, so the over look returns although the pointer is
    // outside.
    EXPECT_EQ(look(), "overState");
    host.stage().setFocus(nullptr);
    EXPECT_EQ(look(), "upState");
}

TEST_F(ButtonLooks, FallBackToTheUpLook)
{
    Button& button = show(&upOnly);
    expectLooks({{&TestHost::mouseMove, INSIDE, "upState"}, {&TestHost::mouseDown, INSIDE, "upState"}});
    button.setEnabled(false);
    EXPECT_EQ(look(), "upState");
}

TEST_F(ButtonLooks, SizeTheHitAreaUnlessItIsAuthored)
{
    Button& button = show(&allLooks);
    EXPECT_TRUE(isNear(button.hitArea()->getBounds(button), {0, 0, 80, 40}));
    button.setEnabled(false);
    button.upState->setUniformScale(2);
    // The hit area follows the up look, 80 by 40 doubled, even though that look is hidden behind
    // the disabled one at this moment.
    button.resize();
    EXPECT_TRUE(isNear(button.hitArea()->getBounds(button), {0, 0, 160, 80}));
    EXPECT_EQ(look(), "disabledState");
    button.removeFromParent();

    show([](Clip& clip) {
        allLooks(clip);
        // This area covers (85, 45) to (95, 55) in the button, so the two points swap their roles:
        // OUTSIDE now hits and INSIDE misses.
        clip.place("hitAreaBoundingBox", box({85, 45, 10, 10}));
    });
    expectLooks({{&TestHost::mouseMove, INSIDE, "upState"}, {&TestHost::mouseMove, OUTSIDE, "overState"}});
}

TEST_F(ButtonLooks, OfACheckBoxFollowItsValueWhichOnlyAClickAnnounces)
{
    auto& checkBox = show<CheckBox>(&checkBoxLooks);
    std::vector<bool> announced;
    // The value is read inside the handler, so it must already have changed when the event
    // arrives.
    EventRecorder changes(checkBox, Event::CHANGE, [&](Event&) { announced.push_back(checkBox.checked()); });
    expectLooks({{&TestHost::tap, INSIDE, "upCheckedState"},
                 {&TestHost::mouseMove, INSIDE, "overCheckedState"},
                 {&TestHost::mouseDown, INSIDE, "downCheckedState"},
                 {&TestHost::mouseUp, INSIDE, "overState"},
                 {&TestHost::mouseMove, OUTSIDE, "upState"}});

    checkBox.setChecked(true);
    host.stage().setFocus(&checkBox);
    // Unlike a plain button, a checked box keeps its up look when it has the focus. It also keeps
    // it when disabled.
    EXPECT_EQ(look(), "upCheckedState");
    checkBox.setEnabled(false);
    EXPECT_EQ(look(), "upCheckedState");
    // Only the tap and the mouse click were announced; setChecked(true) stayed silent.
    EXPECT_EQ(announced, (std::vector{true, false}));
}

} // namespace
