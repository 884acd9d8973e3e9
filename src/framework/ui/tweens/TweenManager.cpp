/*
 * Steps tweens in the order they were added. An update works from a separate list of those still
 * due, so that completion handlers can add and remove tweens meanwhile. Tweens are told apart by
 * address, not by content.
 */
#include "framework/ui/tweens/TweenManager.h"

#include "platform/object/Class.h"
#include "platform/object/Delivery.h"

#include <algorithm>

namespace framework::inline ui {

Ref<TweenBase> TweenManager::createTween(const Class& type, const Value& configuration)
{
    return createFunctionOf(type).function<Ref<TweenBase>(const Value&)>()(configuration);
}

bool TweenManager::contains(const TweenBase& tween) const
{
    return std::ranges::find(_tweens, &tween, &Ref<TweenBase>::get) != _tweens.end();
}

void TweenManager::add(Ref<TweenBase> tween)
{
    if (!contains(*tween))
        _tweens.push_back(std::move(tween));
}

void TweenManager::remove(TweenBase& tween)
{
    if (!tween.complete())
        tween.stop();
    std::erase_if(_tweens, [&](const Ref<TweenBase>& held) { return held.get() == &tween; });
}

void TweenManager::update(double seconds)
{
    const Delivery delivery;
    // Filled in reverse, so that the next tween can be taken from the back without moving the
    // others.
    _due.assign(_tweens.rbegin(), _tweens.rend());
    while (!_due.empty()) {
        const Ref<TweenBase> tween = std::move(_due.back());
        _due.pop_back();
        // A handler of an earlier tween may have removed this one since the list was filled.
        if (contains(*tween))
            tween->update(seconds);
        if (tween->complete())
            std::erase(_tweens, tween);
    }
}

const Value& TweenManager::createFunctionOf(const Class& type)
{
    if (type.createFunction().isNull())
        throw Error("Type does not have create method: " + type.name());
    return type.createFunction();
}

} // namespace framework::inline ui
