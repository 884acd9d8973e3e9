/*
 * Writes text into controls of unknown make, collects their text fields, and measures and evens
 * out the spacing of characters. Setting a text tries the control itself first and then descends
 * into its states or parts, so setControlText and setStateButtonText call each other. The spacing
 * code works with glyph widths, which are character boxes less their letter spacing.
 */
#include "framework/ui/TextFieldUtility.h"

#include "framework/ui/controls/ITextControl.h"
#include "framework/ui/selectors/ControlUtility.h"
#include "framework/util/TypeUtility.h"
#include "platform/display/StateButton.h"

#include <algorithm>

namespace framework::inline ui {

namespace {

double letterSpacingAt(const TextField& field, int index)
{
    return field.getTextFormat(index).letterSpacing.value_or(0);
}

// The letter spacing is part of the box, so a box 12 wide with a spacing of 2 holds a glyph of 10.
double glyphWidthAt(const TextField& field, int index)
{
    return field.characterBox(index)->width - letterSpacingAt(field, index);
}

/// The text goes into every state, and the up state answers for them all.
bool setStateButtonText(const StateButton& button, const std::optional<std::string>& text)
{
    bool upStateTookIt = false;
    for (DisplayObject* state : button.states()) {
        // The text is set before the comparison with the up state; the other way round,
        // short-circuiting would leave the other states with their old text.
        if (state && TextFieldUtility::setControlText(*state, text) && state == button.upState())
            upStateTookIt = true;
    }
    return upStateTookIt;
}

} // namespace

bool TextFieldUtility::setControlText(Object& control, const std::optional<std::string>& text)
{
    if (auto* textControl = dynamic_cast<ITextControl*>(&control)) {
        textControl->setText(text.value_or(""));
        return true;
    }
    // A TextField is among these.
    if (TypeUtility::hasField(control, "text")) {
        // Here a missing text is passed on as missing, whereas an ITextControl gets an empty
        // string.
        TypeUtility::setField(control, "text", text);
        return true;
    }
    if (const auto* button = dynamic_cast<const StateButton*>(&control))
        return setStateButtonText(*button, text);
    // The search stops at the first part that takes the text, so the parts after it keep theirs.
    return std::ranges::any_of(ControlUtility::getParts(control),
                               [&](DisplayObject* child) { return setControlText(*child, text); });
}

std::vector<TextField*> TextFieldUtility::getControlTextFields(Object& control)
{
    std::vector<TextField*> fields;
    appendControlTextFields(control, fields);
    return fields;
}

void TextFieldUtility::appendControlTextFields(Object& control, std::vector<TextField*>& fields)
{
    if (auto* displayObject = dynamic_cast<DisplayObject*>(&control))
        ControlUtility::appendChildControlsByType(*displayObject, fields);
}

Ref<StyleSheet> TextFieldUtility::createStyleSheet(const Array& rules)
{
    auto sheet = make<StyleSheet>();
    for (const Value& rule : rules)
        sheet->setStyle(rule["name"].asText(), rule["value"]);
    return sheet;
}

double TextFieldUtility::getMaxCharWidth(const TextField& field, std::string_view characters)
{
    // Measuring in the field itself would cost it its markup and the formats of its characters.
    const TextField sample(field.defaultTextFormat(), std::string(characters));
    // Without characters to measure, the result stays 0.
    double widest = 0;
    for (int index = 0; index < sample.length(); ++index)
        widest = std::max(widest, glyphWidthAt(sample, index));
    return widest;
}

void TextFieldUtility::setUniformTextSpacing(TextField& field, double characterWidth, double spacing,
                                             std::optional<double> x, std::string_view narrowCharacters)
{
    // Decoded so that one index can serve both this string and the field's character boxes.
    const std::u32string text = decodeUtf8(field.text());
    if (text.empty())
        return;
    const std::u32string narrow = decodeUtf8(narrowCharacters);
    const auto isNarrow = [&](int index) { return narrow.find(text[index]) != std::u32string::npos; };
    const auto slotWidth = [&](int index) { return isNarrow(index) ? glyphWidthAt(field, index) : characterWidth; };

    const int last = field.length() - 1;
    double total = 0;
    // The last character has no neighbour to keep a distance from, so its format stays and its
    // width is added after the loop.
    for (int index = 0; index < last; ++index) {
        // Of two narrow neighbours, only the first counts as narrow.
        const double pitch = spacing + (characterWidth + slotWidth(isNarrow(index) ? index : index + 1)) / 2;
        const double distance = field.characterBox(index + 1)->center().x - field.characterBox(index)->center().x;
        total += slotWidth(index) + spacing;
        // The spacing grows by what the wanted pitch exceeds the present distance of the centres.
        // With a characterWidth of 10, a spacing of 2 and two wide characters, the pitch is 12, so
        // centres 9 apart add 3.
        field.setTextFormat({.letterSpacing = letterSpacingAt(field, index) + pitch - distance}, index, index + 1);
    }
    total += isNarrow(last) ? field.characterBox(last)->width : characterWidth;

    if (!x)
        return;
    if (field.defaultTextFormat().align != TextAlign::CENTER)
        throw Error("Not implemented");
    // For a field 100 wide, a total of 60 and a first glyph of 6 in a slot of 10, this is 20 + 2 =
    // 22. If that glyph's box begins at 25, the field moves to 3 left of x.
    const double firstLeft = (field.width() - total) / 2 + (characterWidth - glyphWidthAt(field, 0)) / 2;
    field.setX(*x + firstLeft - field.characterBox(0)->left());
}

} // namespace framework::inline ui
