#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class Value;
struct Field;

/// Named values in the order of their insertion, shared by reference: a copy of a Record is the same record.
/// Include Value.h to use it.
class Record {
public:
    Record();
    Record(std::initializer_list<Field> fields);

    std::size_t size() const;
    bool empty() const;

    /// True for a field that holds null, too.
    bool has(std::string_view name) const;

    /// Null when there is no such field. The reference holds until the record gains or loses a field.
    const Value& operator[](std::string_view name) const;

    void set(std::string_view name, Value value);
    void remove(std::string_view name);

    const Field* begin() const;
    const Field* end() const;

    /// Whether both are the same record.
    bool operator==(const Record& other) const = default;

private:
    Field* find(std::string_view name) const;

    std::shared_ptr<std::vector<Field>> _fields;
};

} // namespace platform
