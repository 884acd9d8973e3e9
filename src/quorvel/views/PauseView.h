/*
 * Offers the three choices of a paused game, on a screen that is centred vertically as well as
 * horizontally.
 */
#pragma once

#include "framework/ui/controls/Button.h"
#include "quorvel/views/MenuView.h"

namespace quorvel {

class PauseView : public MenuView {
public:
    explicit PauseView(Layout layout) : MenuView(layout) {}

    Button& resumeGameButton = child<Button>("resumeGameButton");
    Button& restartLevelButton = child<Button>("restartLevelButton");
    Button& mainMenuButton = child<Button>("mainMenuButton");

protected:
    void setScale(double scale) override
    {
        // Goes first, because centerVertically() works with the scale that this sets.
        MenuView::setScale(scale);
        centerVertically();
    }
};

} // namespace quorvel
