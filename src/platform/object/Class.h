#pragma once

#include "platform/object/Value.h"

#include <string>
#include <typeinfo>

namespace platform {

template <class T>
const Class& classOf();

namespace detail {

template <class Signature>
struct Factory;

template <class... Parameters>
struct Factory<void(Parameters...)> {
    using Signature = Ref<Object>(Parameters...);

    template <class T>
    static constexpr bool CAN_MAKE = std::is_base_of_v<Object, T>&& std::is_constructible_v<T, Parameters...>;

    template <class T>
    static Ref<Object> create(Parameters... arguments)
    {
        return make<T>(std::forward<Parameters>(arguments)...);
    }
};

} // namespace detail

/// A class as a value, so that configuration can name what to create. classOf<T>() gives the one Class of T.
///
/// A family of classes that is created with arguments says so once, in its base:
///     using Constructor = void(std::string id, GameObject& owner);
class Class {
public:
    Class(const Class&) = delete;
    Class& operator=(const Class&) = delete;

    /// Every class that the program mentions in a classOf<T>() can be found, whether or not that line has run.
    static const Class* find(std::string_view dottedName);
    static const Class* of(const Object& object);

    /// As in "framework.mvc::ModelFactory".
    static std::string qualifiedNameOf(const std::type_info& type);

    /// As in "framework.mvc.ModelFactory".
    const std::string& name() const { return _name; }
    std::string qualifiedName() const { return qualifiedNameOf(_type); }
    const std::type_info& type() const { return _type; }

    /// A new instance, made with no arguments or with those of Base::Constructor.
    /// Throws when the class has no such constructor or is no Base.
    template <class Base = Object, class... Arguments>
    Ref<Base> create(Arguments&&... arguments) const
    {
        if constexpr (sizeof...(Arguments) == 0) {
            return Value(factory<void()>(_plainFactory)()).template asObject<Base>();
        } else {
            auto* construct = factory<typename Base::Constructor>(_familyFactory);
            return Value(construct(std::forward<Arguments>(arguments)...)).template asObject<Base>();
        }
    }

    bool isInstance(const Object* object) const { return _isInstance && _isInstance(object); }

    /// True for the class itself, too. Slow: code that knows its types uses std::derived_from.
    bool derivesFrom(const Class& base) const { return base._catchesPointer(_throwPointer); }

    /// What the class's static configurationType() names, if it has one.
    const Class* configurationType() const { return _configurationType ? &_configurationType() : nullptr; }

    /// The class's static create function, or null.
    const Value& createFunction() const { return _createFunction; }

    /// The enumerators of a NamedEnum in their order; null for any other class.
    const Value& enumValues() const { return _enumValues; }

    bool operator==(const Class& other) const { return this == &other; }

private:
    template <class T>
    friend const Class& classOf();

    explicit Class(const std::type_info& type);

    template <class T>
    explicit Class(std::type_identity<T>) : Class(typeid(T))
    {
        // Only a catch clause can tell whether one type derives from another without an instance.
        _throwPointer = [] { throw static_cast<T*>(nullptr); };
        _catchesPointer = &catchesPointer<T>;
        _plainFactory = factoryOf<T, void()>();

        if constexpr (std::is_class_v<T>)
            _isInstance = [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; };
        if constexpr (requires { typename T::Constructor; })
            _familyFactory = factoryOf<T, typename T::Constructor>();
        if constexpr (requires { T::configurationType(); })
            _configurationType = &T::configurationType;
        if constexpr (requires { Function(&T::create); })
            _createFunction = &T::create;
        if constexpr (NamedEnum<T>)
            _enumValues = enumeratorsOf<T>();
    }

    template <class T>
    static bool catchesPointer(void (*throwPointer)())
    {
        try {
            throwPointer();
        } catch (T*) {
            return true;
        } catch (...) {
        }
        return false;
    }

    template <class T, class Constructor>
    static Value factoryOf()
    {
        if constexpr (detail::Factory<Constructor>::template CAN_MAKE<T>)
            return &detail::Factory<Constructor>::template create<T>;
        else
            return {};
    }

    template <class E>
    static Array enumeratorsOf()
    {
        Array enumerators;
        while (enumerators.size() < namesOf(E{}).size())
            enumerators.push(static_cast<E>(enumerators.size()));
        return enumerators;
    }

    template <class Constructor>
    typename detail::Factory<Constructor>::Signature* factory(const Value& function) const
    {
        if (function.isNull())
            throw Error("Cannot create an instance of " + _name);
        return function.function<typename detail::Factory<Constructor>::Signature>();
    }

    const std::type_info& _type;
    std::string _name;
    Value _plainFactory;
    Value _familyFactory;
    Value _createFunction;
    Value _enumValues;
    bool (*_isInstance)(const Object*) = nullptr;
    void (*_throwPointer)() = nullptr;
    bool (*_catchesPointer)(void (*)()) = nullptr;
    const Class& (*_configurationType)() = nullptr;
};

namespace detail {

/// Initialised before main() for every T that classOf<T> is compiled for, which enters T in the table of names.
template <class T>
inline const Class* const MENTIONED = &classOf<T>();

} // namespace detail

template <class T>
const Class& classOf()
{
    static_cast<void>(&detail::MENTIONED<T>);
    static const Class type{std::type_identity<T>{}};
    return type;
}

} // namespace platform
