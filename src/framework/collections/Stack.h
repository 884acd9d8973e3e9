#pragma once

#include "framework/Prelude.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace framework::inline collections {

template <class T>
class StackIterator;

/// Last in, first out; index 0 is the bottom. It keeps its storage, so steady use allocates nothing.
template <class T>
class Stack {
public:
    int length() const { return static_cast<int>(_items.size()); }

    void push(T item) { _items.push_back(std::move(item)); }

    std::optional<T> pop()
    {
        if (_items.empty())
            return std::nullopt;
        std::optional<T> top = std::move(_items.back());
        _items.pop_back();
        return top;
    }

    const T& get(int index) const { return _items[checked(index)]; }
    void set(int index, T item) { _items[checked(index)] = std::move(item); }

    /// Removes the lowest occurrence and tells whether there was one.
    bool remove(const T& item)
    {
        const auto found = std::ranges::find(_items, item);
        if (found == _items.end())
            return false;
        _items.erase(found);
        return true;
    }

    bool exists(const T& item) const { return std::ranges::find(_items, item) != _items.end(); }
    void clear() { _items.clear(); }

    /// For a walk during which the stack may change.
    StackIterator<T> iterator() const { return StackIterator<T>(*this); }

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    int checked(int index) const
    {
        if (index < 0 || index >= length())
            throw Error("Index out of bounds");
        return index;
    }

    std::vector<T> _items;
};

/// Walks from the bottom. It reaches items that are pushed on the way, and not those that are popped.
template <class T>
class StackIterator {
public:
    explicit StackIterator(const Stack<T>& stack) : _stack(&stack) {}

    bool hasNext() const { return _index < _stack->length() - 1; }

    std::optional<T> next()
    {
        if (!hasNext())
            return std::nullopt;
        return _stack->get(++_index);
    }

private:
    const Stack<T>* _stack;
    int _index = -1;
};

} // namespace framework::inline collections
