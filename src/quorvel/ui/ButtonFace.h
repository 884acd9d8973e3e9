#pragma once

#include "quorvel/ui/Icon.h"
#include "quorvel/ui/Theme.h"

namespace quorvel {

enum class ButtonState { UP, OVER, DOWN };

/// The one button shape of the game: an icon, alone or with a label, on a rounded panel.
struct ButtonFace {
    enum Emphasis { NORMAL, PRIMARY, QUIET };

    Point size{Theme::TOUCH_SIZE, Theme::TOUCH_SIZE};
    Icon::Kind icon;
    std::string label;
    /// A second line under the label. A button with one reads from the left, like a banner.
    std::string caption;
    Emphasis emphasis = NORMAL;

    Ref<Sprite> draw(ButtonState state) const;
};

} // namespace quorvel
