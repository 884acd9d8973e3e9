#pragma once

#include "platform/object/Object.h"

namespace platform {

/// A pointer that turns null when its object is destroyed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : _object(object), _lifetime(object ? object->lifetime() : std::weak_ptr<const void>{}) {}

    T* get() const { return _lifetime.expired() ? nullptr : _object; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* object) const { return get() == object; }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _lifetime;
};

} // namespace platform
