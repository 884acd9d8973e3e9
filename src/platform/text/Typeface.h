#pragma once

#include "platform/drawing/Path.h"

#include <map>
#include <memory>
#include <span>

namespace platform {

struct Glyph {
    /// Unhinted, so that it is right at any scale. The origin is on the baseline, and y grows downward.
    Path outline;
    double advance = 0;
};

/// One weight of the embedded typeface. All its lengths are in ems.
class Typeface {
public:
    static Typeface& plain();
    static Typeface& bold();

    ~Typeface();

    double ascent() const;
    double descent() const;

    /// Lasts as long as the program. A character that the typeface lacks gets its placeholder.
    const Glyph& glyph(char32_t character);

    /// What to add to the first character's advance when the second follows it.
    double kerning(char32_t first, char32_t second);

private:
    struct Font;

    explicit Typeface(std::span<const unsigned char> file);

    std::unique_ptr<Font> _font;
    std::map<char32_t, Glyph> _glyphs;
};

} // namespace platform
