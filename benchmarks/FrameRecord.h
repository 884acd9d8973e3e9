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
};

/// A falling piece as a frame showed it.
struct ShownPiece {
    std::size_t picture = 0;
    /// From the picture's pixels to the stage's.
    platform::Matrix matrix;
    /// The share of each channel that is the colour into which the piece fades.
    double fade = 0;
    std::uint32_t fadeColor = 0;
};

struct ShownBall {
    platform::Point center;
    double radius = 0;
};

/// What the game showed in one frame, in the stage's pixels.
struct ShownFrame {
    std::vector<ShownPiece> pieces;
    std::vector<ShownBall> balls;
    /// From where the finger went down to where it is.
    std::optional<std::array<platform::Point, 2>> sliceLine;
    /// The dashes of slices that ended or failed, while they are wiped away.
    std::vector<std::array<platform::Point, 2>> wipes;
    /// The parts of the level's screen whose pixels changed.
    std::vector<std::size_t> changedLevelParts;
    /// Of the screen that fades in or out over the level; 0 while it is not on the stage.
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
    /// Pictures what the level shows over its falling pieces: the shape and the parts of the level's screen.
    void keepLevelParts();
    /// Where the finger went down and where it is now, for the frame that comes next.
    void moveFinger(platform::Point from, platform::Point to) { _finger = {from, to}; }

    void recordFrame();
    void forgetFrames() { frames.clear(); }

    std::vector<ShownFrame> frames;
    std::vector<Picture> piecePictures;
    /// The parts of the fading screen in the order in which they are painted, each as it shows at full alpha.
    std::vector<Picture> screenParts;
    /// Of the shape, which covers the pieces that fall behind it.
    std::vector<platform::Point> shapeOutline;
    /// The parts of the level's own screen, over the shape.
    std::vector<Picture> levelParts;
    ShownDashes dashes;

private:
    void findScreen();
    void recordLevel(ShownFrame& frame);
    void recordWipes(ShownFrame& frame, const platform::Matrix& toStage) const;
    void findChangedLevelParts(ShownFrame& frame);
    std::size_t pictureOf(const framework::GameObject& piece);
    platform::BitmapData& scratch() const;

    std::function<platform::DisplayObject*()> _findScreen;
    platform::Ref<platform::DisplayObject> _screen;
    std::optional<std::array<platform::Point, 2>> _finger;
    std::map<const framework::GameObject*, std::size_t> _pieces;
    std::vector<std::uint32_t> _lastWindow;
};
