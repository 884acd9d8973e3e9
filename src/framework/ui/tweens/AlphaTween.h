#pragma once

#include "framework/ui/tweens/GraphicTween.h"

namespace framework::inline ui {

class AlphaTween : public GraphicTween {
public:
    explicit AlphaTween(DisplayObject& target, double startAlpha = 1, double endAlpha = 0, double duration = 1,
                        Easing* easingFunction = nullptr);

    /// Reads "startAlpha" (else the target's alpha), "endAlpha", "duration" and "easing".
    static Ref<GraphicTween> create(const Value& configuration, DisplayObject& target);

    double startAlpha;
    double endAlpha;

protected:
    void updatePosition(double value) override;
};

} // namespace framework::inline ui
