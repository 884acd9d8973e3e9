#pragma once

#include "FrameRecord.h"
#include "Surfaces.h"

/// A part of a screen, as a plain program paints it: filled with its colour where it is flat, else as a picture.
struct Part {
    platform::PixelRect area;
    Surface picture;
    std::optional<std::uint32_t> flatColor;

    explicit Part(const Picture& part);
    Part(const platform::PixelRect& area, Surface picture) : area(area), picture(std::move(picture)) {}

    void paint(cairo_t* cr, double alpha) const;
};

/// The pictures of a record, ready to paint, and the frames that paint them. Each area that changed is painted layer
/// by layer, as the game shows them: the backdrop, the falling pieces, the shape, the balls and the lines of dashes,
/// none of them outside the play view's bitmap; then the scene's own screen, the halves of a scene that is sliced
/// away, and the screen that fades over it all.
class RecordedFrames {
public:
    enum class Way {
        /// Area by area, straight into the window.
        STRAIGHT,
        /// As the framework's design must: the level into a bitmap of the play view's size and place, through one
        /// rectangle around all that changed in it, and then that rectangle of the bitmap into the window with what
        /// lies above it.
        THROUGH_PLAY_BITMAP,
    };

    RecordedFrames(const FrameRecord& record, Way way);

    void paint(int index);

private:
    std::vector<platform::PixelRect> levelChanges(const ShownFrame& last, const ShownFrame& frame) const;
    std::vector<platform::PixelRect> stageChanges(const ShownFrame& last, const ShownFrame& frame) const;
    void paintStraight(const ShownFrame& frame, std::vector<platform::PixelRect> areas);
    void paintThroughPlayBitmap(const ShownFrame& frame, const platform::PixelRect& dirty,
                                std::vector<platform::PixelRect> areas);
    void paintLevel(cairo_t* cr, const ShownFrame& frame, const platform::PixelRect& area);
    void paintAbove(cairo_t* cr, const ShownFrame& frame, const platform::PixelRect& area) const;

    platform::PixelRect areaOf(const ShownPiece& piece) const;
    platform::Point cornerOf(const ShownBall& ball) const;
    platform::PixelRect areaOf(const ShownBall& ball) const;
    platform::PixelRect areaOf(const ShownLine& line) const;
    platform::PixelRect areaOf(const ShownBitmap& bitmap) const;

    void tint(const ShownPiece& piece);
    void paintPiece(cairo_t* cr, const ShownPiece& piece);
    void paintLine(cairo_t* cr, const ShownLine& line) const;

    const FrameRecord& _record;
    Way _way;
    Part _shape;
    std::vector<Part> _sceneParts;
    std::vector<Part> _screenParts;
    std::vector<Surface> _pieces;
    std::vector<Surface> _tinted;
    std::vector<Surface> _halves;
    std::map<double, Surface> _balls;
    Surface _playBitmap;
};
