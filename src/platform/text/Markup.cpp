/*
 * Turns a small HTML-like markup into a list of characters that each carry their format, and
 * escapes plain text for the way back. Parser alternates between runs of plain text and one
 * special item, a reference or a tag, until the input is used up. Open tags form a stack whose
 * entries hold the already merged format, so the top one alone gives the format of the next
 * character. Malformed input does not fail: a "<" or "&" that starts nothing valid is kept as
 * text.
 */
#include "platform/text/Markup.h"

#include "platform/text/StyleSheet.h"
#include "platform/text/Unicode.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace platform {

namespace {

constexpr auto NOT_FOUND = std::string_view::npos;
constexpr std::string_view WHITE_SPACE = " \t\r\n";

struct Reference {
    std::string_view text;
    char32_t code;
};

constexpr std::array<Reference, 6> NAMED_REFERENCES{
    {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&nbsp;", 0xA0}}};

// Reads a reference at the very start of the markup. The returned text serves for its length: it
// views the table for a named reference and the markup itself for a numeric one.
std::optional<Reference> referenceAt(std::string_view markup)
{
    for (const Reference& named : NAMED_REFERENCES) {
        if (markup.starts_with(named.text))
            return named;
    }
    const std::size_t semicolon = markup.starts_with("&#") ? markup.find(';') : NOT_FOUND;
    if (semicolon == NOT_FOUND)
        return std::nullopt;

    // The semicolon found after "&#" stands at index 2 or later, so this index exists. "&#65;" is
    // read in base 10 and "&#x41;" in base 16, and both give code 65.
    const bool isHex = markup[2] == 'x' || markup[2] == 'X';
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(&markup[isHex ? 3 : 2], &markup[semicolon], code, isHex ? 16 : 10);
    // Refuses an empty number, one too large for 32 bits, and one with stray characters before the
    // semicolon, as in "&#12a;".
    if (error != std::errc{} || end != &markup[semicolon])
        return std::nullopt;
    return Reference{markup.substr(0, semicolon + 1), code};
}

/// Takes off what stands before the first of the stops.
std::string_view takeUntil(std::string_view& text, std::string_view stops)
{
    // Without a stop the search gives npos, and substr() then takes the whole rest.
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

void skip(std::string_view& text, std::string_view characters)
{
    // The minimum covers the case where every character is skipped and the search gives npos.
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view takeAttributeValue(std::string_view& text)
{
    const std::string_view quote = text.substr(0, 1);
    // An unquoted value runs to the next white space. A quoted one may contain white space, and
    // without a closing quote it takes the rest of the tag.
    if (quote != "\"" && quote != "'")
        return takeUntil(text, WHITE_SPACE);
    text.remove_prefix(1);
    const std::string_view value = takeUntil(text, quote);
    skip(text, quote);
    return value;
}

// The slash decides the kind: "b" only begins, "/b" only ends, and "br/" does both. For "font
// color='red' size=12" the name is "font" and the attributes are color "red" and size "12". Names
// are lowered in case, values are kept as written.
struct Tag {
    /// From what stands between the angle brackets.
    explicit Tag(std::string_view text) : ends(text.starts_with('/') || text.ends_with('/'))
    {
        if (text.starts_with('/'))
            text.remove_prefix(1);
        else
            begins = true;
        name = toLowerCase(takeUntil(text, " \t\r\n/"));
        // Each round uses up at least one character, even a stray "=", so the loop comes to an
        // end.
        while (!text.empty()) {
            skip(text, WHITE_SPACE);
            const std::string attribute = toLowerCase(takeUntil(text, " \t\r\n="));
            skip(text, " \t\r\n=");
            attributes.set(attribute, takeAttributeValue(text));
        }
    }

    bool begins = false;
    bool ends;
    std::string name;
    Record attributes;
};

class Parser {
public:
    explicit Parser(const StyleSheet* styleSheet) : _styleSheet(styleSheet) {}

    FormattedText parse(std::string_view markup)
    {
        while (!markup.empty()) {
            for (const char32_t code : decodeUtf8(takeUntil(markup, "<&")))
                add(code);
            // readSpecial() reports at least 1, which guarantees progress.
            if (!markup.empty())
                markup.remove_prefix(readSpecial(markup));
        }
        return std::move(_text);
    }

private:
    struct OpenTag {
        std::string name;
        TextFormat format;
    };

    /// Reads from a "<" or "&" on, and tells how far.
    std::size_t readSpecial(std::string_view markup)
    {
        if (const auto reference = referenceAt(markup)) {
            add(reference->code);
            return reference->text.size();
        }
        // Meeting another "<" before any ">" means this one is no tag. In "a < b <i>" the first
        // "<" is added as text and reading goes on right behind it.
        const std::size_t close = markup.front() == '<' ? markup.find_first_of("<>", 1) : NOT_FOUND;
        if (close == NOT_FOUND || markup[close] != '>') {
            add(markup.front());
            return 1;
        }
        readTag(Tag(markup.substr(1, close - 1)));
        return close + 1;
    }

    void readTag(const Tag& tag)
    {
        // Returns before the stack is touched, so a "br" needs no closing tag.
        if (tag.name == "br")
            return add('\n');
        // Opening and closing tags both ask for a break, yet "a</p><p>b" yields "a", one line
        // break and "b", because the request is a flag and not a count.
        if (tag.name == "p")
            _paragraphDue = !_text.empty() && _text.back().code != '\n';
        // Runs before the end is handled, so a tag that does both is pushed and taken off again at
        // once.
        if (tag.begins)
            _open.push_back({tag.name, formatOf(tag).over(currentFormat())});
        if (tag.ends) {
            const auto innermost = std::ranges::find(_open.rbegin(), _open.rend(), tag.name, &OpenTag::name);
            // Closes the innermost tag of that name together with everything opened inside it: in
            // "<b><i>x</b>" both go. An end tag without a match changes nothing. The base of a
            // reverse iterator lies one past its element, hence the step back.
            if (innermost != _open.rend())
                _open.erase(std::prev(innermost.base()), _open.end());
        }
    }

    TextFormat formatOf(const Tag& tag) const
    {
        TextFormat format = StyleSheet::formatFrom(Record{{"color", tag.attributes["color"]},
                                                          {"fontSize", tag.attributes["size"]},
                                                          {"textAlign", tag.attributes["align"]}});
        if (tag.name == "b")
            format.bold = true;
        else if (tag.name == "i")
            format.italic = true;
        else if (tag.name == "u")
            format.underline = true;
        if (!_styleSheet)
            return format;
        const TextFormat ofClass = _styleSheet->formatOf('.' + tag.attributes["class"].textOr(""));
        // Layers the formats: the class's style goes over the tag name's style, which goes over
        // the tag's own attributes and its bold, italic or underline.
        return ofClass.over(_styleSheet->formatOf(tag.name).over(format));
    }

    TextFormat currentFormat() const { return _open.empty() ? TextFormat{} : _open.back().format; }

    void add(char32_t code)
    {
        // The flag is raised only when there is text already, and text is not taken away during
        // parsing, so back() has an element. The break takes the format of the character before
        // it.
        if (std::exchange(_paragraphDue, false))
            _text.push_back({'\n', _text.back().format});
        _text.push_back({code, currentFormat()});
    }

    const StyleSheet* _styleSheet;
    FormattedText _text;
    std::vector<OpenTag> _open;
    /// The break waits for the next character, so that the last paragraph leaves no empty line behind.
    bool _paragraphDue = false;
};

} // namespace

FormattedText Markup::parse(std::string_view markup, const StyleSheet* styleSheet)
{
    return Parser(styleSheet).parse(markup);
}

std::string Markup::escape(std::string_view text)
{
    std::string markup;
    for (const char character : text) {
        // These three characters are in the table, so the search finds an entry and may be
        // dereferenced. "a<b" becomes "a&lt;b", which parse() reads back as the same text; quotes
        // need no change outside a tag.
        if (character == '<' || character == '>' || character == '&')
            markup += std::ranges::find(NAMED_REFERENCES, static_cast<char32_t>(character), &Reference::code)->text;
        else
            markup += character;
    }
    return markup;
}

std::size_t Markup::referenceLength(std::string_view markup)
{
    const auto reference = referenceAt(markup);
    // Zero tells the caller that no reference starts here; "&amp;x" gives 5.
    return reference ? reference->text.size() : 0;
}

} // namespace platform
