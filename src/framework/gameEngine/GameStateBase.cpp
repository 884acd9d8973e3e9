/*
 * Stamps a new game state with the current time, copies states field by field and converts them to
 * and from a record. clone() fills the new object through the virtual copyProperties(), so an
 * override of that method decides what a clone carries over. The save location is copied between
 * objects but stays out of the record.
 */
#include "framework/gameEngine/GameStateBase.h"

#include "framework/util/SerializationUtility.h"
#include "platform/Application.h"
#include "platform/object/Class.h"

namespace framework::inline gameEngine {

GameStateBase::GameStateBase()
{
    created = Application::current().now();
}

void GameStateBase::copyProperties(const IGameState& other)
{
    id = other.id;
    gameTypeID = other.gameTypeID;
    lastSaved = other.lastSaved;
    created = other.created;
    saveLocation = other.saveLocation;
    playCount = other.playCount;
}

Ref<ICloneable> GameStateBase::clone() const
{
    // Naming GameStateBase in classOf here means that a plain base object does not depend on being
    // mentioned elsewhere.
    const Class* type = typeid(*this) == typeid(GameStateBase) ? &classOf<GameStateBase>() : Class::of(*this);
    auto copy = Value(type).asClass().create<GameStateBase>();
    copy->copyProperties(*this);
    return copy;
}

Record GameStateBase::serializeToObject(const Value& /*context*/) const
{
    return {{"id", id ? id->toString() : Value()},
            {"gameTypeID", SerializationUtility::serializeText(gameTypeID)},
            {"lastSaved", lastSaved},
            {"created", created},
            {"playCount", playCount}};
}

void GameStateBase::deserializeFromObject(const Value& record, const Value& /*context*/)
{
    const Record stored = record.asRecord();
    id = stored["id"].isText() ? GUID::parse(stored["id"].asText()) : GUID::create();
    gameTypeID = stored["gameTypeID"].textOr("");
    lastSaved = stored["lastSaved"].isNumber() ? std::optional(stored["lastSaved"].asNumber()) : std::nullopt;
    // Unlike the other fields, this one falls back on what the object already holds, at first the
    // time stamped by the constructor.
    created = stored["created"].numberOr(created);
    playCount = stored["playCount"].wholeIntegerOr(0);
}

} // namespace framework::inline gameEngine
