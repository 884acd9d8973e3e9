#pragma once

#include "framework/configuration/IConfigurable.h"
#include "platform/object/Class.h"

#include <utility>

namespace framework::inline gameEngine {

/// An instance of the class that a definition names, made with the arguments and given the definition's configuration.
/// Throws when there is no class, or it is no Base.
template <class Base, class... Arguments>
Ref<Base> createConfigured(const Class* type, const Value& configuration, Arguments&&... arguments)
{
    Ref<Base> object = Value(type).asClass().create<Base>(std::forward<Arguments>(arguments)...);
    configureIfPossible(*object, configuration);
    return object;
}

} // namespace framework::inline gameEngine
