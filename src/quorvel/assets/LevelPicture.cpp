/*
 * Shows a PNG as a smoothed bitmap child, shrunk by the zoom: at zoom 4, 400 pixels measure 100
 * units.
 */
#include "quorvel/assets/LevelPicture.h"

#include "platform/display/Bitmap.h"
#include "platform/drawing/BitmapData.h"

namespace quorvel {

LevelPicture::LevelPicture(std::span<const unsigned char> png, double zoom)
{
    const auto bitmap = make<Bitmap>(BitmapData::fromPng(png), PixelSnapping::NEVER, /*smoothing=*/true);
    bitmap->setUniformScale(1 / zoom);
    addChild(bitmap);
}

} // namespace quorvel
