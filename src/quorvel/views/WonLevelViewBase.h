/*
 * Offers the choices after a won level and centres the screen vertically too. The results arrive
 * through two hooks that do nothing here, so a screen overrides just those whose figures it shows.
 */
#pragma once

#include "framework/ui/controls/Button.h"
#include "quorvel/views/MenuView.h"

namespace quorvel {

class WonLevelViewBase : public MenuView {
public:
    explicit WonLevelViewBase(Layout layout) : MenuView(layout) {}

    virtual void setSliceCount(int /*count*/, bool /*newBest*/) {}
    virtual void setRemainingArea(double /*ratio*/, bool /*newBest*/) {}

    Button& nextLevelButton = child<Button>("nextLevelButton");
    Button& replayLevelButton = child<Button>("replayLevelButton");
    Button& mainMenuButton = child<Button>("mainMenuButton");

protected:
    void setScale(double scale) override
    {
        // Sets the scale that centerVertically() then reads.
        MenuView::setScale(scale);
        centerVertically();
    }
};

} // namespace quorvel
