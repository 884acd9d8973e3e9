/*
 * Hands the base view a function that places the progress bar, mute box and menu button, then pins
 * the mute box to the left edge once the base layout is set up.
 */
#include "quorvel/builds/touchscreen/HUDView.h"

#include "quorvel/ui/ActionButton.h"

namespace quorvel::builds::touchscreen {

namespace {

void layOut(Clip& clip)
{
    clip.place("progressBar", make<LevelProgressBar>(), {Theme::MARGIN, 32});
    clip.place("muteCheckBox", make<MuteCheckBox>(), {Theme::MARGIN, Theme::BOTTOM_ROW});
    // The position is the button's left edge, so its touch size and the margin are both taken off
    // the screen width.
    clip.place("menuButton", make<ActionButton>(ButtonFace{.icon = Icon::MENU}),
               {Theme::SCREEN_WIDTH - Theme::MARGIN - Theme::TOUCH_SIZE, Theme::BOTTOM_ROW});
}

} // namespace

HUDView::HUDView() : HUDViewBase(layOut) {}

void HUDView::initLayout()
{
    HUDViewBase::initLayout();
    keepAtLeftEdge(muteCheckBox);
}

} // namespace quorvel::builds::touchscreen
