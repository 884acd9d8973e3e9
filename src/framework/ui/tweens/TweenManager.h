#pragma once

#include "framework/IDisposable.h"
#include "framework/ui/tweens/TweenBase.h"

#include <vector>

namespace framework::inline ui {

/// Advances tweens together, and lets go of each when it is complete.
class TweenManager : public virtual IDisposable {
public:
    /// For a class with a `static Ref<TweenBase> create(const Value&)`; throws for any other.
    static Ref<TweenBase> createTween(const Class& type, const Value& configuration);

    const std::vector<Ref<TweenBase>>& tweens() const { return _tweens; }
    int tweenCount() const { return static_cast<int>(_tweens.size()); }
    bool contains(const TweenBase& tween) const;

    /// Adding a tween twice keeps one.
    virtual void add(Ref<TweenBase> tween);

    /// Stops the tween where it stands, unless it is complete.
    virtual void remove(TweenBase& tween);

    /// A tween that a completion handler adds gets its first step in the next update.
    virtual void update(double seconds);

    void dispose() override { _tweens.clear(); }

protected:
    static const Value& createFunctionOf(const Class& type);

private:
    std::vector<Ref<TweenBase>> _tweens;
    /// The tweens that the update under way has yet to step, the next one last.
    std::vector<Ref<TweenBase>> _due;
};

} // namespace framework::inline ui
