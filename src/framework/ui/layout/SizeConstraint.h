#pragma once

#include "framework/ui/layout/LayoutConstraint.h"

namespace framework::inline ui {

/// Gives the target the anchor's size plus the offsets.
class SizeConstraint final : public LayoutConstraint {
public:
    SizeConstraint(DisplayObject& target, DisplayObject& anchor, double widthOffset = 0, double heightOffset = 0);

    /// Keeps the present difference in size.
    static Ref<SizeConstraint> fromCurrentOffset(DisplayObject& target, DisplayObject& anchor);

    double widthOffset;
    double heightOffset;

private:
    void follow(const Rectangle& anchorBounds) override;
};

} // namespace framework::inline ui
