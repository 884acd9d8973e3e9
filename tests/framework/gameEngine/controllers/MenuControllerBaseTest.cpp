/*
 * Drives a menu controller with simulated keys and taps and checks which button has the focus and
 * which clicks reach the view. A key press goes from the host to the input model, which turns it
 * into a menu action for the controller; the controller then moves the stage's focus or presses
 * the focused button. The fixture starts the services and the monitoring first, then hands the
 * controller its view before initializing it and giving it a tab order.
 */
#include "framework/gameEngine/controllers/MenuControllerBase.h"

#include "framework/input/Key.h"
#include "framework/input/MenuActions.h"
#include "framework/input/MenuInputModel.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/mvc/View.h"
#include "framework/ui/controls/Button.h"
#include "support/Box.h"
#include "support/EventRecorder.h"
#include "support/TestHost.h"
#include "support/Testing.h"
#include "support/framework/Services.h"

using namespace framework;

namespace {

void buttonLayout(Clip& clip)
{
    clip.place("upState", box(80, 40));
}

void menuLayout(Clip& clip)
{
    // The child count is read before the button is added, so the buttons lie at 0, 50, 100 and
    // 150. With a height of 40 they don't overlap, and a tap hits just one.
    for (const char* name : {"A", "B", "C", "X"})
        clip.place(name, make<Button>(&buttonLayout), {0, 50.0 * clip.childCount()});
}

Record keyAction(int action, unsigned key)
{
    return {{"action", action}, {"keys", Array{key}}};
}

/// The tab order is A, B, C; X is outside it.
class MenuController : public testing::Test {
protected:
    MenuController()
    {
        const Array keys{keyAction(MenuActions::SELECT_NEXT, Key::DOWN),
                         keyAction(MenuActions::SELECT_PREVIOUS, Key::UP), keyAction(MenuActions::EXECUTE, Key::ENTER)};
        startServices(host, {{"models", Array{Record{{"type", classOf<MenuInputModel>()}, {"keyUpActions", keys}}}}});
        ModelFactory::getModel<IInputModel>()->startMonitoring(host.root());
        controller.view = refTo(view);
        controller.initialize();
        controller.setTabOrder({button('A'), button('B'), button('C')});
    }

    // The tests pass '-' for no button: no child has that name, so the focus is cleared, and
    // focus() answers '-' in turn.
    Button* button(char name) const { return view.findChild<Button>(std::string(1, name)); }
    char focus() const { return host.stage().focus() ? host.stage().focus()->name()[0] : '-'; }

    TestHost host;
    View& view = host.root().place("view", make<View>(&menuLayout));
    MenuControllerBase controller;
    // Declared after the view because it starts listening to it during construction.
    EventRecorder<PointerEvent> clicks{view, PointerEvent::CLICK};
};

TEST_F(MenuController, MovesTheFocusToTheNextEligibleControl)
{
    // Hidden and disabled buttons are passed over and the search wraps round: from B with A hidden
    // and C disabled, both keys come back to B. Without a starting place in the tab order, both
    // keys pick the first eligible button, so X with A disabled gives B either way. If none is
    // eligible, the focus stays put.
    const struct {
        char from;
        std::string hidden;
        std::string disabled;
        char afterDown;
        char afterUp;
    } cases[] = {
        {'A', "", "", 'B', 'C'},   {'C', "", "", 'A', 'B'}, {'A', "", "B", 'C', 'C'}, {'B', "A", "C", 'B', 'B'},
        {'-', "AB", "", 'C', 'C'}, {'-', "", "", 'A', 'A'}, {'X', "", "A", 'B', 'B'}, {'X', "ABC", "", 'X', 'X'},
    };
    for (const auto& [from, hidden, disabled, afterDown, afterUp] : cases) {
        for (const char name : {'A', 'B', 'C'}) {
            button(name)->setVisible(hidden.find(name) == std::string::npos);
            button(name)->setEnabled(disabled.find(name) == std::string::npos);
        }
        for (const auto& [key, expected] : {std::pair{Key::DOWN, afterDown}, std::pair{Key::UP, afterUp}}) {
            host.stage().setFocus(button(from));
            host.pressKey(key);
            EXPECT_EQ(focus(), expected) << "from " << from << ", hidden " << hidden << ", disabled " << disabled;
        }
    }
}

TEST_F(MenuController, KeepsTheTabIndicesInStepWithTheTabOrder)
{
    host.pressKey(Key::DOWN);
    controller.addTabbedObject(*button('X'), 1);
    controller.removeTabbedObject(*button('B'));
    EXPECT_EQ(button('X')->tabIndex(), 1);
    // Putting X at 1 makes the order A, X, B, C, so C has index 3. Taking B out leaves a gap and
    // doesn't renumber C. B then returns at the end, which gives A, X, C, B.
    EXPECT_EQ(button('C')->tabIndex(), 3);
    controller.addTabbedObject(*button('B'));

    std::string visited;
    for (int presses = 0; presses < 5; ++presses) {
        visited += focus();
        host.pressKey(Key::DOWN);
    }
    EXPECT_EQ(visited, "AXCBA");
}

TEST_F(MenuController, PressesOnlyAnEligibleFocusedControlOfTheTabOrder)
{
    button('C')->setEnabled(false);
    // X is outside the tab order, '-' means no focus and C is disabled, so just the last round
    // clicks.
    for (const char name : {'X', '-', 'C', 'B'}) {
        host.stage().setFocus(button(name));
        host.pressKey(Key::ENTER);
    }
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.events[0].target(), button('B'));
}

TEST_F(MenuController, IgnoresKeysAndThePointerWhileItsInputIsOff)
{
    const auto useMenu = [&] {
        host.pressKey(Key::DOWN);
        host.pressKey(Key::ENTER);
        host.tap(*button('X'));
    };
    controller.setInputEnabled(false);
    useMenu();
    EXPECT_EQ(focus(), 'A');
    EXPECT_EQ(clicks.count(), 0);

    controller.setInputEnabled(true);
    useMenu();
    EXPECT_EQ(focus(), 'B');
    // One click comes from Enter on B and the other from the tap on X, which needs no place in the
    // tab order.
    EXPECT_EQ(clicks.count(), 2);

    controller.deinitialize();
    EXPECT_EQ(focus(), '-');
    EXPECT_FALSE(ModelFactory::getModel<IInputModel>()->hasEventListener(InputEvent::ACTION));
}

} // namespace
