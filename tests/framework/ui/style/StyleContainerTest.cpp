/*
 * Checks how style definitions are selected, ordered, applied and withdrawn. A definition names a
 * target path, a record of styles and perhaps a language; its controls are chosen when it is
 * added, and apply() then writes the values. Conditions that dispatch a change event cause styles
 * to be applied again without a call. Text fields also have their first look saved, which is what
 * they return to when a condition fails or the selection is renewed.
 */
#include "framework/ui/style/StyleContainer.h"

#include "framework/ui/TextFieldUtility.h"
#include "framework/ui/TextTransforms.h"
#include "platform/object/Class.h"
#include "support/TestHost.h"
#include "support/Testing.h"

using namespace framework;

namespace {

/// A condition that a test turns on and off.
class Switch : public virtual IControlSelectorCondition, public virtual EventDispatcher, public virtual IDisposable {
public:
    // The container creates the condition, so the test can only get hold of it here. The pointer
    // does not own anything, which is why tests turn it into a Ref straight after adding the
    // definition.
    explicit Switch(Object& /*control*/) { latest = this; }

    bool conditionPassed() const override { return _on; }
    void dispose() override { ++disposals; }

    void turn(bool on)
    {
        // Set before the event goes out, because a listener asks conditionPassed() while handling
        // it.
        _on = on;
        dispatchEvent(Event(Event::CHANGE));
    }

    static inline Switch* latest = nullptr;
    int disposals = 0;

private:
    bool _on = false;
};

// A null target stands for all descendants of the view, and a null language for every language.
Record definition(const Value& target, const Record& styles, const Value& language = {})
{
    return {{"target", target}, {"styles", styles}, {"language", language}};
}

class Styles : public testing::Test {
protected:
    TestHost host;
    Container& view = host.root();
    TextField& field = view.place("field", make<TextField>(TextFormat{.size = 20}, "Text"));
    Container& box = view.place("box", make<Container>());
    // Created last, when the view already has its field and box, so the field's size of 20 is what
    // the container saves.
    Ref<StyleContainer> styles = make<StyleContainer>(view);
};

} // namespace

TEST_F(Styles, OverwriteOrFollowEarlierOnesByTheirConditionsAndLanguage)
{
    const auto always = [](const char* mark, const Value& language = {}) {
        return definition("box", {{"mark", mark}}, language);
    };
    const auto when = [](bool passes, const char* mark) {
        // The box is visible throughout, so the flag alone decides whether this condition holds.
        return definition(Array{"box", Record{{"visible", passes}}}, {{"mark", mark}});
    };
    struct Case {
        Array definitions;
        const char* language;
        const char* applied;
    };
    // The marks show which entries were applied and in what order. A plain entry replaces an
    // earlier plain one, but a conditional or language entry is applied after it. In the fifth
    // case c takes the place of a and so still comes before b. In the last case both English
    // entries remain, since a German one was added between them.
    const Case cases[]{
        {{always("a"), always("b")}, "", "b"},
        {{always("a"), when(true, "b")}, "", "ab"},
        {{always("a"), when(false, "b")}, "", "a"},
        {{when(false, "a"), always("b")}, "", "b"},
        {{always("a"), when(true, "b"), always("c")}, "", "cb"},
        {{always("a"), always("b", "en")}, "en", "ab"},
        {{always("a"), always("b", "en")}, "", "a"},
        {{always("a", "de"), always("b")}, "en", "b"},
        {{always("a", "en"), always("b", "en")}, "en", "b"},
        {{always("a", "en"), always("b", "de"), always("c", "en")}, "en", "ac"},
    };
    for (const auto& [definitions, language, expected] : cases) {
        std::string applied;
        // A container per case keeps the definitions apart. The added property writes nothing to
        // the box but records its mark.
        StyleContainer container(view);
        container.addStyleProperty("mark", [&](Object&, const Value& mark) { applied += mark.asText(); });
        container.importStyleDefinitions(definitions);
        container.apply(language);
        EXPECT_EQ(applied, expected) << Value(definitions).toString();
    }
}

TEST_F(Styles, ReachEveryDescendantWithoutATargetAndIgnoreWhatDoesNotFit)
{
    auto& inner = box.place("inner", make<Container>());
    styles->importStyleDefinitions({definition({}, {{"y", 5}, {"unknown", 1}}), definition("nobody", {{"x", 1}})});

    // Applies the styles of this one control, so the box keeps y = 0 until apply() is called for
    // all. The view itself is never a target here.
    styles->applyObjectStyles(inner);
    EXPECT_EQ(std::pair(inner.y(), box.y()), std::pair(5.0, 0.0));
    styles->apply();
    EXPECT_EQ(std::tuple(field.y(), box.y(), view.y()), std::tuple(5.0, 5.0, 0.0));

    // Adding a value of the wrong type is accepted; the error comes when it is applied.
    styles->addStyleDefinition({"box"}, {{"x", "left"}});
    EXPECT_THROW(styles->apply(), Error);
}

TEST_F(Styles, TellTheValueInForceAndRememberTheLastLanguage)
{
    styles->importStyleDefinitions(
        {definition("box", {{"x", 1}}), definition("box", {{"x", 2}}, "en"), definition("box", {{"x", 3}}, "de")});

    // Before any language has been named, the last definition counts, whatever its language.
    EXPECT_EQ(styles->getObjectStyle(box, "x"), 3);
    EXPECT_EQ(styles->getObjectStyle(box, "x", "fr"), 1);
    // Asking for a language also remembers it, so the apply() below uses "en" and sets x to 2.
    EXPECT_EQ(styles->getObjectStyle(box, "x", "en"), 2);
    EXPECT_EQ(styles->getObjectStyle(box, "y"), nullptr);
    styles->apply();
    EXPECT_EQ(box.x(), 2);
}

TEST_F(Styles, GiveATextFieldItsSheetAndKeepItsFormat)
{
    const auto sheet =
        TextFieldUtility::createStyleSheet({Record{{"name", ".label"}, {"value", Record{{"color", "#999999"}}}}});
    const TextFormat authored = field.defaultTextFormat();
    styles->importStyleDefinitions({definition("field", {{"styleSheet", sheet}})});
    styles->apply();
    field.setHtmlText(R"(<span class="label">Points:</span> 0)");
    EXPECT_EQ(field.getTextFormat(0).color, 0x999999U);
    // "Points:" fills indices 0 to 6 and the space is 7, so index 8 is the zero outside the span,
    // which must keep the authored format.
    EXPECT_EQ(field.getTextFormat(8), authored);

    // Applying a sheet again must not bring back an old format, so a size set in the meantime
    // survives.
    field.setDefaultTextFormat({.size = 30});
    styles->apply();
    EXPECT_EQ(field.defaultTextFormat().size, 30);
}

TEST_F(Styles, AreAppliedAgainWhenAConditionChangesUntilDisposed)
{
    styles->addSelectorConditionAlias("on", classOf<Switch>());
    styles->addStyleDefinition({"field", ":on"}, {{"defaultTextFormat", Record{{"size", 40}}}});
    const Ref<Switch> condition = refTo(*Switch::latest);

    for (const auto& [on, size] : {std::pair(true, 40), std::pair(false, 20), std::pair(true, 40)}) {
        // No apply() is called: the change event alone restyles the field, and switching off
        // brings back the saved size of 20.
        condition->turn(on);
        EXPECT_EQ(field.defaultTextFormat().size, size);
    }
    styles->dispose();
    EXPECT_FALSE(condition->hasEventListener(Event::CHANGE));
    EXPECT_EQ(condition->disposals, 1);
    // Disposal stops the container from listening but leaves the field as it was last styled.
    EXPECT_EQ(field.defaultTextFormat().size, 40);
}

TEST_F(Styles, KeepAConditionUntilItsLastEntryIsOverwritten)
{
    // The condition tests the view and is passed on to both children, so one Switch serves four
    // entries: x and y of the field and of the box.
    styles->addStyleDefinition({classOf<Switch>(), "*"}, {{"x", 1}, {"y", 2}});
    const Ref<Switch> condition = refTo(*Switch::latest);

    styles->addStyleDefinition({"field"}, {{"x", 3}, {"y", 4}});
    styles->addStyleDefinition({"box"}, {{"x", 5}});
    // Three entries are overwritten, but y of the box still needs the condition.
    EXPECT_EQ(condition->disposals, 0);
    condition->turn(true);
    // The change restyles the box with all its entries, x = 5 and y = 2. The field no longer
    // depends on the condition, so its new values wait for an apply().
    EXPECT_EQ(box.position(), (Point{5, 2}));
    EXPECT_EQ(field.position(), Point{});

    // This replaces the last entry that used the condition, which is now disposed of once and no
    // longer listened to.
    styles->addStyleDefinition({"box"}, {{"y", 6}});
    EXPECT_EQ(condition->disposals, 1);
    EXPECT_FALSE(condition->hasEventListener(Event::CHANGE));
}

TEST_F(Styles, SelectAnewAfterGivingTextFieldsTheirFirstLookBack)
{
    styles->addStyleDefinition({"*", Record{{"visible", true}}},
                               {{"defaultTextFormat", Record{{"size", 40}}}, {"x", 7}});
    styles->apply();
    view.removeChild(box);
    const auto& newcomer = view.place("newcomer", make<Container>());
    styles->apply();
    // The targets were chosen when the definition was added, so a later child is not styled by
    // applying again.
    EXPECT_EQ(newcomer.x(), 0);

    // Chooses the targets anew and first resets the field to 20. The new values are not written
    // until the following apply().
    styles->updateObjectStyles();
    EXPECT_EQ(field.defaultTextFormat().size, 20);
    styles->apply();
    EXPECT_EQ(field.defaultTextFormat().size, 40);
    EXPECT_EQ(newcomer.x(), 7);
}

TEST_F(Styles, StartATextFieldFromItsSavedEntriesWhichADefinitionMayHaveOverwritten)
{
    styles->addStyleDefinition({"field"}, {{"embedFonts", false}});
    styles->disposeObjectStyles();
    field.setDefaultTextFormat({.size = 40});

    // A definition without styles is enough to bring the field back under the container's control.
    // Its saved size of 20 then replaces the 40, while embedFonts keeps the value that had
    // overwritten the saved one.
    styles->addStyleDefinition({"field"}, {});
    styles->apply();
    EXPECT_EQ(field.defaultTextFormat().size, 20);
    EXPECT_FALSE(field.embedFonts());
}

TEST_F(Styles, TransformWhatIsTypedUntilTheTransformIsTakenAway)
{
    field.setInput(true);
    styles->addStyleDefinition({"field"}, {{"textTransform", TextTransforms::UPPER_CASE}});
    styles->apply();
    EXPECT_EQ(field.text(), "TEXT");
    // Gives the field the focus, so that typed text goes to it.
    host.tap(field);
    host.typeText("é");
    EXPECT_EQ(field.text(), "TEXTÉ");

    // Null takes the transform away for later input but does not restore what was already changed.
    styles->applyStyle(field, "textTransform", nullptr);
    host.typeText("a");
    EXPECT_EQ(field.text(), "TEXTÉa");

    // Puts the transform and its listener back, so that the check below shows that dispose()
    // removes it.
    styles->apply();
    styles->dispose();
    EXPECT_FALSE(field.hasEventListener(Event::CHANGE));
}

TEST_F(Styles, TransformMarkupBetweenItsTags)
{
    field.setHtmlText("<b>bold</b> &amp; plain");
    // Taking away a transform that was never set must leave the markup unchanged.
    styles->applyStyle(field, "htmlTextTransform", nullptr);
    styles->applyStyle(field, "htmlTextTransform", TextTransforms::UPPER_CASE);
    EXPECT_EQ(field.htmlText(), "<b>BOLD</b> &amp; PLAIN");
}
