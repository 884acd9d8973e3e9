/*
 * Runs StyleManager on a small display tree and checks which styles reach which control. The
 * fixture starts the services with global styles of x=1 and y=1, attaches its recorder and only
 * then initialises the manager, so that the INIT event is heard. The tests lay local definitions
 * over the global ones, switch the language and type into the field to watch text transforms.
 */
#include "framework/ui/style/StyleManager.h"

#include "framework/settings/ILanguageSettings.h"
#include "framework/settings/ISoundSettings.h"
#include "framework/settings/SettingsManager.h"
#include "framework/ui/TextTransforms.h"
#include "platform/text/TextField.h"
#include "support/EventRecorder.h"
#include "support/Testing.h"
#include "support/framework/Services.h"

using namespace framework;

namespace {

class ManagedStyles : public testing::Test {
protected:
    ManagedStyles()
    {
        const Array globalStyles{Record{{"styles", Record{{"x", 1}, {"y", 1}}}}};
        startServices(host, {{"style", Record{{"globalStyles", globalStyles}}}});
        StyleManager::addEventListener(Event::INIT, &heard, &EventRecorder<Event>::record);
        StyleManager::addEventListener(Event::CHANGE, &heard, &EventRecorder<Event>::record);
        StyleManager::initialize();
    }

    TestHost host;
    EventRecorder<Event> heard;
    Container& view = host.root().place("view", make<Container>());
    Container& box = view.place("box", make<Container>());
    TextField& field = box.place("field", make<TextField>(TextFormat{}, "a"));
    // Targets are paths from the view, so the field is reached through its box. Neither entry sets
    // x, which leaves it to the global styles.
    const Array definitions{
        Record{{"target", Array{"box", "field"}}, {"styles", Record{{"y", 2}}}, {"language", "en"}},
        Record{{"target", "box"}, {"styles", Record{{"y", 3}, {"glow", true}}}, {"language", "de"}}};
};

} // namespace

TEST_F(ManagedStyles, LieOverTheGlobalOnesAndFollowTheLanguage)
{
    StyleManager::applyChildrenStyles(view, definitions);
    // x=1 is global and y=2 comes from the English entry. The box's own entry is German, so the
    // box keeps the global (1, 1).
    EXPECT_EQ(field.position(), (Point{1, 2}));
    EXPECT_EQ(box.position(), (Point{1, 1}));

    // A sound setting must not count as a style change: the recorder ends with a single "change",
    // which the language causes.
    SettingsManager::settings<ISoundSettings>()->setMusicMuted(true);
    SettingsManager::settings<ILanguageSettings>()->setLanguage("de");
    std::string unknown;
    StyleManager::applyChildrenStyles(view, definitions,
                                      [&](Object&, std::string_view name, const Value&) { unknown += name; });
    // The English entry no longer applies, so the field falls back from 2 to the global y=1.
    EXPECT_EQ(std::pair(field.y(), box.y()), std::pair(1.0, 3.0));
    EXPECT_EQ(unknown, "glow");
    EXPECT_EQ(heard.types(), (std::vector<std::string>{"init", "change"}));

    SettingsManager::settings<ILanguageSettings>()->setLanguage("");
    StyleManager::applyChildrenStyles(view, definitions);
    EXPECT_EQ(field.y(), 2);
}

TEST_F(ManagedStyles, ReachOneControlAloneOrWithAllBelowIt)
{
    const auto& sibling = view.place("sibling", make<Container>());
    // Passing false leaves out what lies below the box, so the field still has its initial y of 0.
    StyleManager::applyChildStyles(view, box, definitions, false);
    EXPECT_EQ(std::pair(box.y(), field.y()), std::pair(1.0, 0.0));

    StyleManager::applyChildStyles(view, box, definitions);
    EXPECT_EQ(field.position(), (Point{1, 2}));
    EXPECT_EQ(sibling.position(), Point{});
}

TEST_F(ManagedStyles, TransformWhatIsTypedUntilTheFieldLeavesTheStageOrLosesItsTransform)
{
    const Record upperCase{{"textTransform", TextTransforms::UPPER_CASE}};
    const auto type = [&](const char* text) {
        host.tap(field);
        host.typeText(text);
        return field.text();
    };
    field.setInput(true);
    StyleManager::applyStyles(&field, upperCase);
    EXPECT_EQ(type("b"), "AB");

    // Moving the field to another parent takes it off the stage for a moment, which is enough to
    // drop the transform.
    view.addChild(refTo(field));
    EXPECT_EQ(type("c"), "ABc");

    // Applying the transform again also raises the "c" already in the text; the null then removes
    // it, so "d" stays as typed.
    StyleManager::applyStyles(&field, upperCase);
    StyleManager::applyStyles(&field, Record{{"textTransform", nullptr}});
    EXPECT_EQ(type("d"), "ABCd");
}
