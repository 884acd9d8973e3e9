#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/text/StyleSheet.h"
#include "platform/text/TextLayout.h"

namespace platform {

/// Which part of a text field stays in place when it takes the size of its text. The top always does.
enum class TextAutoSize { NONE, LEFT, CENTER, RIGHT };

constexpr auto namesOf(TextAutoSize)
{
    return std::array{"none", "left", "center", "right"};
}

/// A box that shows UTF-8 text and cuts off what does not fit. Indices count characters, not bytes.
///     auto title = make<TextField>(TextFormat{.size = 32, .color = 0xFFFFFF, .align = TextAlign::CENTER}, "Paused");
///     title->setSize(480, 44);
class TextField : public InteractiveObject {
public:
    /// Between the text and each edge of the box, for the glyphs that reach beyond their advance.
    static constexpr double PADDING = 2;

    explicit TextField(const TextFormat& format = {}, const std::string& text = {});

    /// Without any markup. Setting it drops the formats of single characters, as setting the markup does.
    std::string text() const;
    void setText(const std::string& text);
    int length() const { return static_cast<int>(_characters.size()); }

    /// The Markup as it was set, or else the escaped text.
    std::string htmlText() const;
    void setHtmlText(const std::string& markup);

    /// Setting it restyles the markup that is shown.
    const Ref<StyleSheet>& styleSheet() const { return _styleSheet; }
    void setStyleSheet(Ref<StyleSheet> styleSheet);

    /// Lies underneath the formats of all characters, and has every field set: the setter changes those it is given.
    const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(const TextFormat& format);

    /// The format in force for one character; the default format where there is no character.
    TextFormat getTextFormat(int index) const;

    /// Changes the given fields for the characters from begin up to, but not including, end.
    void setTextFormat(const TextFormat& format, int begin, int end);

    /// In the field's coordinates, with the character's letter spacing; nothing where there is no character.
    std::optional<Rectangle> characterBox(int index) const;

    /// The box is 100 by 100 at first. These resize it and leave the scale alone.
    void setSize(double width, double height);
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// The room that the text needs, without the padding.
    double textWidth() const { return _layout.width(); }
    double textHeight() const { return _layout.height(); }
    bool showsAllText() const;

    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap);

    /// A field that wraps its words keeps its width.
    TextAutoSize autoSize() const { return _autoSize; }
    void setAutoSize(TextAutoSize autoSize);

    /// Only remembered: there is no typeface but the embedded one.
    bool embedFonts() const { return _embedFonts; }
    void setEmbedFonts(bool embed) { _embedFonts = embed; }

    /// An input field takes typing at the end of its text, and sends Event::CHANGE after each edit by the player.
    bool isInput() const { return _isInput; }
    void setInput(bool isInput) { _isInput = isInput; }

    bool takesTyping() const override { return _isInput; }
    void typeText(std::string_view text) override;
    void typeKey(unsigned keyCode) override;

    const PropertyTable& propertyTable() const override;

protected:
    std::optional<Rectangle> contentBounds() const override { return _box; }
    void drawContent(Canvas& canvas, const DrawOptions& options) const override;

private:
    bool hasCharacter(int index) const { return index >= 0 && index < length(); }
    void append(std::string_view text);
    void finishEdit();
    void layOut();
    void fitWidthToText();

    FormattedText _characters;
    std::optional<std::string> _markup;
    Ref<StyleSheet> _styleSheet;
    TextFormat _defaultFormat;
    TextLayout _layout;
    Rectangle _box{0, 0, 100, 100};
    TextAutoSize _autoSize = TextAutoSize::NONE;
    bool _wordWrap = false;
    bool _embedFonts = true;
    bool _isInput = false;
};

} // namespace platform
