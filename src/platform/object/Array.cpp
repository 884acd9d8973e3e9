/*
 * Implements a list whose copies share one vector. Both constructors allocate that vector, so the
 * methods use it without a null check.
 */
#include "platform/object/Array.h"

#include "platform/object/Value.h"

namespace platform {

Array::Array() : _items(std::make_shared<std::vector<Value>>()) {}

Array::Array(std::initializer_list<Value> items) : _items(std::make_shared<std::vector<Value>>(items)) {}

std::size_t Array::size() const
{
    return _items->size();
}

bool Array::empty() const
{
    return _items->empty();
}

const Value& Array::operator[](std::size_t index) const
{
    // The reference points into the shared vector, so a change to the list through any copy may
    // invalidate it.
    return index < size() ? (*_items)[index] : Value::null();
}

void Array::set(std::size_t index, Value item)
{
    // Setting index 5 in a list of 2 makes its size 6, with null at 2 to 4.
    if (index >= size())
        _items->resize(index + 1);
    (*_items)[index] = std::move(item);
}

void Array::push(Value item)
{
    _items->push_back(std::move(item));
}

void Array::removeAt(std::size_t index)
{
    // An index beyond the end is ignored.
    if (index < size())
        _items->erase(_items->begin() + static_cast<std::ptrdiff_t>(index));
}

const Value* Array::begin() const
{
    return _items->data();
}

const Value* Array::end() const
{
    return begin() + size();
}

} // namespace platform
