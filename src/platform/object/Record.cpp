/*
 * Keeps named values in one vector that copies of a Record share, so a change through one copy
 * shows in the others. Lookups are linear searches by name, and set() replaces the value of a name
 * already present, which keeps names unique and in order of first insertion.
 */
#include "platform/object/Record.h"

#include "platform/object/Value.h"

namespace platform {

Record::Record() : _fields(std::make_shared<std::vector<Field>>()) {}

Record::Record(std::initializer_list<Field> fields) : Record()
{
    _fields->reserve(fields.size());
    // Through set(), a name listed twice keeps its first place and takes its last value.
    for (const auto& [name, value] : fields)
        set(name, value);
}

std::size_t Record::size() const
{
    return _fields->size();
}

bool Record::empty() const
{
    return _fields->empty();
}

bool Record::has(std::string_view name) const
{
    return find(name) != nullptr;
}

const Value& Record::operator[](std::string_view name) const
{
    const Field* field = find(name);
    return field ? field->value : Value::null();
}

void Record::set(std::string_view name, Value value)
{
    if (Field* field = find(name))
        field->value = std::move(value);
    else
        _fields->push_back({std::string(name), std::move(value)});
}

void Record::remove(std::string_view name)
{
    if (const Field* field = find(name))
        _fields->erase(_fields->begin() + (field - begin()));
}

const Field* Record::begin() const
{
    return _fields->data();
}

const Field* Record::end() const
{
    return begin() + size();
}

Field* Record::find(std::string_view name) const
{
    for (Field& field : *_fields) {
        if (field.name == name)
            return &field;
    }
    return nullptr;
}

} // namespace platform
