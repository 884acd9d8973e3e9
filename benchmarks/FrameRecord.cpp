#include "FrameRecord.h"

#include "FrameMeter.h"
#include "framework/gameEngine/effects/Effect.h"
#include "framework/gameEngine/graphics/ShapeGraphic.h"
#include "framework/gameEngine/objects/GameObject.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/gameEngine/physics/IPhysicsBehavior.h"
#include "framework/gameEngine/physics/IPhysicsBody.h"
#include "framework/gameEngine/physics/simple/CircleShape.h"
#include "framework/mvc/Scene.h"
#include "framework/mvc/ViewManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/drawing/BitmapData.h"
#include "platform/drawing/Canvas.h"
#include "quorvel/data/GameObjectTags.h"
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
    picture.opaque = std::ranges::all_of(picture.pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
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

void FrameRecord::recordStart()
{
    start = shownNow();
    setWindowAside(game.host.window().pixels());
}

void FrameRecord::recordFrame()
{
    frames.push_back(shownNow());
    setWindowAside(game.host.window().pixels());
}

void FrameRecord::forgetFrames()
{
    if (!frames.empty())
        start = std::move(frames.back());
    frames.clear();
    keepSceneParts();
    setWindowAside(game.host.window().pixels());
}

ShownFrame FrameRecord::shownNow()
{
    ShownFrame frame{.scene = ViewManager::currentScene(), .showsLevel = game.shows<PlayView>()};
    if (frame.showsLevel)
        recordLevel(frame);
    recordHalves(frame);
    findChangedSceneParts(frame);
    findScreen();
    frame.showsScreen = _screen && _screen->stage();
    if (frame.showsScreen)
        frame.screenAlpha = _screen->alpha();
    return frame;
}

void FrameRecord::keepScreenParts()
{
    findScreen();
    if (!_screen)
        throw Error("The screen is not shown");
    keepPartsOf(*_screen, {}, scratch(), screenParts);
}

void FrameRecord::keepSceneParts()
{
    sceneParts.clear();
    if (!game.shows<PlayView>()) {
        if (game.shows<MainMenuView>())
            keepPartsOf(game.mainMenu(), {}, scratch(), sceneParts);
        return;
    }
    keepPartsOf(game.hud(), {}, scratch(), sceneParts);
    shapeOutline.clear();
    for (const Point point : LevelSight(game).outline)
        shapeOutline.push_back(game.toStage(point));
    const Bitmap& play = *game.playScreen().bitmap;
    playArea = PixelRect::nearest(play.getBounds(game.host.stage()));
    // Now, so that no frame's record draws one between frames.
    for (const GameObject* piece : game.level().sceneGraph->getObjectsByType(PIECE_TYPE))
        pictureOf(*piece);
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
    for (const GameObject* ball : game.level().sceneGraph->getObjectsByTag(GameObjectTags::OBSTACLE)) {
        const IPhysicsBody& body = ball->getBehaviorByType<IPhysicsBehavior>()->body();
        frame.balls.push_back(
            {ball, game.toStage(body.position), body.getShapeByType<CircleShape>()->radius() * scale});
    }

    recordLines(frame, toStage);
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
            {piece, picture, shown, fade,
             channel(tint.redOffset) << 16 | channel(tint.greenOffset) << 8 | channel(tint.blueOffset)});
    }
}

/// A wipe's strip lies along its x axis, and reports what is left of it. The finger stands for the slice line's owner.
void FrameRecord::recordLines(ShownFrame& frame, const Matrix& toStage) const
{
    if (_finger)
        frame.lines.push_back({&_finger, std::array{game.toStage((*_finger)[0]), game.toStage((*_finger)[1])}});
    for (EffectIterator effects = game.level().sceneGraph->effects(); effects.hasNext();) {
        auto* wipe = dynamic_cast<SliceInvalidEffect*>(effects.next());
        if (!wipe)
            continue;
        const Matrix strip = wipe->transform();
        if (const auto left = wipe->getDrawBounds(strip.inverted())) {
            const Point middle{0, left->height / 2};
            frame.lines.push_back({wipe, std::array{toStage.map(strip.map(middle)),
                                                    toStage.map(strip.map(middle + Point{left->width - 1, 0}))}});
        }
    }
}

/// The halves lie beside the scene that they are cut from, over the new one.
void FrameRecord::recordHalves(ShownFrame& frame)
{
    const Scene* scene = ViewManager::currentScene();
    if (!scene || !scene->parent())
        return;
    for (const Ref<DisplayObject>& child : scene->parent()->children()) {
        const auto* half = dynamic_cast<const Sprite*>(child.get());
        if (!half || !half->visible())
            continue;
        for (const char* name : {"core", "wedge"}) {
            if (const auto* bitmap = half->findChild<Bitmap>(name)) {
                const Matrix place = bitmap->globalTransform();
                frame.halves.push_back({bitmap, pictureOf(*bitmap), {std::round(place.tx), std::round(place.ty)}});
            }
        }
    }
}

/// Where the halves lie in this frame and in the last, whose moves change the pixels there.
std::vector<PixelRect> FrameRecord::areasOfHalves(const ShownFrame& frame) const
{
    std::vector<PixelRect> areas;
    const ShownFrame* last = frames.empty() ? (start ? &*start : nullptr) : &frames.back();
    for (const ShownFrame* shown : {&frame, last}) {
        for (const ShownBitmap& bitmap : shown ? shown->halves : std::vector<ShownBitmap>{}) {
            const PixelRect& picture = halfPictures[bitmap.picture].area;
            areas.push_back(picture.moved(static_cast<int>(bitmap.corner.x), static_cast<int>(bitmap.corner.y)));
        }
    }
    return areas;
}

/// Compares the window with the last frame's, where each part of the scene's screen lies and no half moved over it: a
/// progress bar moves.
void FrameRecord::findChangedSceneParts(ShownFrame& frame) const
{
    const std::span<const std::uint32_t> window = game.host.window().pixels();
    const std::span<const std::uint32_t> before = windowSetAside();
    const int width = game.host.window().width();
    const std::vector<PixelRect> halves = areasOfHalves(frame);
    const auto underHalf = [&](int x, int y) {
        return std::ranges::any_of(halves, [&](const PixelRect& half) {
            return x >= half.left && x < half.right && y >= half.top && y < half.bottom;
        });
    };
    for (std::size_t index = 0; index < sceneParts.size(); ++index) {
        const PixelRect& area = sceneParts[index].area;
        bool changed = false;
        for (int y = area.top; y < area.bottom && !changed; ++y) {
            for (int x = area.left; x < area.right && !changed; ++x) {
                const std::size_t pixel = static_cast<std::size_t>(y) * width + x;
                changed = window[pixel] != before[pixel] && !underHalf(x, y);
            }
        }
        if (changed)
            frame.changedSceneParts.push_back(index);
    }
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

/// A half's bitmap as the game made it, from its corner.
std::size_t FrameRecord::pictureOf(const Bitmap& half)
{
    if (const auto known = _halves.find(&half); known != _halves.end())
        return known->second;

    const BitmapData& pixels = *half.bitmapData();
    Picture picture = cropped(pixels, pixels.area());
    if (!pixels.transparent()) {
        // The bits above an opaque pixel's colour mean nothing.
        for (std::uint32_t& pixel : picture.pixels)
            pixel |= 0xFF000000U;
        picture.opaque = true;
    }
    halfPictures.push_back(std::move(picture));
    return _halves[&half] = halfPictures.size() - 1;
}
