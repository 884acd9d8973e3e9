#pragma once

#include "platform/geometry/Rectangle.h"
#include "platform/text/FormattedText.h"

#include <span>

namespace platform {

class Canvas;
class Path;
struct DrawOptions;
struct Glyph;
struct Matrix;

/// A text broken into lines, with each character in its place. The first line's top left corner is the origin.
class TextLayout {
public:
    struct Options {
        /// The room in which lines are aligned; without one, that of the widest line.
        std::optional<double> width;
        bool wordWrap = false;
    };

    TextLayout() = default;

    /// The default format must have every field set.
    TextLayout(const FormattedText& text, const TextFormat& defaultFormat, const Options& options);

    /// The room that the text needs, margins included. An empty text has one empty line.
    double width() const { return _width; }
    double height() const { return _height; }

    /// As high as the character's line, and as wide as its advance and its letter spacing.
    const Rectangle& boxOf(std::size_t index) const { return _cells[index].box; }

    void draw(Canvas& canvas, const DrawOptions& options) const;

private:
    struct Cell {
        char32_t code = 0;
        TextFormat format;
        /// Null for a character that only takes room.
        const Glyph* glyph = nullptr;
        Rectangle box;
        double baseline = 0;
    };

    struct Line {
        std::span<Cell> cells;
        TextAlign align;
        /// With the margins, without the white space at its end.
        double width;
    };

    static Cell cellFor(char32_t code, TextFormat format);
    static double kerningBetween(const Cell& first, const Cell& second);
    static std::size_t fillLine(std::span<Cell> cells, const TextFormat& paragraph, double left, double right);
    static void fill(const Path& path, const Matrix& shaping, const Cell& cell, Canvas& canvas, DrawOptions options);

    void drawUnderlines(Canvas& canvas, const DrawOptions& options) const;
    void addParagraph(std::span<Cell> cells, double wrapWidth, std::vector<Line>& lines);
    void stackLine(std::span<Cell> cells, double gap);

    std::vector<Cell> _cells;
    std::vector<Cell> _bullets;
    double _width = 0;
    double _height = 0;
};

} // namespace platform
