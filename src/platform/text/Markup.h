#pragma once

#include "platform/text/FormattedText.h"

namespace platform {

class StyleSheet;

/// Text with tags and character references, as in `<span class="label">Time &amp; tide</span><br>`.
///
/// The tags are b, i, u, br, p (align) and font (color, size); any tag may have a class. Other tags mean what the style
/// sheet says, and white space counts as it stands.
class Markup {
public:
    /// Never fails: a tag left open lasts to the end, and a stray "<" or "&" is an ordinary character.
    static FormattedText parse(std::string_view markup, const StyleSheet* styleSheet);

    /// The markup that shows a plain text as it stands.
    static std::string escape(std::string_view text);

    /// The length of the character reference that the markup begins with; 0 when it begins with none.
    static std::size_t referenceLength(std::string_view markup);
};

} // namespace platform
