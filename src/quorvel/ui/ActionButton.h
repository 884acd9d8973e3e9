#pragma once

#include "framework/ui/controls/Button.h"
#include "quorvel/ui/ButtonFace.h"

namespace quorvel {

/// A button in the game's look. It shows the keyboard focus as a ring, so that it can look pressed while it has it.
class ActionButton : public Button {
public:
    explicit ActionButton(const ButtonFace& face);

    void updateState() override;

private:
    Shape& _focusRing = child<Shape>("focusRing");
};

} // namespace quorvel
