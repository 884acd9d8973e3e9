#include "FrameRecord.h"

#include "framework/gameEngine/effects/Effect.h"
#include "framework/gameEngine/graphics/ShapeGraphic.h"
#include "framework/gameEngine/objects/GameObject.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "platform/display/Sprite.h"
#include "platform/drawing/BitmapData.h"
#include "platform/drawing/Canvas.h"
#include "quorvel/game/effects/SliceInvalidEffect.h"
#include "support/quorvel/GameRun.h"
#include "support/quorvel/LevelSight.h"

#include <algorithm>
#include <cmath>

using namespace quorvel;

namespace {

// As the game draws the slice line and its falling pieces.
constexpr double LINE_THICKNESS = 10;
constexpr double DASH_LENGTH = 22;
constexpr double SPACE_LENGTH = 10;
const char* const PIECE_TYPE = "removedShape";

/// From the game's coordinates to the stage's pixels.
Matrix gameToStage(const GameRun& game)
{
    const Point origin = game.toStage({0, 0});
    const Point across = game.toStage({1, 0}) - origin;
    const Point down = game.toStage({0, 1}) - origin;
    return {across.x, across.y, down.x, down.y, origin.x, origin.y};
}

/// The pixels of a cached drawing are made at twice the size when it is shown magnified by more than that.
double rasterDensity(const Matrix& matrix)
{
    return std::abs(matrix.a * matrix.d - matrix.b * matrix.c) > 2 ? 2 : 1;
}

/// Too small a flat area is not worth filling apart from the pixels around it.
constexpr long MIN_FLAT_PIXELS = 4096;

std::span<const std::uint32_t> rowOf(const BitmapData& bitmap, int y, int left, int right)
{
    return bitmap.pixels().subspan(static_cast<std::size_t>(y) * bitmap.width() + left, right - left);
}

/// The smallest part of the area outside which every pixel is clear; empty for none.
PixelRect inkOf(const BitmapData& bitmap, const PixelRect& area)
{
    const auto inked = [](std::uint32_t pixel) { return pixel != 0; };
    PixelRect ink{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        const auto row = rowOf(bitmap, y, area.left, area.right);
        const auto first = std::ranges::find_if(row, inked);
        if (first == row.end())
            continue;
        const auto last = std::find_if(row.rbegin(), row.rend(), inked);
        ink = {std::min(ink.left, area.left + static_cast<int>(first - row.begin())), std::min(ink.top, y),
               std::max(ink.right, area.left + static_cast<int>(row.rend() - last)), y + 1};
    }
    return ink.empty() ? PixelRect{} : ink;
}

/// The rows through the middle of the area whose middle part is all of the middle pixel's colour: the body of a
/// panel, which a plain program fills with its colour.
PixelRect flatMiddleOf(const BitmapData& bitmap, const PixelRect& area)
{
    const int middleY = (area.top + area.bottom) / 2;
    const auto middle = rowOf(bitmap, middleY, area.left, area.right);
    const auto middleX = static_cast<std::ptrdiff_t>(middle.size() / 2);
    const std::uint32_t color = middle[middleX];
    const auto other = [color](std::uint32_t pixel) { return pixel != color; };
    const auto before = middle.first(middleX);
    const int left =
        area.left + static_cast<int>(std::find_if(before.rbegin(), before.rend(), other).base() - before.begin());
    const auto after = middle.subspan(middleX);
    const int right = area.left + static_cast<int>(middleX + (std::ranges::find_if(after, other) - after.begin()));
    const auto isFlat = [&](int y) { return std::ranges::none_of(rowOf(bitmap, y, left, right), other); };
    int top = middleY;
    while (top > area.top && isFlat(top - 1))
        --top;
    int bottom = middleY + 1;
    while (bottom < area.bottom && isFlat(bottom))
        ++bottom;
    return {left, top, right, bottom};
}

Picture cropped(const BitmapData& bitmap, const PixelRect& area)
{
    Picture picture{.area = area};
    for (int y = area.top; y < area.bottom; ++y) {
        const auto row = rowOf(bitmap, y, area.left, area.right);
        picture.pixels.insert(picture.pixels.end(), row.begin(), row.end());
    }
    if (std::ranges::adjacent_find(picture.pixels, std::not_equal_to()) == picture.pixels.end())
        picture.flatColor = picture.pixels.front();
    return picture;
}

/// The inked pixels of the area: a flat middle apart, and what lies around it.
void keepPixels(const BitmapData& drawn, const PixelRect& area, std::vector<Picture>& parts)
{
    const PixelRect ink = inkOf(drawn, area);
    if (ink.empty())
        return;
    const PixelRect flat = flatMiddleOf(drawn, ink);
    if (flat == ink || long{flat.width()} * flat.height() < MIN_FLAT_PIXELS) {
        parts.push_back(cropped(drawn, ink));
        return;
    }
    parts.push_back(cropped(drawn, flat));
    for (const PixelRect& band :
         {PixelRect{ink.left, ink.top, ink.right, flat.top}, PixelRect{ink.left, flat.bottom, ink.right, ink.bottom},
          PixelRect{ink.left, flat.top, flat.left, flat.bottom},
          PixelRect{flat.right, flat.top, ink.right, flat.bottom}}) {
        if (!band.empty())
            keepPixels(drawn, band, parts);
    }
}

/// What the object draws itself, without its children: a sprite's own drawing. Nothing is hidden to draw it, which
/// would have the game repaint it.
void keepPart(const DisplayObject& object, const ColorTransform& color, BitmapData& drawn, std::vector<Picture>& parts)
{
    drawn.fillRect(drawn.rect(), 0);
    const DrawOptions options{.matrix = object.globalTransform(), .colorTransform = color};
    const auto* container = dynamic_cast<const Container*>(&object);
    if (!container || container->childCount() == 0) {
        drawn.draw(object, options);
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(container)) {
        Canvas canvas(drawn);
        sprite->graphics().drawOn(canvas, options);
    } else {
        return;
    }
    keepPixels(drawn, drawn.area(), parts);
}

/// Each part that paints pixels of its own, in the order of painting: a container's own drawing, then its children.
void keepPartsOf(const DisplayObject& object, const ColorTransform& color, BitmapData& drawn,
                 std::vector<Picture>& parts)
{
    keepPart(object, color, drawn, parts);
    if (const auto* container = dynamic_cast<const Container*>(&object)) {
        for (const Ref<DisplayObject>& child : container->children()) {
            if (child->visible())
                keepPartsOf(*child, child->colorTransform().then(color), drawn, parts);
        }
    }
}

} // namespace

FrameRecord::FrameRecord(GameRun& game) : game(game) {}

void FrameRecord::recordFrame()
{
    ShownFrame& frame = frames.emplace_back();
    if (game.shows<PlayView>())
        recordLevel(frame);
    findChangedLevelParts(frame);
    findScreen();
    if (_screen && _screen->stage())
        frame.screenAlpha = _screen->alpha();
}

void FrameRecord::keepScreenParts()
{
    findScreen();
    if (!_screen)
        throw Error("The screen is not shown");
    keepPartsOf(*_screen, {}, scratch(), screenParts);
}

void FrameRecord::keepLevelParts()
{
    if (!game.shows<PlayView>())
        return;
    levelParts.clear();
    keepPartsOf(game.hud(), {}, scratch(), levelParts);
    shapeOutline.clear();
    for (const Point point : LevelSight(game).outline)
        shapeOutline.push_back(game.toStage(point));
}

BitmapData& FrameRecord::scratch() const
{
    const Stage& stage = game.host.stage();
    static BitmapData drawn(stage.stageWidth(), stage.stageHeight());
    return drawn;
}

void FrameRecord::findScreen()
{
    if (_screen || !_findScreen)
        return;
    if (DisplayObject* screen = _findScreen())
        _screen = refTo(*screen);
}

void FrameRecord::recordLevel(ShownFrame& frame)
{
    const Matrix toStage = gameToStage(game);
    const double scale = std::sqrt(std::abs(toStage.a * toStage.d - toStage.b * toStage.c));
    dashes = {LINE_THICKNESS * scale, DASH_LENGTH * scale, SPACE_LENGTH * scale};
    if (_finger)
        frame.sliceLine = std::array{game.toStage((*_finger)[0]), game.toStage((*_finger)[1])};
    for (const SeenBall& ball : LevelSight(game).balls)
        frame.balls.push_back({game.toStage(ball.position), ball.radius * scale});

    recordWipes(frame, toStage);
    const double density = rasterDensity(toStage);
    for (const GameObject* piece : game.level().sceneGraph->getObjectsByType(PIECE_TYPE)) {
        const std::size_t picture = pictureOf(*piece);
        const Matrix shown = Matrix::translation(piecePictures[picture].area.toRectangle().topLeft())
                                 .then(Matrix::scaling(1 / density, 1 / density))
                                 .then(piece->getConcatenatedTransform(toStage));
        const ColorTransform tint = piece->colorTransform.value_or(ColorTransform{});
        const double fade = 1 - tint.redMultiplier;
        const auto channel = [fade](double offset) {
            return fade > 0 ? static_cast<std::uint32_t>(std::lround(offset / fade)) : 0;
        };
        frame.pieces.push_back(
            {picture, shown, fade,
             channel(tint.redOffset) << 16 | channel(tint.greenOffset) << 8 | channel(tint.blueOffset)});
    }
}

/// A wipe's strip lies along its x axis, and reports what is left of it.
void FrameRecord::recordWipes(ShownFrame& frame, const Matrix& toStage) const
{
    for (EffectIterator effects = game.level().sceneGraph->effects(); effects.hasNext();) {
        auto* wipe = dynamic_cast<SliceInvalidEffect*>(effects.next());
        if (!wipe)
            continue;
        const Matrix strip = wipe->transform();
        if (const auto left = wipe->getDrawBounds(strip.inverted())) {
            const Point middle{0, left->height / 2};
            frame.wipes.push_back(
                {toStage.map(strip.map(middle)), toStage.map(strip.map(middle + Point{left->width - 1, 0}))});
        }
    }
}

/// Compares the window with the last frame's, where each part of the level's screen lies: a progress bar moves.
void FrameRecord::findChangedLevelParts(ShownFrame& frame)
{
    const std::span<const std::uint32_t> window = game.host.window().pixels();
    const int width = game.host.window().width();
    if (_lastWindow.size() == window.size()) {
        for (std::size_t index = 0; index < levelParts.size(); ++index) {
            const PixelRect& area = levelParts[index].area;
            for (int y = area.top; y < area.bottom; ++y) {
                const std::size_t start = static_cast<std::size_t>(y) * width + area.left;
                if (!std::equal(window.begin() + start, window.begin() + start + area.width(),
                                _lastWindow.begin() + start)) {
                    frame.changedLevelParts.push_back(index);
                    break;
                }
            }
        }
    }
    _lastWindow.assign(window.begin(), window.end());
}

/// The piece's pixels as the game keeps them, from its corner; the area says where that corner lies.
std::size_t FrameRecord::pictureOf(const GameObject& piece)
{
    if (const auto known = _pieces.find(&piece); known != _pieces.end())
        return known->second;

    auto& graphic = dynamic_cast<ShapeGraphic&>(*piece.graphics().front());
    const double density = rasterDensity(gameToStage(game));
    const Matrix magnified = Matrix::scaling(density, density);
    const PixelRect area = PixelRect::around(*graphic.getDrawBounds(magnified));
    BitmapData pixels(area.width(), area.height());
    graphic.draw(pixels, magnified.then(Matrix::translation(-area.toRectangle().topLeft())), std::nullopt);
    Picture picture = cropped(pixels, pixels.area());
    picture.area = area;
    piecePictures.push_back(std::move(picture));
    return _pieces[&piece] = piecePictures.size() - 1;
}
