/*
 * Checks how text is handed to display objects, how markup is transformed and how characters are
 * measured and spaced. The tests build small trees, call the static helpers and read the text
 * fields back. Two local control classes hold text of their own, one behind an interface and one
 * behind a property table, so that both ways of reaching it are exercised. Expected widths come
 * from other measurements or from the arguments, which keeps the checks independent of a font's
 * exact metrics.
 */
#include "framework/ui/TextFieldUtility.h"

#include "framework/ui/controls/ITextControl.h"
#include "platform/display/Container.h"
#include "platform/display/Shape.h"
#include "platform/display/StateButton.h"
#include "platform/object/PropertyTable.h"
#include "support/Testing.h"

using namespace framework;

namespace {

// Takes its text through ITextControl. The transform is only stored, so text() still returns
// exactly what was set.
class Label : public Container, public virtual ITextControl {
public:
    std::string text() const override { return _text; }
    void setText(const std::string& text) override { _text = text; }
    TextFormat textFormat() const override { return {}; }
    void setTextFormat(const TextFormat& /*format*/) override {}
    TextTransform textTransform() const override { return _transform; }
    void setTextTransform(TextTransform transform) override { _transform = transform; }

private:
    std::string _text;
    TextTransform _transform = nullptr;
};

// Does not implement ITextControl: code that knows it only as a Container reaches its text and
// transform by name, through the property table.
class Caption : public Container {
public:
    const PropertyTable& propertyTable() const override
    {
        // Built on the first call and shared by all instances. It extends the table of Container,
        // so inherited properties stay reachable.
        static const PropertyTable table{Container::propertyTable(),
                                         {field<&Caption::text>("text"), field<&Caption::transform>("textTransform")}};
        return table;
    }

    std::string text;
    TextTransform transform = nullptr;
};

// The box of a character includes its letter spacing, which is taken off before halving: a box 18
// wide with a spacing of 2 has its glyph centre 8 from its left edge. The index must belong to an
// existing character, because the results are dereferenced unchecked.
double glyphCenter(const TextField& field, int index)
{
    const Rectangle box = *field.characterBox(index);
    return box.x + (box.width - *field.getTextFormat(index).letterSpacing) / 2;
}

} // namespace

TEST(TextFieldUtility, GivesATextToTheFirstThingInAControlThatTakesOne)
{
    const auto control = make<Container>();
    control->addChild(make<Shape>());
    EXPECT_FALSE(TextFieldUtility::setControlText(*control, "none"));

    // The first field lies one level deeper than the second but comes earlier in the tree, so the
    // search must enter a container before it goes on to the next sibling.
    auto& first = control->place("box", make<Container>()).place("first", make<TextField>());
    auto& second = control->place("second", make<TextField>());
    EXPECT_TRUE(TextFieldUtility::setControlText(*control, "Play"));
    EXPECT_EQ(first.text(), "Play");
    EXPECT_EQ(second.text(), "");
    EXPECT_EQ(TextFieldUtility::getControlTextFields(*control), (std::vector{&first, &second}));

    // A missing text empties the field instead of leaving "Play" in it.
    EXPECT_TRUE(TextFieldUtility::setControlText(first, std::nullopt));
    EXPECT_EQ(first.text(), "");
}

TEST(TextFieldUtility, LeavesTextAndTransformToAControlThatCarriesItsOwn)
{
    const auto label = make<Label>();
    const auto caption = make<Caption>();
    for (Container* control : std::initializer_list<Container*>{label.get(), caption.get()}) {
        // This field must stay empty: it shows that the search stops at a control with its own
        // text and does not go on to its children.
        const auto& inner = control->place("inner", make<TextField>());
        EXPECT_TRUE(TextFieldUtility::setControlText(*control, "Play"));
        EXPECT_EQ(inner.text(), "");
        TextTransforms::handTo(*control, TextTransforms::LOWER_CASE);
    }
    EXPECT_EQ(label->textTransform()(label->text()), "play");
    EXPECT_EQ(caption->transform(caption->text), "play");
}

TEST(TextFieldUtility, SetsEveryStateOfAStateButtonAndAnswersForTheUpState)
{
    const auto over = make<TextField>();
    const auto hitTest = make<TextField>();
    // The up state is a shape without text and one state is null. The result is therefore false
    // although the other two states do receive the text.
    const auto button = make<StateButton>(make<Shape>(), over, nullptr, hitTest);

    EXPECT_FALSE(TextFieldUtility::setControlText(*button, "Go"));
    EXPECT_EQ(over->text() + hitTest->text(), "GoGo");
    EXPECT_EQ(TextFieldUtility::getControlTextFields(*button), (std::vector{over.get(), hitTest.get()}));
    // The result tells whether the up state took the text, so an empty string counts as well.
    EXPECT_TRUE(TextFieldUtility::setControlText(*make<StateButton>(make<TextField>(), nullptr, nullptr, nullptr), ""));
}

TEST(TextFieldUtility, LetsALaterStyleRuleReplaceAnEarlierOne)
{
    const auto sheet =
        TextFieldUtility::createStyleSheet({Record{{"name", ".label"}, {"value", Record{{"fontSize", 9}}}},
                                            Record{{"name", ".label"}, {"value", Record{{"color", "#999999"}}}}});
    // The later rule replaces the earlier one as a whole; a font size of 9 left over from a merge
    // would make the formats differ.
    EXPECT_EQ(sheet->formatOf(".label"), (TextFormat{.color = 0x999999}));
}

TEST(TextFieldUtility, MeasuresTheWidestCharacterWithoutItsSpacing)
{
    const TextField field({.size = 20, .letterSpacing = 5}, "kept");
    // The field's spacing of 5 must not count, hence the comparison with a field that has the same
    // size but no spacing.
    EXPECT_NEAR(TextFieldUtility::getMaxCharWidth(field, "iWo"), TextField({.size = 20}, "W").textWidth(), 1e-9);
    EXPECT_GT(TextFieldUtility::getMaxDigitWidth(field), TextFieldUtility::getMaxCharWidth(field, "1"));
    EXPECT_EQ(field.text(), "kept");
}

TEST(TextFieldUtility, SetsCharactersAtAUniformPitchAndCentresTheirSlots)
{
    TextField field({.size = 20, .align = TextAlign::CENTER}, "17:01");
    // Measured before the spacing is set, since afterwards the box would be wider by the letter
    // spacing.
    const double colon = field.characterBox(2)->width;
    TextFieldUtility::setUniformTextSpacing(field, 16, 2, 30, ":");

    // Digits get slots of 16 with a gap of 2, so their centres lie 8 + 2 + 8 = 18 apart. The colon
    // keeps its own width, so next to it the distance is half of each width plus the gap.
    const double besideColon = 2 + (16 + colon) / 2;
    const double pitches[]{18, besideColon, besideColon, 18};
    for (int index = 0; index < 4; ++index)
        EXPECT_NEAR(glyphCenter(field, index + 1) - glyphCenter(field, index), pitches[index], 1e-9) << index;
    // With two digits on either side, the colon marks the middle of the text. The field is moved
    // until that point lies half a field width to the right of 30.
    EXPECT_NEAR(field.x() + glyphCenter(field, 2), 30 + field.width() / 2, 1e-9);
}

TEST(TextFieldUtility, PlacesOnlyCentredFieldsAndLeavesEmptyOnesAlone)
{
    TextField field;
    // An empty field returns quietly, although the same arguments raise an error below once there
    // is text.
    TextFieldUtility::setUniformTextSpacing(field, 16, 0, 30);
    field.setText("1");
    TextFieldUtility::setUniformTextSpacing(field, 16);
    EXPECT_EQ(field.getTextFormat(0).letterSpacing, 0);

    field.setText("11");
    // The error concerns only the placing: the letter spacing has been set by then, while x is
    // still untouched.
    EXPECT_EQ(errorMessageOf([&] { TextFieldUtility::setUniformTextSpacing(field, 16, 0, 30); }), "Not implemented");
    EXPECT_GT(field.getTextFormat(0).letterSpacing, 0);
    EXPECT_EQ(field.x(), 0);
}

TEST(TextTransforms, LeaveTagsAndReferencesAloneAndMayChangeTheLengthOfARun)
{
    // Makes the runs visible: each pair of brackets is one call. Adjacent tags give no empty run,
    // and an unclosed tag is kept as it is up to the end.
    const TextTransform bracket = [](std::string_view run) { return '[' + std::string(run) + ']'; };
    const std::tuple<TextTransform, const char*, const char*> cases[]{
        {TextTransforms::UPPER_CASE, "<b>bold</b> plain", "<b>BOLD</b> PLAIN"},
        {TextTransforms::UPPER_CASE, "a&amp;b &#xe9; r&d", "A&amp;B &#xe9; R&D"},
        {TextTransforms::UPPER_CASE, "a<i>b<open c", "A<i>B<open c"},
        {bracket, "a<b><i>b c</i></b>d", "[a]<b><i>[b c]</i></b>[d]"},
    };
    for (const auto& [transform, markup, expected] : cases)
        EXPECT_EQ(TextTransforms::applyToMarkup(transform, markup), expected);
}
