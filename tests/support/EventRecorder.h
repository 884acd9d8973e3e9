#pragma once

#include "platform/events/EventDispatcher.h"

#include <functional>
#include <string>
#include <vector>

/// Keeps a copy of each event that it hears, and lets a test react to it with a lambda.
///     EventRecorder changes(*box, Event::CHANGE);
/// For a static service: SettingsManager::addEventListener(type, &recorder, &EventRecorder<ValueEvent>::record).
template <class E>
class EventRecorder : public virtual platform::Object {
public:
    EventRecorder() = default;

    EventRecorder(platform::EventDispatcher& source, platform::EventType<E> type,
                  std::type_identity_t<std::function<void(E&)>> reaction = {}, platform::ListenerOptions options = {})
        : _reaction(std::move(reaction))
    {
        listenTo(source, type, options);
    }

    void listenTo(platform::EventDispatcher& source, platform::EventType<E> type,
                  platform::ListenerOptions options = {})
    {
        source.addEventListener(type, this, &EventRecorder::record, options);
    }

    void record(E& event)
    {
        events.push_back(event);
        if (_reaction)
            _reaction(event);
    }

    int count() const { return static_cast<int>(events.size()); }

    std::vector<std::string> types() const
    {
        std::vector<std::string> names;
        for (const E& event : events)
            names.emplace_back(event.type());
        return names;
    }

    std::vector<E> events;

private:
    std::function<void(E&)> _reaction;
};
