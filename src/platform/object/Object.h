#pragma once

#include <memory>
#include <string>

namespace platform {

class PropertyTable;

template <class T>
using Ref = std::shared_ptr<T>;

/// The base of everything with an identity. Inherit it virtually, make instances with make<T>().
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// What key paths, styles and property copies can reach by name; empty unless a class lists something.
    virtual const PropertyTable& propertyTable() const;

    virtual std::string toString() const;

    /// Expires when the object is destroyed. Unlike a Ref, it is available inside the constructor.
    std::weak_ptr<const void> lifetime() const;

private:
    mutable std::shared_ptr<const void> _lifetime;
};

/// The deleter behind make<T>(): destroys the object, or parks it while a Delivery is under way.
void release(Object* object);

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments)
{
    return Ref<T>(new T(std::forward<Arguments>(arguments)...), &release);
}

/// A share in an object that make<T>() has finished making.
template <class T>
Ref<T> refTo(T& object)
{
    return Ref<T>(object.shared_from_this(), &object);
}

/// The object as a T; null when it is something else.
template <class T, class Source>
Ref<T> refAs(const Ref<Source>& object)
{
    return std::dynamic_pointer_cast<T>(object);
}

} // namespace platform
