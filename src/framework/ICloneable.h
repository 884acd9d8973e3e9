#pragma once

#include "framework/Prelude.h"

#include <vector>

namespace framework {

class ICloneable : public virtual Object {
public:
    /// A new object of the same class and content. Nested setups and configurations are copied too; classes and
    /// shared definitions are shared. Callers use cloneOf(), which keeps the type.
    virtual Ref<ICloneable> clone() const = 0;
};

template <std::derived_from<ICloneable> T>
Ref<T> cloneOf(const T& original)
{
    return refAs<T>(original.clone());
}

/// Null for null.
template <std::derived_from<ICloneable> T>
Ref<T> cloneOf(const Ref<T>& original)
{
    return original ? cloneOf(*original) : nullptr;
}

template <std::derived_from<ICloneable> T>
std::vector<Ref<T>> cloneOf(const std::vector<Ref<T>>& originals)
{
    std::vector<Ref<T>> clones;
    clones.reserve(originals.size());
    for (const Ref<T>& original : originals)
        clones.push_back(cloneOf(original));
    return clones;
}

/// What clone() comes to in a class that has copyProperties().
template <class T>
Ref<T> copyOf(const T& original)
{
    Ref<T> copy = make<T>();
    copy->copyProperties(original);
    return copy;
}

} // namespace framework
