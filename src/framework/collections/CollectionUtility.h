#pragma once

#include "framework/math/MathUtility.h"

#include <functional>
#include <optional>
#include <vector>

namespace framework::inline collections {

/// Functions over anything that a range-based for can walk.
class CollectionUtility {
public:
    /// The comparer gets the value first and the item second. -1 when nothing matches.
    template <class Items, class T, class Comparer = std::equal_to<>>
    static int indexOf(const Items& items, const T& value, const Comparer& matches = {})
    {
        int index = 0;
        for (const auto& item : items) {
            if (matches(value, item))
                return index;
            ++index;
        }
        return -1;
    }

    template <class Items, class Mapping>
    static auto mapArray(const Items& items, const Mapping& mapping)
    {
        std::vector<std::decay_t<decltype(mapping(*std::begin(items)))>> results;
        for (const auto& item : items)
            results.push_back(mapping(item));
        return results;
    }

    /// For a list out of configuration or stored data, which may be missing.
    template <class Mapping>
    static auto mapArray(const Value& items, const Mapping& mapping)
    {
        if (items.isNull())
            throw Error("Array cannot be null");
        return mapArray(items.asArray(), mapping);
    }

    template <class T, class Items>
    static void insertItems(std::vector<T>& array, const Items& items, std::size_t index)
    {
        if (index > array.size())
            throw Error("Index out of range");
        array.insert(array.begin() + index, std::begin(items), std::end(items));
    }

    /// Overwrites an item, or appends one when the index is the length: for results that go into a reused list.
    template <class T>
    static void storeAt(std::vector<T>& array, std::size_t index, const T& item)
    {
        if (index == array.size())
            array.push_back(item);
        else
            array.at(index) = item;
    }

    template <class Items>
    static auto randomItem(const Items& items) -> std::optional<std::decay_t<decltype(items[0])>>
    {
        if (std::empty(items))
            return std::nullopt;
        return items[MathUtility::random(0, static_cast<int>(std::size(items)) - 1)];
    }

    template <class Items>
    static void randomize(Items& items)
    {
        MathUtility::randomize(items);
    }

    /// Marks a list in the configuration whose items are of different kinds.
    static Array mixedArray(Array array) { return array; }
};

} // namespace framework::inline collections
