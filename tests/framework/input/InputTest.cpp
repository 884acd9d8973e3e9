/*
 * Sends simulated keys, pointer and focus changes through a test host and checks which actions a
 * menu input model announces. The fixture starts the services with key bindings, fetches the
 * model, records its events and starts monitoring; takeActions then returns and clears what was
 * recorded. Actions bound to a key's release fire once, while those bound to its press stay active
 * until they end. InputManager separately tracks which keys and whether the mouse button are down,
 * and some tests compare the two views.
 */
#include "framework/input/InputManager.h"
#include "framework/input/Key.h"
#include "framework/input/MenuActions.h"
#include "framework/input/MenuInputModel.h"
#include "framework/mvc/ModelFactory.h"
#include "platform/display/Sprite.h"
#include "support/EventRecorder.h"
#include "support/Testing.h"
#include "support/framework/Services.h"

#include <gmock/gmock.h>

using namespace framework;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int RUN = 20;
constexpr int WAKE = 21;

Record binding(int action, const Array& keys)
{
    return {{"action", action}, {"keys", keys}};
}

class Input : public testing::Test {
protected:
    Input()
    {
        // DOWN has two menu actions, and RUN has two keys, so the tests can tell actions from
        // keys. WAKE is announced when focus returns and DEACTIVATE when it is lost.
        const Record entry{{"type", classOf<MenuInputModel>()},
                           {"keyUpActions", Array{binding(MenuActions::PAUSE, {Key::ESCAPE, Key::P}),
                                                  binding(MenuActions::CLOSE, {Key::ESCAPE}),
                                                  binding(MenuActions::SELECT_NEXT, {Key::DOWN}),
                                                  binding(MenuActions::EXECUTE, {Key::ENTER, Key::DOWN})}},
                           {"keyDownActions", Array{binding(RUN, {Key::A, Key::BACKSLASH})}},
                           {"activateAction", WAKE},
                           {"deactivateAction", MenuActions::DEACTIVATE}};
        startServices(host, {{"models", Array{entry}}});
        model = ModelFactory::getModel<MenuInputModel>();
        // Both event types go into one recorder, which preserves their order relative to each
        // other.
        heard.listenTo(*model, InputEvent::ACTION);
        heard.listenTo(*model, InputEvent::ACTION_ENDED);
        model->startMonitoring(host.root());
    }

    /// What was heard since the last call; an action that ended is negative.
    std::vector<int> takeActions()
    {
        std::vector<int> actions;
        // The sign can tell a start from an end only for action numbers other than 0.
        for (const InputEvent& event : heard.events)
            actions.push_back(event.type() == InputEvent::ACTION.name ? event.action : -event.action);
        heard.events.clear();
        return actions;
    }

    Sprite& addControl()
    {
        auto& control = host.root().place("control", make<Sprite>());
        // The filled rectangle gives the control an area for the pointer to hit, from 0,0 to
        // 50,50.
        control.graphics().beginFill(0xFFFFFF);
        control.graphics().drawRect({0, 0, 50, 50});
        return control;
    }

    TestHost host;
    MenuInputModel* model;
    EventRecorder<InputEvent> heard;
};

} // namespace

TEST_F(Input, FiresEachMenuActionOfAKeyOnceWhenItIsReleased)
{
    host.keyDown(Key::ESCAPE);
    EXPECT_THAT(takeActions(), IsEmpty());

    host.keyUp(Key::ESCAPE);
    host.pressKey(Key::DOWN);
    host.pressKey(Key::Z);
    // ESCAPE is bound to both PAUSE and CLOSE but yields one action here, whereas DOWN yields both
    // of its own in the order of the bindings. Z has no binding and adds nothing.
    EXPECT_THAT(takeActions(), ElementsAre(MenuActions::PAUSE, MenuActions::SELECT_NEXT, MenuActions::EXECUTE));
}

TEST_F(Input, HoldsAnActionUntilItsLastKeyIsReleasedAndDropsRepeats)
{
    host.keyDown(Key::A);
    host.keyDown(Key::A);
    host.keyDown(Key::BACKSLASH);
    host.keyUp(Key::A);
    // The second press of A is dropped as a repeat, while BACKSLASH announces RUN again. Releasing
    // A ends nothing because BACKSLASH is still down.
    EXPECT_THAT(takeActions(), ElementsAre(RUN, RUN));

    model->clearActiveActions();
    EXPECT_THAT(takeActions(), ElementsAre(-RUN));
    // Clearing announces the end, but the action still counts as active while BACKSLASH is held.
    // Its release therefore announces the end a second time, and the extra release after it is
    // ignored.
    EXPECT_TRUE(model->actionIsActive(RUN));

    host.keyUp(Key::BACKSLASH);
    host.keyUp(Key::BACKSLASH);
    EXPECT_THAT(takeActions(), ElementsAre(-RUN));
    EXPECT_FALSE(model->actionIsActive(RUN));
}

TEST_F(Input, IsDeafWhileNotMonitoringAndThenTakesOverHeldKeysSilently)
{
    model->stopMonitoring();
    host.loseFocus();
    host.gainFocus();
    host.pressKey(Key::P);
    host.keyDown(Key::A);
    EXPECT_FALSE(model->actionIsActive(RUN));

    model->startMonitoring(host.root());
    // Starting twice must not register twice, or the release below would be heard more than once.
    model->startMonitoring(host.root());
    EXPECT_TRUE(model->actionIsActive(RUN));
    host.keyUp(Key::A);
    // No RUN comes before the end: the held A made the action active without an event.
    EXPECT_THAT(takeActions(), ElementsAre(-RUN));
}

TEST_F(Input, ReleasesHeldKeysBeforeItAnnouncesTheLossOfFocus)
{
    host.keyDown(Key::P);
    host.keyDown(Key::DOWN);
    host.mouseDown({5, 5});
    host.loseFocus();
    EXPECT_FALSE(InputManager::keyIsDown(Key::P));
    EXPECT_FALSE(InputManager::mouseIsDown);

    host.gainFocus();
    // Losing focus counts as releasing the held keys, so their menu actions fire before
    // DEACTIVATE. DOWN's actions come ahead of P's although P was pressed first, so a caller
    // cannot rely on the order of pressing. WAKE follows only once focus is back.
    EXPECT_THAT(takeActions(), ElementsAre(MenuActions::SELECT_NEXT, MenuActions::EXECUTE, MenuActions::PAUSE,
                                           MenuActions::DEACTIVATE, WAKE));
}

TEST_F(Input, ForgetsAKeyWhoseReleaseAControlKeepsToItself)
{
    Sprite& control = addControl();
    // Stopping the event at the focused control keeps it from the model, so PAUSE is never
    // announced, yet InputManager must still notice the release. Otherwise P would stay down for
    // good.
    const EventRecorder releases(control, KeyboardEvent::KEY_UP, [](Event& event) { event.stopPropagation(); });
    host.stage().setFocus(&control);

    host.keyDown(Key::P);
    EXPECT_TRUE(InputManager::keyIsDown(Key::P));
    host.keyUp(Key::P);
    EXPECT_FALSE(InputManager::keyIsDown(Key::P));
    EXPECT_THAT(takeActions(), IsEmpty());
}

TEST_F(Input, FollowsThePointerOnceOverControlsAndOverTheBareStage)
{
    addControl();
    EventRecorder<PointerEvent> passedOn;
    InputManager::addEventListener(PointerEvent::DOWN, &passedOn, &EventRecorder<PointerEvent>::record);
    InputManager::addEventListener(PointerEvent::UP, &passedOn, &EventRecorder<PointerEvent>::record);

    // The first position lies on the control and the second on the bare stage. Exactly one event
    // of each type must arrive in both cases, so a press on a control is not counted again at the
    // stage.
    for (const Point position : {Point{10, 10}, Point{300, 300}}) {
        passedOn.events.clear();
        host.mouseDown(position);
        EXPECT_TRUE(InputManager::mouseIsDown);
        host.mouseUp(position);
        EXPECT_FALSE(InputManager::mouseIsDown);
        // Stops the test if the events are missing, because the next line indexes the first one.
        ASSERT_THAT(passedOn.types(), ElementsAre("pointerDown", "pointerUp"));
        EXPECT_EQ(passedOn.events[0].stagePosition, position);
    }

    host.mouseDown({10, 10});
    // Leaving the stage has to clear the button too, since no release is sent here.
    host.mouseLeave();
    EXPECT_FALSE(InputManager::mouseIsDown);
}
