/*
 * Positions the view and checks each frame until the last one is reached, when the hook for the
 * end of the intro runs.
 */
#include "framework/mvc/View.h"

#include "framework/ui/DisplayUtility.h"
#include "platform/display/Stage.h"

namespace framework::inline mvc {

void View::configure(const Value& data)
{
    // A missing coordinate keeps its present value.
    setPosition({data["x"].numberOr(x()), data["y"].numberOr(y())});
}

void View::initialize(const Value& /*data*/)
{
    // A view that is on its last frame already gets no listener, so onAnimationCompleted() is not
    // called for it.
    if (currentFrame() < totalFrames())
        addEventListener(Event::ENTER_FRAME, this, &View::watchIntro);
}

void View::deinitialize()
{
    // The view may leave in the middle of its intro.
    removeEventListener(Event::ENTER_FRAME, this, &View::watchIntro);

    const InteractiveObject* focused = stage() ? stage()->focus() : nullptr;
    if (focused && DisplayUtility::isDescendant(*this, *focused))
        stage()->setFocus(nullptr);
}

void View::watchIntro()
{
    if (currentFrame() != totalFrames())
        return;
    onAnimationCompleted();
    removeEventListener(Event::ENTER_FRAME, this, &View::watchIntro);
}

} // namespace framework::inline mvc
