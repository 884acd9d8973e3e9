#pragma once

#include "framework/ui/transitions/GraphicTransition.h"

namespace framework::inline ui {

/// Fades its target in or out. The target gets the starting alpha as soon as the transition is made.
class AlphaFadeTransition : public GraphicTransition {
public:
    AlphaFadeTransition(DisplayObject& target, TransitionDirection direction, double duration = 1);

    void dispose() override;

protected:
    void updatePosition(double progress) override;
};

} // namespace framework::inline ui
