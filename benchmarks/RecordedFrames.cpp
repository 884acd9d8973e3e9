/*
 * Repaints recorded frames with cairo into the window that floorWindow keeps. The constructor
 * turns the record's pictures into surfaces ahead of time. For each frame, paint then compares it
 * with the one before, gathers the rectangles that differ and paints the layers again inside them,
 * either straight into the window or by way of a bitmap of the play area. The areaOf overloads
 * decide both what is repainted and what is skipped, so they must cover the pixels that the paint
 * methods touch. The record is held by reference and has to outlive the object.
 */
#include "RecordedFrames.h"

#include "Phone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using platform::PixelRect;
using platform::Point;
using platform::Rectangle;

namespace {

const PixelRect STAGE{0, 0, PHONE_WIDTH, PHONE_HEIGHT};

/// The stage's colour, which is also the level's backdrop.
void fillBackdrop(cairo_t* cr)
{
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_fill(cr);
}

void addRectangle(cairo_t* cr, const PixelRect& area)
{
    cairo_rectangle(cr, area.left, area.top, area.width(), area.height());
}

// The clip can only shrink until cairo_restore, so a caller with more than one area saves first.
// cairo_clip also uses up the path, which is why the same rectangle is laid again before a fill.
void clipTo(cairo_t* cr, const PixelRect& area)
{
    addRectangle(cr, area);
    cairo_clip(cr);
}

Surface ballPicture(double radius)
{
    // At least one clear pixel stays around the circle for its soft edge: a radius of 10.3 gives
    // ceil(20.6) + 2 = 23 pixels, and 11.5 - 10.3 leaves 1.2 on each side.
    const int size = static_cast<int>(std::ceil(2 * radius)) + 2;
    Surface ball = newSurface(CAIRO_FORMAT_ARGB32, size, size);
    const auto context = contextOn(ball);
    cairo_set_source_rgb(context.get(), 1, 1, 1);
    cairo_arc(context.get(), size / 2.0, size / 2.0, radius, 0, 2 * std::numbers::pi);
    cairo_fill(context.get());
    return ball;
}

// The margin of one takes in pixels that smoothing or rounding touches just outside the exact
// bounds; without it a moving thing could leave traces.
PixelRect grownAround(const Rectangle& bounds)
{
    return PixelRect::around(bounds.grown(1));
}

std::vector<Part> partsOf(const std::vector<Picture>& pictures)
{
    return {pictures.begin(), pictures.end()};
}

/// The shape in one colour: its pixels cost what the game's drawing of it does.
Part shapeOf(std::span<const Point> outline)
{
    // An empty outline has no front to start the bounds from, so it yields an empty picture.
    if (outline.empty())
        return {{}, newSurface(CAIRO_FORMAT_ARGB32, 0, 0)};
    Rectangle bounds = Rectangle::at(outline.front());
    for (const Point point : outline)
        bounds = bounds.united(point);
    const PixelRect area = PixelRect::around(bounds);
    Part shape(area, newSurface(CAIRO_FORMAT_ARGB32, area.width(), area.height()));
    const auto context = contextOn(shape.picture);
    cairo_translate(context.get(), -area.left, -area.top);
    // With no current point yet, the first cairo_line_to acts as a move, and cairo_fill closes the
    // outline by itself.
    for (const Point point : outline)
        cairo_line_to(context.get(), point.x, point.y);
    cairo_set_source_rgb(context.get(), 0, 0.5, 0.5);
    cairo_fill(context.get());
    return shape;
}

bool meets(const PixelRect& one, const PixelRect& other)
{
    return !one.intersected(other).empty();
}

/// Unites the areas that overlap, until none does.
std::vector<PixelRect> withoutOverlaps(std::vector<PixelRect> areas)
{
    std::erase_if(areas, &PixelRect::empty);
    for (std::size_t index = 0; index < areas.size(); ++index) {
        for (std::size_t other = index + 1; other < areas.size(); ++other) {
            if (!meets(areas[index], areas[other]))
                continue;
            areas[index] = areas[index].united(areas[other]);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(other));
            // The united area may now meet one that was already passed over, so the scan of the
            // later areas begins again at index + 1.
            other = index;
        }
    }
    return areas;
}

/// Where each thing that came, went or changed was and is, told apart by what it belongs to.
template <class Shown, class AreaOf>
void addChanges(const std::vector<Shown>& last, const std::vector<Shown>& now, const AreaOf& areaOf,
                std::vector<PixelRect>& areas)
{
    const auto find = [](const std::vector<Shown>& things, Owner owner) {
        const auto found = std::ranges::find(things, owner, &Shown::owner);
        return found == things.end() ? nullptr : &*found;
    };
    for (const Shown& thing : now) {
        // A thing that moved or changed gives one rectangle around its old and new places, so the
        // old pixels are painted over along with the new. One that was not there before gives only
        // its new place.
        if (const Shown* was = find(last, thing.owner); !was || !(*was == thing))
            areas.push_back(was ? areaOf(thing).united(areaOf(*was)) : areaOf(thing));
    }
    for (const Shown& thing : last) {
        if (!find(now, thing.owner))
            areas.push_back(areaOf(thing));
    }
}

/// A screen that comes, goes or fades changes every pixel beneath it, and another scene all of the stage.
bool repaintsAll(const ShownFrame& last, const ShownFrame& frame)
{
    return last.scene != frame.scene || last.showsLevel != frame.showsLevel || last.showsScreen != frame.showsScreen ||
           last.screenAlpha != frame.screenAlpha;
}

PixelRect unionOf(std::span<const PixelRect> areas)
{
    PixelRect all;
    for (const PixelRect& area : areas)
        all = all.united(area);
    return all;
}

} // namespace

Part::Part(const Picture& part)
    : area(part.area), picture(part.flatColor ? nullptr : surfaceOf(part)), flatColor(part.flatColor)
{
}

void Part::paint(cairo_t* cr, double alpha) const
{
    if (picture) {
        cairo_set_source_surface(cr, picture.get(), area.left, area.top);
        cairo_paint_with_alpha(cr, alpha);
        return;
    }
    // The colour is premultiplied but cairo_set_source_rgba wants plain channels, so each is
    // divided by the opacity: 0x80400000 has opacity 128/255 and red 64/255, which gives a red of
    // 0.5.
    const double opacity = (*flatColor >> 24) / 255.0;
    const auto channel = [&](int shift) { return (*flatColor >> shift & 0xFF) / 255.0 / opacity; };
    cairo_set_source_rgba(cr, channel(16), channel(8), channel(0), opacity * alpha);
    addRectangle(cr, area);
    cairo_fill(cr);
}

RecordedFrames::RecordedFrames(const FrameRecord& record, Way way)
    : _record(record), _way(way), _shape(shapeOf(record.shapeOutline)), _sceneParts(partsOf(record.sceneParts)),
      _screenParts(partsOf(record.screenParts))
{
    for (const Picture& picture : record.piecePictures) {
        _pieces.push_back(surfaceOf(picture));
        // Written through now, so that no frame pays for first touching its memory.
        _tinted.push_back(surfaceOf(picture));
    }
    for (const Picture& picture : record.halfPictures)
        _halves.push_back(surfaceOf(picture));
    for (const ShownFrame& frame : record.frames) {
        for (const ShownBall& ball : frame.balls) {
            if (!_balls.contains(ball.radius))
                _balls[ball.radius] = ballPicture(ball.radius);
        }
    }
    if (_way == Way::THROUGH_PLAY_BITMAP && !record.playArea.empty()) {
        const PixelRect& play = record.playArea;
        _playBitmap = newSurface(CAIRO_FORMAT_RGB24, play.width(), play.height());
        // Written through now, as the game's bitmap is.
        const auto context = contextOn(_playBitmap);
        cairo_set_source_rgb(context.get(), 0.2, 0.2, 0.2);
        cairo_paint(context.get());
    }
}

// Paints only the difference from the frame before, so the window and the play bitmap must still
// hold that frame: indices go up one at a time from 0. Frame 0 is compared with the record's
// start, and without one the whole stage is painted.
void RecordedFrames::paint(int index)
{
    const ShownFrame& frame = _record.frames[index];
    const ShownFrame* last = index > 0 ? &_record.frames[index - 1] : _record.start ? &*_record.start : nullptr;
    // Tinting comes first and once, since a piece may be painted in several areas of the same
    // frame.
    for (const ShownPiece& piece : frame.pieces)
        tint(piece);
    const bool all = !last || repaintsAll(*last, frame);
    const std::vector<PixelRect> level = last ? levelChanges(*last, frame) : std::vector<PixelRect>{};
    std::vector<PixelRect> stage = all ? std::vector{STAGE} : stageChanges(*last, frame);
    if (_way == Way::STRAIGHT) {
        stage.insert(stage.end(), level.begin(), level.end());
        return paintStraight(frame, std::move(stage));
    }
    // The scene graph draws a level that it has not drawn before all over.
    const PixelRect dirty = !frame.showsLevel          ? PixelRect{}
                            : last && last->showsLevel ? unionOf(level)
                                                       : _record.playArea;
    // The same rectangle has to be copied on from the bitmap into the window; an empty one is
    // dropped by withoutOverlaps.
    stage.push_back(dirty);
    paintThroughPlayBitmap(frame, dirty, std::move(stage));
}

std::vector<PixelRect> RecordedFrames::levelChanges(const ShownFrame& last, const ShownFrame& frame) const
{
    std::vector<PixelRect> areas;
    const auto inPlay = [this](const auto& shown) { return areaOf(shown).intersected(_record.playArea); };
    addChanges(last.pieces, frame.pieces, inPlay, areas);
    addChanges(last.balls, frame.balls, inPlay, areas);
    addChanges(last.lines, frame.lines, inPlay, areas);
    std::erase_if(areas, &PixelRect::empty);
    return areas;
}

std::vector<PixelRect> RecordedFrames::stageChanges(const ShownFrame& last, const ShownFrame& frame) const
{
    std::vector<PixelRect> areas;
    addChanges(
        last.halves, frame.halves, [this](const ShownBitmap& shown) { return areaOf(shown).intersected(STAGE); },
        areas);
    for (const std::size_t part : frame.changedSceneParts)
        areas.push_back(_sceneParts[part].area);
    return areas;
}

void RecordedFrames::paintStraight(const ShownFrame& frame, std::vector<PixelRect> areas)
{
    const auto context = contextOn(floorWindow());
    cairo_t* cr = context.get();
    for (const PixelRect& area : withoutOverlaps(std::move(areas))) {
        cairo_save(cr);
        clipTo(cr, area);
        addRectangle(cr, area);
        fillBackdrop(cr);
        if (frame.showsLevel) {
            cairo_save(cr);
            clipTo(cr, _record.playArea);
            paintLevel(cr, frame, area.intersected(_record.playArea));
            cairo_restore(cr);
        }
        paintAbove(cr, frame, area);
        cairo_restore(cr);
    }
}

void RecordedFrames::paintThroughPlayBitmap(const ShownFrame& frame, const PixelRect& dirty,
                                            std::vector<PixelRect> areas)
{
    const PixelRect& play = _record.playArea;
    if (!dirty.empty()) {
        const auto bitmap = contextOn(_playBitmap);
        // Stage coordinates are shifted so that paintLevel works the same for both ways: with
        // play.left at 40, stage x 100 falls on bitmap x 60.
        cairo_translate(bitmap.get(), -play.left, -play.top);
        clipTo(bitmap.get(), dirty);
        addRectangle(bitmap.get(), dirty);
        fillBackdrop(bitmap.get());
        paintLevel(bitmap.get(), frame, dirty);
    }
    const auto context = contextOn(floorWindow());
    cairo_t* cr = context.get();
    for (const PixelRect& area : withoutOverlaps(std::move(areas))) {
        cairo_save(cr);
        clipTo(cr, area);
        if (frame.showsLevel) {
            // The stage's colour shows only around the bitmap, which is copied in.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            addRectangle(cr, area);
            // Under the even-odd rule the part of the play area inside this area is covered twice
            // and stays unfilled, so the backdrop fills only what lies around it; what sticks out
            // of the area is clipped.
            addRectangle(cr, play);
            fillBackdrop(cr);
            cairo_set_source_surface(cr, _playBitmap.get(), play.left, play.top);
            addRectangle(cr, area.intersected(play));
            cairo_fill(cr);
        } else {
            addRectangle(cr, area);
            fillBackdrop(cr);
        }
        paintAbove(cr, frame, area);
        cairo_restore(cr);
    }
}

// Paints from the bottom layer up, and expects a backdrop already there and a clip already set,
// since a thing that only meets the area is drawn whole.
void RecordedFrames::paintLevel(cairo_t* cr, const ShownFrame& frame, const PixelRect& area)
{
    for (const ShownPiece& piece : frame.pieces) {
        if (meets(areaOf(piece), area))
            paintPiece(cr, piece);
    }
    if (meets(_shape.area, area))
        _shape.paint(cr, 1);
    for (const ShownBall& ball : frame.balls) {
        if (meets(areaOf(ball), area))
            paintAt(cr, _balls.at(ball.radius), cornerOf(ball).x, cornerOf(ball).y);
    }
    for (const ShownLine& line : frame.lines) {
        if (meets(areaOf(line), area))
            paintLine(cr, line);
    }
}

void RecordedFrames::paintAbove(cairo_t* cr, const ShownFrame& frame, const PixelRect& area) const
{
    for (const Part& part : _sceneParts) {
        if (meets(part.area, area))
            part.paint(cr, 1);
    }
    for (const ShownBitmap& half : frame.halves) {
        if (meets(areaOf(half), area))
            paintAt(cr, _halves[half.picture], half.corner.x, half.corner.y);
    }
    if (!frame.showsScreen || frame.screenAlpha <= 0)
        return;
    for (const Part& part : _screenParts) {
        if (meets(part.area, area))
            part.paint(cr, frame.screenAlpha);
    }
}

PixelRect RecordedFrames::areaOf(const ShownPiece& piece) const
{
    const PixelRect& picture = _record.piecePictures[piece.picture].area;
    // The matrix takes the picture's first pixel as (0, 0), so the area is moved to the origin
    // before it is mapped.
    return grownAround(piece.matrix.map(picture.moved(-picture.left, -picture.top).toRectangle()));
}

/// On whole pixels, as the game keeps a ball's picture.
Point RecordedFrames::cornerOf(const ShownBall& ball) const
{
    // Half the picture's width, margin included, puts its middle on the centre: with 23 pixels and
    // a centre at x 100.2 the corner is round(88.7) = 89.
    const double half = cairo_image_surface_get_width(_balls.at(ball.radius).get()) / 2.0;
    return {std::round(ball.center.x - half), std::round(ball.center.y - half)};
}

PixelRect RecordedFrames::areaOf(const ShownBall& ball) const
{
    const double size = cairo_image_surface_get_width(_balls.at(ball.radius).get());
    return grownAround(Rectangle::at(cornerOf(ball)).united(cornerOf(ball) + Point{size, size}));
}

PixelRect RecordedFrames::areaOf(const ShownLine& line) const
{
    return grownAround(Rectangle::at(line.ends[0]).united(line.ends[1]).grown(_record.dashes.thickness / 2));
}

PixelRect RecordedFrames::areaOf(const ShownBitmap& bitmap) const
{
    const PixelRect& picture = _record.halfPictures[bitmap.picture].area;
    return picture.moved(static_cast<int>(bitmap.corner.x), static_cast<int>(bitmap.corner.y));
}

/// The piece is faded into its colour in a copy, once a frame, as the colour changes in every frame.
void RecordedFrames::tint(const ShownPiece& piece)
{
    // paintPiece makes the same test and then takes the untinted picture, so the stale copy does
    // not show.
    if (piece.fade <= 0)
        return;
    const auto copy = contextOn(_tinted[piece.picture]);
    // SOURCE replaces the copy, alpha included, so no tint from the last frame is left under
    // half-clear pixels.
    cairo_set_operator(copy.get(), CAIRO_OPERATOR_SOURCE);
    paintAt(copy.get(), _pieces[piece.picture], 0, 0);
    // ATOP keeps the copy's alpha, so clear pixels stay clear. A fade of 0.25 towards black turns
    // a white channel of 1 into 0.75.
    cairo_set_operator(copy.get(), CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(copy.get(), (piece.fadeColor >> 16 & 0xFF) / 255.0, (piece.fadeColor >> 8 & 0xFF) / 255.0,
                          (piece.fadeColor & 0xFF) / 255.0, piece.fade);
    cairo_paint(copy.get());
}

/// The piece turned, as the game turns it: without smoothing.
void RecordedFrames::paintPiece(cairo_t* cr, const ShownPiece& piece)
{
    const Surface& shown = piece.fade > 0 ? _tinted[piece.picture] : _pieces[piece.picture];
    cairo_save(cr);
    // cairo lists xx, yx, xy, yy, x0, y0, so a point's mapped x is a * x + c * y + tx.
    const cairo_matrix_t matrix{piece.matrix.a, piece.matrix.b,  piece.matrix.c,
                                piece.matrix.d, piece.matrix.tx, piece.matrix.ty};
    cairo_transform(cr, &matrix);
    // The source is set after the transform, as cairo fixes a pattern to the space in force when
    // it is set.
    cairo_set_source_surface(cr, shown.get(), 0, 0);
    // The filter belongs to the pattern just made, so it must be set again for each source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

void RecordedFrames::paintLine(cairo_t* cr, const ShownLine& line) const
{
    const ShownDashes& style = _record.dashes;
    const std::array dashes{style.dash, style.space};
    // The offset of 0 starts the pattern with a full dash at ends[0].
    cairo_set_dash(cr, dashes.data(), dashes.size(), 0);
    cairo_set_line_width(cr, style.thickness);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, line.ends[0].x, line.ends[0].y);
    cairo_line_to(cr, line.ends[1].x, line.ends[1].y);
    cairo_stroke(cr);
}
