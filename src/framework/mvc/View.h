#pragma once

#include "framework/IInitializable.h"
#include "framework/configuration/IConfigurable.h"
#include "platform/display/Clip.h"

namespace framework::inline mvc {

/// An authored screen. Its frames are an intro, which plays once from initialize() on and holds on the last frame.
class View : public Clip, public virtual IInitializable, public virtual IConfigurable {
public:
    explicit View(Layout layout = nullptr) : Clip(layout) {}

    /// Reads "x" and "y".
    void configure(const Value& data) override;
    void initialize(const Value& data = {}) override;

    /// Gives up the keyboard focus, if it lies inside the view.
    void deinitialize() override;

protected:
    virtual void onAnimationCompleted() { stop(); }

private:
    void watchIntro();
};

} // namespace framework::inline mvc
