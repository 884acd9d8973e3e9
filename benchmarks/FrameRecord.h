#pragma once

#include "platform/geometry/ColorTransform.h"
#include "platform/geometry/Matrix.h"
#include "platform/geometry/PixelRect.h"
#include "platform/object/Object.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace quorvel {
class GameRun;
}

namespace platform {
class Bitmap;
class BitmapData;
class DisplayObject;
}

namespace framework::inline gameEngine {
class GameObject;
}

/// Pixels as a plain drawing program keeps a picture that is ready: premultiplied ARGB, row after row.
struct Picture {
    /// Where a part of a screen lies on the stage; a piece's picture lies at the origin.
    platform::PixelRect area;
    std::vector<std::uint32_t> pixels;
    /// Set when every pixel is this one, premultiplied: a plain program fills such a rectangle with its colour.
    std::optional<std::uint32_t> flatColor;
    /// Set when no pixel lets anything through: a plain program copies such a picture.
    bool opaque = false;
};

/// What a shown thing belongs to, by which a frame tells it from the others: its object in the game.
using Owner = const void*;

/// A falling piece as a frame showed it.
struct ShownPiece {
    Owner owner = nullptr;
    std::size_t picture = 0;
    /// From the picture's pixels to the stage's.
    platform::Matrix matrix;
    /// The share of each channel that is the colour into which the piece fades.
    double fade = 0;
    std::uint32_t fadeColor = 0;

    bool operator==(const ShownPiece&) const = default;
};

struct ShownBall {
    Owner owner = nullptr;
    platform::Point center;
    double radius = 0;

    bool operator==(const ShownBall&) const = default;
};

/// A line of dashes: the slice line, or those of a slice that ended or failed while they are wiped away.
struct ShownLine {
    Owner owner = nullptr;
    std::array<platform::Point, 2> ends;

    bool operator==(const ShownLine&) const = default;
};

/// A bitmap of a half of a scene that is sliced away: its opaque core or the wedge along the cut.
struct ShownBitmap {
    Owner owner = nullptr;
    std::size_t picture = 0;
    /// Whole pixels, as the game snaps it.
    platform::Point corner;

    bool operator==(const ShownBitmap&) const = default;
};

/// What the game showed in one frame, in the stage's pixels.
struct ShownFrame {
    /// Another scene has the game repaint the whole stage.
    Owner scene = nullptr;
    bool showsLevel = false;
    std::vector<ShownPiece> pieces;
    std::vector<ShownBall> balls;
    /// The slice line runs from where the finger went down to where it is.
    std::vector<ShownLine> lines;
    /// The parts of the scene's own screen whose pixels changed.
    std::vector<std::size_t> changedSceneParts;
    /// Over all of the scene, where it stood before the slice.
    std::vector<ShownBitmap> halves;
    /// The screen that fades in or out over the level, and its alpha.
    bool showsScreen = false;
    double screenAlpha = 0;
};

/// The slice line's dashes, in the stage's pixels.
struct ShownDashes {
    double thickness = 0;
    double dash = 0;
    double space = 0;
};

/// What the frames of a case showed, for a floor to paint the same. The game is read between frames, outside their
/// time, and only what the frames themselves drew goes into the pictures.
class FrameRecord {
public:
    explicit FrameRecord(quorvel::GameRun& game);

    quorvel::GameRun& game;

    /// Finds the screen that fades over the level, once it is there, and follows it from then on.
    void watchScreen(std::function<platform::DisplayObject*()> find) { _findScreen = std::move(find); }
    /// Pictures the parts of the screen, while it is fully there.
    void keepScreenParts();
    /// Pictures what the scene shows of its own: the shape, the falling pieces and the parts of the level's screen
    /// over them, or the main menu.
    void keepSceneParts();
    /// Where the finger went down and where it is now, for the frame that comes next.
    void moveFinger(platform::Point from, platform::Point to) { _finger = {from, to}; }

    /// What shows before the first frame, for it to be told what changed.
    void recordStart();
    void recordFrame();
    /// The last of them stands for what showed before the frames that follow.
    void forgetFrames();

    std::optional<ShownFrame> start;
    std::vector<ShownFrame> frames;
    std::vector<Picture> piecePictures;
    std::vector<Picture> halfPictures;
    /// The parts of the fading screen in the order in which they are painted, each as it shows at full alpha.
    std::vector<Picture> screenParts;
    /// Of the shape, which covers the pieces that fall behind it.
    std::vector<platform::Point> shapeOutline;
    /// The bitmap that the level is drawn into, on the stage. Nothing of the level shows outside it.
    platform::PixelRect playArea;
    /// The parts of the scene's own screen, over the shape.
    std::vector<Picture> sceneParts;
    ShownDashes dashes;

private:
    ShownFrame shownNow();
    void findScreen();
    void recordLevel(ShownFrame& frame);
    void recordLines(ShownFrame& frame, const platform::Matrix& toStage) const;
    void recordHalves(ShownFrame& frame);
    void findChangedSceneParts(ShownFrame& frame) const;
    std::vector<platform::PixelRect> areasOfHalves(const ShownFrame& frame) const;
    std::size_t pictureOf(const framework::GameObject& piece);
    std::size_t pictureOf(const platform::Bitmap& half);
    platform::BitmapData& scratch() const;

    std::function<platform::DisplayObject*()> _findScreen;
    platform::Ref<platform::DisplayObject> _screen;
    std::optional<std::array<platform::Point, 2>> _finger;
    std::map<const framework::GameObject*, std::size_t> _pieces;
    std::map<const platform::Bitmap*, std::size_t> _halves;
};
