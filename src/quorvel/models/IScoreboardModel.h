#pragma once

#include "framework/mvc/IModel.h"
#include "platform/events/EventDispatcher.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// Sent by a scoreboard model when its availability changes.
class ScoreboardEvent : public Event {
public:
    static constexpr EventType<ScoreboardEvent> AVAILABLE{"available"};
    static constexpr EventType<ScoreboardEvent> UNAVAILABLE{"unavailable"};

    explicit ScoreboardEvent(EventType<ScoreboardEvent> type) : Event(type.name) {}
};

/// A service with a high-scores screen of its own. A build need not have one.
class IScoreboardModel : public virtual IModel, public virtual EventDispatcher {
public:
    virtual bool available() const = 0;
    virtual void showScoreboard() = 0;
};

} // namespace quorvel
