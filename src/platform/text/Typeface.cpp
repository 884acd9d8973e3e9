/*
 * Supplies glyph outlines, advances, line metrics and kerning, all in ems, so that callers only
 * multiply by the text size. FreeType and HarfBuzz both read the same embedded bytes. A glyph is
 * traced into a Path once and then kept, while kerning is worked out by shaping the pair on each
 * call. The plain and the bold typeface are each opened at their first use and stay open.
 */
#include "platform/text/Typeface.h"

#include "platform/object/Error.h"

#include <array>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace platform {

// Embedded by the build.
std::span<const unsigned char> plainTypefaceFile();
std::span<const unsigned char> boldTypefaceFile();

namespace {

// The function is part of the type, so a Handle can start out empty and be reset later without
// naming it again.
template <auto destroy>
struct Destroyer {
    void operator()(auto* handle) const { destroy(handle); }
};

template <class T, auto destroy>
using Handle = std::unique_ptr<T, Destroyer<destroy>>;

void check(FT_Error error)
{
    // FreeType reports success as 0.
    if (error)
        throw Error("The typeface cannot be read");
}

/// Gathers an outline in font units as a Path in ems.
struct Tracer {
    // FreeType hands the pointer given to FT_Outline_Decompose back to each step as an untyped
    // context.
    static Tracer& of(void* context) { return *static_cast<Tracer*>(context); }

    static int move(const FT_Vector* end, void* context)
    {
        of(context).path.moveTo(of(context).inEms(end));
        // Tells FreeType to go on; any other value would stop the outline there.
        return 0;
    }

    static int line(const FT_Vector* end, void* context)
    {
        of(context).path.lineTo(of(context).inEms(end));
        return 0;
    }

    static int quadratic(const FT_Vector* control, const FT_Vector* end, void* context)
    {
        Tracer& tracer = of(context);
        tracer.path.curveTo(tracer.inEms(control), tracer.inEms(end));
        return 0;
    }

    static int cubic(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* end, void* context)
    {
        Tracer& tracer = of(context);
        tracer.path.curveTo(tracer.inEms(control1), tracer.inEms(control2), tracer.inEms(end));
        return 0;
    }

    Point inEms(const FT_Vector* point) const
    {
        // FreeType's y axis points up and the canvas's points down, hence the sign: (512, 1024) in
        // an em of 2048 becomes (0.25, -0.5).
        return {static_cast<double>(point->x) / em, static_cast<double>(-point->y) / em};
    }

    double em;
    Path path;
};

Path pathOf(FT_Outline& outline, double em)
{
    // The shift and delta that follow the four functions are left at 0, so the points arrive
    // unchanged.
    static constexpr FT_Outline_Funcs STEPS{&Tracer::move, &Tracer::line, &Tracer::quadratic, &Tracer::cubic};
    Tracer tracer{em};
    check(FT_Outline_Decompose(&outline, &STEPS, &tracer));
    return tracer.path;
}

} // namespace

/// FreeType gives the outlines. It cannot read the typeface's kerning, which is in a GPOS table; HarfBuzz does that.
struct Typeface::Font {
    explicit Font(std::span<const unsigned char> file)
    {
        FT_Library freeType = nullptr;
        check(FT_Init_FreeType(&freeType));
        // Handed over before the next check, so that the library is released if the face cannot be
        // opened and the constructor throws.
        library.reset(freeType);
        // Neither FreeType nor the read-only blob below copies the file, so its bytes must outlive
        // the Font.
        check(FT_New_Memory_Face(freeType, file.data(), static_cast<FT_Long>(file.size()), 0, &face));

        const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(reinterpret_cast<const char*>(file.data()),
                                                                     static_cast<unsigned>(file.size()),
                                                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        // HarfBuzz counts references: the font keeps its face and the face its blob, so both
        // handles may let go when the constructor ends.
        const Handle<hb_face_t, hb_face_destroy> shaperFace(hb_face_create(blob.get(), 0));
        // A new font is scaled to its units per em, so positions come in font units and kerning
        // can divide them by the em.
        shaper.reset(hb_font_create(shaperFace.get()));
    }

    // Returned as a double so that the metrics are not divided as integers, which would cut most
    // fractions of an em to 0.
    double em() const { return face->units_per_EM; }

    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    /// Goes with the library.
    FT_Face face = nullptr;
    Handle<hb_font_t, hb_font_destroy> shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

Typeface::Typeface(std::span<const unsigned char> file) : _font(std::make_unique<Font>(file)) {}
Typeface::~Typeface() = default;

Typeface& Typeface::plain()
{
    static Typeface typeface(plainTypefaceFile());
    return typeface;
}

Typeface& Typeface::bold()
{
    static Typeface typeface(boldTypefaceFile());
    return typeface;
}

double Typeface::ascent() const
{
    return _font->face->ascender / _font->em();
}

double Typeface::descent() const
{
    // FreeType measures the descender upwards, which makes it negative below the baseline; the
    // layout adds descents as positive heights.
    return -_font->face->descender / _font->em();
}

const Glyph& Typeface::glyph(char32_t character)
{
    if (const auto known = _glyphs.find(character); known != _glyphs.end())
        return known->second;

    // Unscaled loading gives font units and needs no size to be set. A character that the typeface
    // lacks loads its missing glyph instead of failing.
    check(FT_Load_Char(_font->face, character, FT_LOAD_NO_SCALE));
    FT_GlyphSlotRec& loaded = *_font->face->glyph;
    const double advance = static_cast<double>(loaded.advance.x) / _font->em();
    // The loaded slot is overwritten by the next load, so the outline is copied into a Path here.
    return _glyphs[character] = {pathOf(loaded.outline, _font->em()), advance};
}

double Typeface::kerning(char32_t first, char32_t second)
{
    // A ligature would turn a pair such as "fi" into one glyph, which leaves no advance to
    // compare.
    static constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                               HB_FEATURE_GLOBAL_END};
    const std::array<hb_codepoint_t, 2> pair{first, second};
    hb_buffer_t* buffer = _font->buffer.get();
    // The buffer is reused between calls. Clearing it also forgets the direction and the script,
    // so both are set again each time.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_codepoints(buffer, pair.data(), pair.size(), 0, pair.size());
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(_font->shaper.get(), buffer, &NO_LIGATURES, 1);
    // Another substitution may still join or split the pair; no kerning can be told then.
    if (hb_buffer_get_length(buffer) != pair.size())
        return 0;

    // After shaping, this field holds a glyph index and no longer the character.
    const hb_codepoint_t firstGlyph = hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint;
    const hb_position_t kerned = hb_buffer_get_glyph_positions(buffer, nullptr)->x_advance;
    // Kerning shows as a change in the first glyph's advance: 1100 instead of 1200 in an em of
    // 2000 gives -0.05, which kerningBetween turns into -1 at size 20.
    return (kerned - hb_font_get_glyph_h_advance(_font->shaper.get(), firstGlyph)) / _font->em();
}

} // namespace platform
