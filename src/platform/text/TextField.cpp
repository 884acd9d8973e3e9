/*
 * Keeps the text as a list of formatted characters and lays it out afresh whenever the characters,
 * the default format or the box change. The markup is remembered beside the characters only while
 * it is their source: setting plain text or typing drops it. Sizes and boxes are read from the
 * last layout, so a method that changes what the layout depends on has to end in layOut.
 */
#include "platform/text/TextField.h"

#include "platform/drawing/Canvas.h"
#include "platform/events/KeyboardEvent.h"
#include "platform/object/PropertyTable.h"
#include "platform/text/Markup.h"
#include "platform/text/Unicode.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Merging over the standard format sets every field, which TextLayout relies on when it reads
// fields without checking them.
TextField::TextField(const TextFormat& format, const std::string& text)
    : _defaultFormat(format.over(TextFormat::standard()))
{
    setText(text);
}

std::string TextField::text() const
{
    std::u32string codes;
    for (const FormattedCharacter& character : _characters)
        codes += character.code;
    return encodeUtf8(codes);
}

void TextField::setText(const std::string& text)
{
    _markup.reset();
    // Must come before append, which would otherwise give the new text the format of the old last
    // character.
    _characters.clear();
    append(text);
    layOut();
}

std::string TextField::htmlText() const
{
    return _markup ? *_markup : Markup::escape(text());
}

void TextField::setHtmlText(const std::string& markup)
{
    _characters = Markup::parse(markup, _styleSheet.get());
    // setStyleSheet passes the very string that _markup holds, so _markup must not be reset before
    // this line. The string is then assigned to itself, which does no harm.
    _markup = markup;
    layOut();
}

void TextField::setStyleSheet(Ref<StyleSheet> styleSheet)
{
    _styleSheet = std::move(styleSheet);
    if (_markup)
        setHtmlText(*_markup);
}

void TextField::setDefaultTextFormat(const TextFormat& format)
{
    // The old default lies underneath, so a field that the new format leaves open keeps its value
    // and none becomes unset.
    _defaultFormat = format.over(_defaultFormat);
    layOut();
}

TextFormat TextField::getTextFormat(int index) const
{
    return hasCharacter(index) ? _characters[index].format.over(_defaultFormat) : _defaultFormat;
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end)
{
    // The range is cut to the text: from -5 to 3 changes characters 0, 1 and 2, and a begin at or
    // past the end changes nothing.
    for (int index = std::max(begin, 0); index < std::min(end, length()); ++index)
        _characters[index].format = format.over(_characters[index].format);
    layOut();
}

std::optional<Rectangle> TextField::characterBox(int index) const
{
    return hasCharacter(index) ? std::optional(_layout.boxOf(index).moved({PADDING, PADDING})) : std::nullopt;
}

void TextField::setSize(double width, double height)
{
    _box.width = std::max(width, 0.0);
    _box.height = std::max(height, 0.0);
    // With automatic sizing this replaces the height just set, and the width too unless words
    // wrap.
    layOut();
}

void TextField::setWidth(double width)
{
    // The width asked for includes the scale: 200 at a scale of 2, or of -2, makes the box 100
    // wide. At a scale of 0 no box would do, so the call is ignored.
    if (scaleX() != 0)
        setSize(width / std::abs(scaleX()), _box.height);
}

void TextField::setHeight(double height)
{
    if (scaleY() != 0)
        setSize(_box.width, height / std::abs(scaleY()));
}

bool TextField::showsAllText() const
{
    return textWidth() + 2 * PADDING <= _box.width && textHeight() + 2 * PADDING <= _box.height;
}

void TextField::setWordWrap(bool wrap)
{
    _wordWrap = wrap;
    layOut();
}

void TextField::setAutoSize(TextAutoSize autoSize)
{
    _autoSize = autoSize;
    layOut();
}

void TextField::typeText(std::string_view text)
{
    if (!_isInput || text.empty())
        return;
    append(text);
    finishEdit();
}

void TextField::typeKey(unsigned keyCode)
{
    if (!_isInput || keyCode != KeyCode::BACKSPACE || _characters.empty())
        return;
    _characters.pop_back();
    finishEdit();
}

const PropertyTable& TextField::propertyTable() const
{
    using Self = TextField;
    static const PropertyTable table{
        InteractiveObject::propertyTable(),
        {property<&Self::text, &Self::setText>("text"), property<&Self::htmlText, &Self::setHtmlText>("htmlText"),
         property<&Self::styleSheet, &Self::setStyleSheet>("styleSheet"),
         property<&Self::defaultTextFormat, &Self::setDefaultTextFormat>("defaultTextFormat"),
         property<&Self::embedFonts, &Self::setEmbedFonts>("embedFonts"),
         property<&Self::wordWrap, &Self::setWordWrap>("wordWrap"),
         property<&Self::autoSize, &Self::setAutoSize>("autoSize")}};
    return table;
}

void TextField::drawContent(Canvas& canvas, const DrawOptions& options) const
{
    DrawOptions padded = options;
    // The padding is applied first, in the field's own units, so it scales with the field. The
    // window below takes the matrix without it, which lets glyphs reach into the padding.
    padded.matrix = Matrix::translation({PADDING, PADDING}).then(options.matrix);
    canvas.pushWindow(_box, options.matrix);
    _layout.draw(canvas, padded);
    canvas.popWindow();
}

void TextField::append(std::string_view text)
{
    // Added text continues the format of the last character. In an empty field nothing is set, and
    // the default format shows through.
    const TextFormat format = _characters.empty() ? TextFormat{} : _characters.back().format;
    for (const char32_t code : decodeUtf8(text))
        _characters.push_back({code, format});
}

void TextField::finishEdit()
{
    _markup.reset();
    // Comes before the event, so that listeners find the new text sizes.
    layOut();
    dispatchEvent(Event(Event::CHANGE, {.bubbles = true}));
}

void TextField::layOut()
{
    const bool followsText = _autoSize != TextAutoSize::NONE;
    // Only a field that takes its width from the text gives the layout no room; its lines are then
    // aligned within the widest one.
    const bool keepsWidth = !followsText || _wordWrap;
    const auto room = keepsWidth ? std::optional(_box.width - 2 * PADDING) : std::nullopt;
    _layout = TextLayout(_characters, _defaultFormat, {.width = room, .wordWrap = _wordWrap});
    if (followsText)
        _box.height = textHeight() + 2 * PADDING;
    if (!keepsWidth)
        fitWidthToText();
    invalidate();
}

void TextField::fitWidthToText()
{
    // Has to be taken before the width changes, and is negative when the text has grown. A box of
    // 100 around text of 56 shrinks to 60, by 40: the field moves 20 for CENTER and 40 for RIGHT.
    // Mapping that point through the transform moves the field along its own x axis, even when it
    // is scaled or turned.
    const double shrinkage = _box.width - (textWidth() + 2 * PADDING);
    _box.width = textWidth() + 2 * PADDING;
    if (_autoSize != TextAutoSize::LEFT)
        setPosition(transform().map(Point{_autoSize == TextAutoSize::CENTER ? shrinkage / 2 : shrinkage, 0}));
}

} // namespace platform
