/*
 * Gives the level a bitmap in the design's proportions and lays an invisible container over it
 * with the same corner and scale. Points can thus be converted between the stage and the game
 * through that container. Both are fitted again at each stage resize until deinitialize().
 */
#include "quorvel/views/PlayView.h"

#include "platform/Application.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/drawing/BitmapData.h"
#include "platform/object/Numbers.h"

#include <utility>

namespace quorvel {

void PlayView::initialize(const Value& data)
{
    PlayViewBase::initialize(data);
    gameCoordinatesObject = make<Container>();
    gameCoordinatesObject->setVisible(false);
    addChildAt(gameCoordinatesObject, 0);
    stage()->addEventListener(Event::RESIZE, this, &PlayView::onStageResize);
    // Needs the container from above, as it scales and places it.
    resize();
}

void PlayView::deinitialize()
{
    if (gameCoordinatesObject)
        std::exchange(gameCoordinatesObject, nullptr)->removeFromParent();
    Application::current().stage().removeEventListener(Event::RESIZE, this, &PlayView::onStageResize);
    PlayViewBase::deinitialize();
}

void PlayView::resize()
{
    const double scale = stage()->fitScale();
    // Pixels are whole, so a fraction is rounded up: 1.33 * 480 = 638.4 becomes 639.
    const int width = ceilToInteger(scale * stage()->designWidth());
    const int height = ceilToInteger(scale * stage()->designHeight());
    // The old surface goes first, so that the new one can have its memory.
    bitmap->setBitmapData(nullptr);
    bitmap->setBitmapData(make<BitmapData>(width, height, Transparency::OPAQUE));
    bitmap->setPosition({(stage()->stageWidth() - width) * 0.5, (stage()->stageHeight() - height) * 0.5});
    // Takes the exact scale, not the rounded size, so that game coordinates are not stretched.
    gameCoordinatesObject->setUniformScale(scale);
    gameCoordinatesObject->setPosition(bitmap->position());
}

} // namespace quorvel
