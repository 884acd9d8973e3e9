/*
 * Keeps values in a doubly linked list and recycles its nodes through a second one. Adding goes
 * through link(), which takes a node from _nodeCache, fills it and splices it into _nodes;
 * removing goes through unlink(), which splices the node back and hands out its value. Lookups
 * scan or count from the front, so their cost grows with the length. Freed nodes stay in the
 * cache, so memory follows the largest length reached, not the current one.
 */
#pragma once

#include "framework/Prelude.h"

#include <algorithm>
#include <list>
#include <optional>
#include <string>
#include <utility>

namespace framework::inline collections {

/// Steps on before it returns a value, so that value and any before it may be removed during the walk.
template <class T>
class LinkedListIterator {
public:
    explicit LinkedListIterator(const std::list<T>& nodes) : _current(nodes.begin()), _end(nodes.end()) {}

    bool hasNext() const { return _current != _end; }

    std::optional<T> next()
    {
        if (!hasNext())
            return std::nullopt;
        // _current is already on the following node when the caller gets this value, so that
        // following node must stay in the list until the next call.
        return *_current++;
    }

private:
    typename std::list<T>::const_iterator _current;
    typename std::list<T>::const_iterator _end;
};

/// A list that keeps the nodes it has freed, so that filling and emptying it every frame allocates nothing.
/// An operation that names a value acts on its first occurrence.
template <class T>
class LinkedList {
public:
    int length() const { return static_cast<int>(_nodes.size()); }

    void push(T value) { link(end(), std::move(value)); }
    void unshift(T value) { link(begin(), std::move(value)); }
    std::optional<T> pop() { return _nodes.empty() ? std::optional<T>() : unlink(std::prev(end())); }
    std::optional<T> shift() { return _nodes.empty() ? std::optional<T>() : unlink(begin()); }

    // The length itself is a valid index here and appends: in a list of 3, index 3 gives end().
    void insert(T value, int index) { link(nodeAt(index, length()), std::move(value)); }
    void insertBefore(T value, const T& existing) { link(require(existing, VALUE_NOT_FOUND), std::move(value)); }
    // link() puts a value before a node, hence the step past the existing one: after A in A, B
    // means before B, and after B means before end().
    void insertAfter(T value, const T& existing) { link(++require(existing, VALUE_NOT_FOUND), std::move(value)); }

    bool remove(const T& value)
    {
        const Node node = find(value);
        if (node == end())
            return false;
        unlink(node);
        return true;
    }

    /// The predicate must not change the list.
    template <class Predicate>
    void removeAll(const Predicate& accepts)
    {
        for (Node next = begin(); next != end();) {
            // Steps on first, because an unlinked node belongs to _nodeCache and no longer leads
            // to the rest of this list.
            const Node node = next++;
            if (accepts(*node))
                unlink(node);
        }
    }

    void clear()
    {
        // Unlinks one by one, since _nodes.clear() would free the nodes instead of caching them.
        while (!_nodes.empty())
            unlink(begin());
    }

    const T& get(int index) const { return *nodeAt(index, length() - 1); }
    bool contains(const T& value) const { return find(value) != end(); }

    /// -1 for a value that the list does not hold.
    int indexOf(const T& value) const
    {
        const Node node = find(value);
        return node == end() ? -1 : static_cast<int>(std::distance(begin(), node));
    }

    std::optional<T> getPrevious(const T& value) const { return valueBefore(require(value, NODE_NOT_FOUND)); }
    // With duplicates the first one counts: in A, B, A the value after A is B. The last value has
    // none after it.
    std::optional<T> getNext(const T& value) const { return valueAt(++require(value, NODE_NOT_FOUND)); }
    std::optional<T> first() const { return valueAt(begin()); }
    std::optional<T> last() const { return valueBefore(end()); }

    /// For a walk that removes values.
    LinkedListIterator<T> iterator() const { return LinkedListIterator<T>(_nodes); }

    auto begin() const { return _nodes.begin(); }
    auto end() const { return _nodes.end(); }

private:
    using Node = typename std::list<T>::const_iterator;

    static constexpr const char* VALUE_NOT_FOUND = "Value not found in list: ";
    static constexpr const char* NODE_NOT_FOUND = "Node not found: ";

    void link(Node before, T value)
    {
        // A new node is made inside the cache, so that one path serves new and recycled nodes
        // alike. The splice relinks it without touching the value or iterators to other nodes.
        if (_nodeCache.empty())
            _nodeCache.emplace_front();
        _nodeCache.front() = std::move(value);
        _nodes.splice(before, _nodeCache, _nodeCache.begin());
    }

    T unlink(Node node)
    {
        // At the front of the cache the node can be reached by front(). It is left with an empty
        // T, so that a cached node does not keep the removed value's resources.
        _nodeCache.splice(_nodeCache.begin(), _nodes, node);
        return std::exchange(_nodeCache.front(), T{});
    }

    Node find(const T& value) const { return std::find(begin(), end(), value); }

    Node require(const T& value, const char* complaint) const
    {
        const Node node = find(value);
        if (node == end())
            throw Error(complaint + textOf(value));
        return node;
    }

    // The highest index allowed is length() for inserting and length() - 1 for reading. The latter
    // is -1 in an empty list, so there each index throws.
    Node nodeAt(int index, int highest) const
    {
        if (index < 0 || index > highest)
            throw Error("Index out of range");
        return std::next(begin(), index);
    }

    std::optional<T> valueAt(Node node) const { return node == end() ? std::optional<T>() : *node; }
    std::optional<T> valueBefore(Node node) const { return node == begin() ? std::optional<T>() : *--node; }

    static std::string textOf(const T& value)
    {
        if constexpr (std::is_constructible_v<Value, T>)
            return Value(value).toString();
        else if constexpr (requires { value->toString(); })
            return value ? value->toString() : "null";
        else
            return "a value without a text form";
    }

    std::list<T> _nodes;
    std::list<T> _nodeCache;
};

} // namespace framework::inline collections
