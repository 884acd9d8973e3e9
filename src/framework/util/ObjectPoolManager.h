#pragma once

#include "framework/Prelude.h"
#include "platform/geometry/Rectangle.h"

#include <string_view>
#include <typeinfo>

namespace framework::inline util {

/// Keeps objects that are out of use, to be handed out again, the latest first. A class has one pool for each type
/// key and one for the empty key. Nothing is reset or checked: a taker sets what it relies on, and an object is
/// stored once, after its last use. Taking from and storing into a warm pool allocates nothing.
class ObjectPoolManager {
public:
    /// Null when the pool is empty.
    template <class T>
    static Ref<T> getObject(std::string_view typeKey = {})
    {
        return std::static_pointer_cast<T>(take(typeid(T), typeKey));
    }

    /// storeObject(effect) files it under its exact class, storeObject<Effect>(effect) under the one named.
    template <class Named = void, class T>
    static void storeObject(Ref<T> object, std::string_view typeKey = {})
    {
        T* const plain = object.get();
        if (!plain)
            return;
        if constexpr (!std::is_void_v<Named>)
            store(typeid(Named), typeKey, Ref<Named>(std::move(object)));
        else if constexpr (std::is_polymorphic_v<T>)
            store(typeid(*plain), typeKey, Ref<void>(std::move(object), dynamic_cast<void*>(plain)));
        else
            store(typeid(T), typeKey, std::move(object));
    }

    /// Drops every pool of the class.
    template <class T>
    static void clearObjects()
    {
        clear(typeid(T));
    }

    /// For geometry that has to be shared; all other geometry goes by value.
    static Ref<Point> createPoint(double x = 0, double y = 0);
    static Ref<Rectangle> createRectangle(double x = 0, double y = 0, double width = 0, double height = 0);

private:
    static Ref<void> take(const std::type_info& type, std::string_view typeKey);
    static void store(const std::type_info& type, std::string_view typeKey, Ref<void> object);
    static void clear(const std::type_info& type);
};

} // namespace framework::inline util
