#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

namespace platform {

class Value;

/// A list of values, shared by reference: a copy of an Array is the same list. Include Value.h to use it.
class Array {
public:
    Array();
    Array(std::initializer_list<Value> items);

    /// A new list of whatever a Value can be made from.
    template <class Range>
    static Array from(const Range& items);

    std::size_t size() const;
    bool empty() const;

    /// Null beyond the end.
    const Value& operator[](std::size_t index) const;

    /// An index beyond the end lengthens the list, with null in the gap.
    void set(std::size_t index, Value item);
    void push(Value item);
    void removeAt(std::size_t index);

    const Value* begin() const;
    const Value* end() const;

    /// Whether both are the same list.
    bool operator==(const Array& other) const = default;

private:
    std::shared_ptr<std::vector<Value>> _items;
};

} // namespace platform
