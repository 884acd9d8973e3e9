#pragma once

#include "framework/ui/tweens/TweenBase.h"
#include "platform/display/DisplayObject.h"
#include "platform/object/WeakRef.h"

namespace framework::inline ui {

/// A tween of a display object. It does not keep the object alive, so a view may own a tween of itself.
class GraphicTween : public TweenBase {
public:
    explicit GraphicTween(DisplayObject& target, double duration = 1, Easing* easingFunction = nullptr)
        : TweenBase(duration, easingFunction), _target(&target)
    {
    }

    DisplayObject* targetGraphic() const { return _target.get(); }

    /// Replacing a target stops the tween.
    void setTargetGraphic(DisplayObject* target)
    {
        if (_target)
            stop();
        _target = target;
    }

private:
    WeakRef<DisplayObject> _target;
};

} // namespace framework::inline ui
