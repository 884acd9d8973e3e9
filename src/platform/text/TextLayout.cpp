/*
 * Places characters in three steps. The constructor makes a cell for each character, with the
 * default format merged in, and cuts the cells into paragraphs at the line breaks. addParagraph
 * then breaks a paragraph into lines with fillLine and stacks them with stackLine, which adds to
 * the height so far. Lines are shifted for their alignment last, since that may depend on the
 * widest of them. The lines are spans over _cells, so _cells must not grow once the first
 * paragraph is added.
 */
#include "platform/text/TextLayout.h"

#include "platform/drawing/Canvas.h"
#include "platform/text/Typeface.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

constexpr char32_t BULLET = 0x2022;

// In ems.
constexpr double BULLET_ROOM = 1;
constexpr double TAB_WIDTH = 3;
constexpr double ITALIC_SLANT = 0.2;

Typeface& typefaceOf(const TextFormat& format)
{
    // Fields are read unchecked here and below, which holds because cells get their formats merged
    // over a default with every field set.
    return *format.bold ? Typeface::bold() : Typeface::plain();
}

bool isWhiteSpace(char32_t code)
{
    // Takes in tabs, line breaks and the other control characters. A no-break space (0xA0) is not
    // among them, so a line does not break there.
    return code <= ' ';
}

double nextTabStop(double x, const TextFormat& paragraph)
{
    // The first listed stop beyond x wins. After those come even steps of three ems: at size 12
    // they are 36 apart, so x = 40 goes to 72, and so does x = 36, since a tab has to move on. The
    // lower limit of 1 keeps a size of 0 from dividing by zero.
    const auto stop = std::ranges::find_if(*paragraph.tabStops, [x](double position) { return position > x; });
    const double interval = std::max(TAB_WIDTH * *paragraph.size, 1.0);
    return stop != paragraph.tabStops->end() ? *stop : (std::floor(x / interval) + 1) * interval;
}

double shareOfSlack(TextAlign align)
{
    if (align == TextAlign::LEFT)
        return 0;
    return align == TextAlign::CENTER ? 0.5 : 1;
}

/// One em long.
const Path& underlinePath()
{
    // The y axis points down, so the bar lies from 0.1 to 0.16 em below the baseline.
    static const Path path = [] {
        Path bar;
        bar.moveTo({0, 0.1});
        for (const Point corner : {Point{1, 0.1}, Point{1, 0.16}, Point{0, 0.16}})
            bar.lineTo(corner);
        return bar;
    }();
    return path;
}

} // namespace

TextLayout::TextLayout(const FormattedText& text, const TextFormat& defaultFormat, const Options& options)
{
    for (const auto& [code, format] : text)
        _cells.push_back(cellFor(code, format.over(defaultFormat)));
    // A closing break gives the last paragraph a format and a height even when it is empty.
    _cells.push_back(cellFor('\n', _cells.empty() ? defaultFormat : _cells.back().format));

    constexpr double ENDLESS = std::numeric_limits<double>::infinity();
    const double wrapWidth = options.wordWrap ? options.width.value_or(ENDLESS) : ENDLESS;
    std::vector<Line> lines;
    for (auto begin = _cells.begin(); begin != _cells.end();) {
        // The closing break makes sure that a break is found, so adding 1 never goes past the end.
        const auto end = std::ranges::find(begin, _cells.end(), U'\n', &Cell::code) + 1;
        addParagraph({begin, end}, wrapWidth, lines);
        begin = end;
    }

    _width = std::ranges::max(lines, {}, &Line::width).width;
    for (const Line& line : lines) {
        // In a room of 200, a line of 150 moves by 25 when centered and by 50 when aligned right.
        // A line wider than the room has no slack and stays at the left.
        const double slack = std::max(options.width.value_or(_width) - line.width, 0.0);
        for (Cell& cell : line.cells)
            cell.box.x += slack * shareOfSlack(line.align);
    }
}

void TextLayout::draw(Canvas& canvas, const DrawOptions& options) const
{
    for (const std::vector<Cell>* cells : {&_cells, &_bullets}) {
        for (const Cell& cell : *cells) {
            // Points above the baseline have a negative y, so the negative factor leans them to
            // the right: at y = -0.5 the shift is 0.1 em.
            if (cell.glyph)
                fill(cell.glyph->outline, {.c = *cell.format.italic ? -ITALIC_SLANT : 0}, cell, canvas, options);
        }
    }
    drawUnderlines(canvas, options);
}

TextLayout::Cell TextLayout::cellFor(char32_t code, TextFormat format)
{
    Cell cell{code, std::move(format)};
    if (code >= ' ') {
        // The cell keeps a pointer to a glyph that the typeface owns, so the typeface must keep
        // its glyphs in place while layouts use them.
        cell.glyph = &typefaceOf(cell.format).glyph(code);
        cell.box.width = cell.glyph->advance * *cell.format.size + *cell.format.letterSpacing;
    }
    return cell;
}

double TextLayout::kerningBetween(const Cell& first, const Cell& second)
{
    const TextFormat& format = first.format;
    // A kerning value belongs to one typeface at one size, so a change of weight or size between
    // the two cells rules it out.
    const bool kerned = first.glyph && second.glyph && *format.kerning && format.bold == second.format.bold &&
                        format.size == second.format.size;
    return kerned ? typefaceOf(format).kerning(first.code, second.code) * *format.size : 0;
}

/// Sets cells side by side, and tells how many go on the line. White space may hang over its end, and a word is broken
/// only when it has the line to itself.
std::size_t TextLayout::fillLine(std::span<Cell> cells, const TextFormat& paragraph, double left, double right)
{
    // Counts the cells up to and including the last white space, so the space stays on the line it
    // ends. With cells 10 wide and right at 40, the d of "ab cd" reaches 50 and the line takes 3
    // cells.
    std::size_t wordStart = 0;
    double x = left;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        Cell& cell = cells[index];
        cell.box.x = index > 0 ? x + kerningBetween(cells[index - 1], cell) : x;
        if (cell.code == '\t')
            cell.box.setRight(nextTabStop(x, paragraph));
        x = cell.box.right();

        if (isWhiteSpace(cell.code))
            wordStart = index + 1;
        else if (x > right && index > 0)
            return wordStart > 0 ? wordStart : index;
    }
    return cells.size();
}

/// The path is in ems from the cell's origin on the baseline, once the shaping has been applied.
void TextLayout::fill(const Path& path, const Matrix& shaping, const Cell& cell, Canvas& canvas, DrawOptions options)
{
    const double size = *cell.format.size;
    // The order matters: the shaping works in ems, the next matrix scales to the size and moves to
    // the cell, and the caller's matrix comes last.
    options.matrix = shaping.then({size, 0, 0, size, cell.box.x, cell.baseline}).then(options.matrix);
    canvas.drawPath(path, {.color = *cell.format.color, .fillRule = FillRule::NON_ZERO}, options);
}

/// One bar for each run of like cells: a bar for each cell would show its seams.
void TextLayout::drawUnderlines(Canvas& canvas, const DrawOptions& options) const
{
    for (auto first = _cells.begin(); first != _cells.end();) {
        const auto end = std::find_if(first + 1, _cells.end(), [&](const Cell& cell) {
            return cell.baseline != first->baseline || cell.format != first->format;
        });
        // In ems, because fill scales by the size again: a run from 10 to 58 at size 12 is 4 ems
        // long. A new baseline ends a run, so no bar spans two lines.
        const double length = (std::prev(end)->box.right() - first->box.x) / *first->format.size;
        if (*first->format.underline)
            fill(underlinePath(), Matrix::scaling(length, 1), *first, canvas, options);
        first = end;
    }
}

void TextLayout::addParagraph(std::span<Cell> cells, double wrapWidth, std::vector<Line>& lines)
{
    const Cell& first = cells.front();
    const TextFormat& paragraph = first.format;
    const double margin = *paragraph.leftMargin + *paragraph.blockIndent;
    const double textMargin = margin + (*paragraph.bullet ? BULLET_ROOM * *paragraph.size : 0);

    // The indent counts for the first line only; later lines start at the text margin.
    for (double left = textMargin + *paragraph.indent; !cells.empty(); left = textMargin) {
        const auto line = cells.first(fillLine(cells, paragraph, left, wrapWidth - *paragraph.rightMargin));
        cells = cells.subspan(line.size());
        // The very first line gets no leading above it. The first line of a later paragraph gets
        // that paragraph's own.
        stackLine(line, lines.empty() ? 0 : *paragraph.leading);

        // White space at the end is left out of the width, so that it does not push centered or
        // right-aligned text aside. A line of nothing else ends where it starts.
        const auto last = std::ranges::find_if_not(line.rbegin(), line.rend(), isWhiteSpace, &Cell::code);
        const double right = last == line.rend() ? left : last->box.right();
        lines.push_back({line, *paragraph.align, right + *paragraph.rightMargin});
    }
    // Waits until the lines are stacked, as the first cell has no baseline before. Bullets have
    // their own list because boxOf counts in _cells, where an extra cell would shift the indices.
    if (*paragraph.bullet && first.code != '\n') {
        Cell& bullet = _bullets.emplace_back(cellFor(BULLET, paragraph));
        bullet.box.x = margin;
        bullet.baseline = first.baseline;
    }
}

/// Puts a line below the others, with all its cells on one baseline.
void TextLayout::stackLine(std::span<Cell> cells, double gap)
{
    double ascent = 0;
    double descent = 0;
    for (const Cell& cell : cells) {
        // The highest ascent and the deepest descent may come from different cells. The break
        // counts too, which gives an empty line its height.
        ascent = std::max(ascent, typefaceOf(cell.format).ascent() * *cell.format.size);
        descent = std::max(descent, typefaceOf(cell.format).descent() * *cell.format.size);
    }
    const double top = _height + gap;
    for (Cell& cell : cells) {
        cell.box.y = top;
        cell.box.height = ascent + descent;
        cell.baseline = top + ascent;
    }
    _height = top + ascent + descent;
}

} // namespace platform
