/*
 * Turns a display object into a bitmap with the offset of its corner from the object's origin, and
 * paints it by copying or by a transformed draw. Both ways add the offset themselves, so callers
 * speak only of the origin.
 */
#include "framework/gameEngine/graphics/Raster.h"

#include "platform/display/DisplayObject.h"
#include "platform/object/Numbers.h"

namespace framework::inline gameEngine {

Raster Raster::of(const DisplayObject& object, Point scale)
{
    const Matrix scaling = Matrix::scaling(scale.x, scale.y);
    const PixelRect drawing = PixelRect::around(scaling.map(object.getBounds()));
    // Tested before the border is added, which would make an empty area 2 by 2.
    if (drawing.empty())
        return {};

    // A clear border lets the canvas paint a turned raster whole, rather than fill its outline.
    const PixelRect area{drawing.left - 1, drawing.top - 1, drawing.right + 1, drawing.bottom + 1};

    Raster raster{make<BitmapData>(area.width(), area.height()), area.toRectangle().topLeft()};
    // Moves the area's corner to pixel 0: a drawing from 3.2 to 7.5 covers 3 to 8, with its border
    // 2 to 9, and so starts at 1.2 in a bitmap 7 wide.
    raster.data->draw(object, {.matrix = scaling.then(Matrix::translation(-raster.offset)), .smoothing = true});
    return raster;
}

void Raster::copyTo(BitmapData& target, Point position, const std::optional<Rectangle>& clip, CopyOptions options) const
{
    const Point corner = Point{roundHalfUp(position.x), roundHalfUp(position.y)} + offset;
    // The clip is in the target's coordinates. With the corner at 12 and a clip from 20, the
    // source starts at 8 and still lands at 20.
    const Rectangle source = clip ? clip->moved(-corner) : data->rect();
    target.copyPixels(*data, source, corner + source.topLeft(), options);
}

void Raster::drawInto(BitmapData& target, DrawOptions options) const
{
    options.matrix = Matrix::translation(offset).then(options.matrix);
    target.draw(*data, options);
}

} // namespace framework::inline gameEngine
