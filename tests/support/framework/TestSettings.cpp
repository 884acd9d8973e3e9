/*
 * Keeps settings as named values in one record, announces changes made through set(), and copies
 * or reloads the record as a whole.
 */
#include "support/framework/TestSettings.h"

#include "framework/events/ValueEvent.h"
#include "framework/util/ObjectUtility.h"
#include "framework/util/TypeUtility.h"

using namespace framework;

void TestSettings::set(std::string_view name, const Value& value)
{
    // Taken before the write, since the event carries both values. Setting an equal value sends
    // the event too.
    const Value oldValue = _values[name];
    _values.set(name, value);
    dispatchEvent(ValueEvent(ValueEvent::VALUE_CHANGED, name, value, oldValue));
}

Ref<ICloneable> TestSettings::clone() const
{
    auto copy = make<TestSettings>();
    copy->_values = serializeToObject();
    return copy;
}

Record TestSettings::serializeToObject(const Value& /*context*/) const
{
    return ObjectUtility::cloneValue(_values).asRecord();
}

void TestSettings::deserializeFromObject(const Value& record, const Value& /*context*/)
{
    // Writes past set(), so no change event is sent. Names not yet held are added, and fields read
    // before a throw stay changed.
    for (const auto& [name, value] : record.fields()) {
        if (_values.has(name) &&
            TypeUtility::getObjectClassName(value) != TypeUtility::getObjectClassName(_values[name]))
            throw Error("Unreadable setting: " + name);
        _values.set(name, value);
    }
}
