/*
 * Gives the view an opaque black bitmap as large as the stage, so the view must be on the stage
 * when initialize() runs.
 */
#include "framework/gameEngine/views/PlayViewBase.h"

#include "platform/display/Stage.h"
#include "platform/drawing/BitmapData.h"

namespace framework::inline gameEngine {

void PlayViewBase::initialize(const Value& data)
{
    View::initialize(data);
    auto surface = make<BitmapData>(stage()->stageWidth(), stage()->stageHeight(), Transparency::OPAQUE, 0x000000U);
    bitmap = make<Bitmap>(std::move(surface), PixelSnapping::ALWAYS);
    addChild(bitmap);
}

} // namespace framework::inline gameEngine
