/*
 * Drives tweens from the frame event of one display object, held weakly so that the manager does
 * not keep it alive. Active tweens sit in the base class and delayed ones in a list of their own.
 * An update steps the active ones, then counts the delays down and moves across those that have
 * run out. Adding a tween starts the listening; a removal that leaves both lists empty, or
 * dispose(), ends it.
 */
#include "framework/ui/tweens/GraphicTweenManager.h"

#include "platform/object/Delivery.h"

namespace framework::inline ui {

GraphicTweenManager::GraphicTweenManager(DisplayObject& target, double increment)
    : _target(&target), _increment(increment)
{
}

Ref<GraphicTween> GraphicTweenManager::createGraphicTween(const Class& type, const Value& configuration,
                                                          DisplayObject& target)
{
    return createFunctionOf(type).function<Ref<GraphicTween>(const Value&, DisplayObject&)>()(configuration, target);
}

void GraphicTweenManager::add(Ref<TweenBase> tween)
{
    TweenManager::add(std::move(tween));
    startListening();
}

void GraphicTweenManager::addDelayedTween(Ref<TweenBase> tween, double delay)
{
    if (delay <= 0)
        return add(std::move(tween));

    // A tween that is already waiting starts over with the new delay.
    stopWaiting(*tween);
    _delayedTweens.push_back({std::move(tween), delay});
    startListening();
}

void GraphicTweenManager::remove(TweenBase& tween)
{
    // Keeps the tween alive while both lists let go of it.
    const Ref<TweenBase> held = refTo(tween);
    TweenManager::remove(tween);
    stopWaiting(tween);
    if (tweens().empty() && _delayedTweens.empty())
        stopListening();
}

void GraphicTweenManager::removeByTarget(const DisplayObject& object)
{
    // Walks a copy, because remove() erases from the list itself.
    for (const Ref<TweenBase>& tween : std::vector(tweens())) {
        const auto graphicTween = refAs<GraphicTween>(tween);
        if (graphicTween && graphicTween->targetGraphic() == &object)
            remove(*tween);
    }
}

void GraphicTweenManager::update(double seconds)
{
    const Delivery delivery;
    TweenManager::update(seconds);
    // Comes after the active tweens, so a tween gets its first step one update after its delay
    // ends: with steps of 1, a delay of 2 ends in the second update.
    for (auto& [tween, delay] : _delayedTweens) {
        delay -= seconds;
        if (delay <= 0)
            add(tween);
    }
    std::erase_if(_delayedTweens, [](const DelayedTween& delayed) { return delayed.delay <= 0; });
}

void GraphicTweenManager::dispose()
{
    TweenManager::dispose();
    _delayedTweens.clear();
    // Has to happen while the target is still known.
    stopListening();
    _target = nullptr;
}

void GraphicTweenManager::stopWaiting(const TweenBase& tween)
{
    std::erase_if(_delayedTweens, [&](const DelayedTween& delayed) { return delayed.tween.get() == &tween; });
}

void GraphicTweenManager::startListening()
{
    if (_target)
        _target->addEventListener(Event::ENTER_FRAME, this, &GraphicTweenManager::onEnterFrame);
}

void GraphicTweenManager::stopListening()
{
    if (_target)
        _target->removeEventListener(Event::ENTER_FRAME, this, &GraphicTweenManager::onEnterFrame);
}

} // namespace framework::inline ui
