/*
 * Carries an effect, together with an optional state value, to the listeners of its event.
 */
#pragma once

#include "framework/Prelude.h"
#include "platform/events/Event.h"
#include "platform/object/Value.h"

namespace framework::inline gameEngine {

class Effect;

class EffectEvent : public Event {
public:
    static constexpr EventType<EffectEvent> EFFECT_INITIALIZING{"effectInitializing"};

    EffectEvent(EventType<EffectEvent> type, Effect& effect, Value effectState = {})
        : Event(type.name), effect(&effect), effectState(std::move(effectState))
    {
    }

    // Not owned by the event; it is taken from a reference and so starts out non-null.
    Effect* effect;
    Value effectState;
};

} // namespace framework::inline gameEngine
