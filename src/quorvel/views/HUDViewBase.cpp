/*
 * Ties the menu button to the stage's bottom right corner and the mute box to its bottom edge.
 */
#include "quorvel/views/HUDViewBase.h"

namespace quorvel {

HUDViewBase::HUDViewBase(Layout layout) : MenuView(layout)
{
    setPointerEnabled(false);
}

void HUDViewBase::initLayout()
{
    MenuView::initLayout();
    keepAtBottomEdge(menuButton);
    keepAtRightEdge(menuButton);
    keepAtBottomEdge(muteCheckBox);
}

} // namespace quorvel
