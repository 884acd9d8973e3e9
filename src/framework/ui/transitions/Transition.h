#pragma once

#include "framework/IDisposable.h"
#include "framework/configuration/IConfigurable.h"
#include "framework/ui/transitions/TransitionDirection.h"
#include "platform/display/DisplayObject.h"
#include "platform/object/WeakRef.h"

namespace framework::inline ui {

/// An effect that brings a scene or a view in or out, step by step. At its end it disposes of itself and sends
/// Event::COMPLETE; this base ends on its first step.
class Transition : public virtual EventDispatcher, public virtual IDisposable, public virtual IConfigurable {
public:
    using Constructor = void(DisplayObject& target, TransitionDirection direction);

    Transition(DisplayObject& target, TransitionDirection direction) : target(&target), direction(direction) {}

    /// An out-transition removes its target whatever "removeTargetOnComplete" says.
    void configure(const Value& configuration) override;

    virtual void update(double seconds);
    virtual bool complete() const { return true; }

    /// Takes away whatever the transition itself has put on the display, and leaves the target as it stands.
    virtual void abandon() {}

    /// Leaves the target as the end of the transition would.
    void dispose() override;

    /// Not kept alive: a scene owns the transitions that bring it in.
    const WeakRef<DisplayObject> target;
    const TransitionDirection direction;
    bool removeTargetOnComplete = false;

protected:
    virtual void onComplete();
};

} // namespace framework::inline ui
