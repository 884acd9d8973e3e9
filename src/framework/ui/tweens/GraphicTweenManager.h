#pragma once

#include "framework/ui/tweens/GraphicTween.h"
#include "framework/ui/tweens/TweenManager.h"

namespace framework::inline ui {

/// Advances its tweens by a fixed number of seconds with every frame event of a display object.
class GraphicTweenManager : public TweenManager {
public:
    explicit GraphicTweenManager(DisplayObject& target, double increment = 1);

    /// For a class with a `static Ref<GraphicTween> create(const Value&, DisplayObject&)`; throws for any other.
    static Ref<GraphicTween> createGraphicTween(const Class& type, const Value& configuration, DisplayObject& target);

    void add(Ref<TweenBase> tween) override;
    void addDelayedTween(Ref<TweenBase> tween, double delay);
    void remove(TweenBase& tween) override;

    /// Removes the active tweens of an object; those that still wait stay.
    void removeByTarget(const DisplayObject& object);

    void update(double seconds) override;
    void dispose() override;

private:
    struct DelayedTween {
        Ref<TweenBase> tween;
        double delay;
    };

    void stopWaiting(const TweenBase& tween);
    void startListening();
    void stopListening();
    void onEnterFrame() { update(_increment); }

    WeakRef<DisplayObject> _target;
    double _increment;
    std::vector<DelayedTween> _delayedTweens;
};

} // namespace framework::inline ui
