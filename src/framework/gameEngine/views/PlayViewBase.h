#pragma once

#include "framework/mvc/View.h"
#include "platform/display/Bitmap.h"

namespace framework::inline gameEngine {

/// Shows the bitmap that a level is drawn into.
class PlayViewBase : public View {
public:
    using View::View;

    /// Null until initialize(), which gives it a black surface of the stage's size. A subclass may replace that.
    Ref<Bitmap> bitmap;

    void initialize(const Value& data = {}) override;
    void deinitialize() override {}
};

} // namespace framework::inline gameEngine
