#pragma once

#include "framework/Prelude.h"
#include "platform/object/Value.h"

namespace framework::inline gameEngine {

/// The configuration that a definition holds for the class it names: an IConfiguration where the class has a
/// configurationType(), otherwise a plain record. Null stays null throughout.
class SetupConfiguration {
public:
    static Value deserialize(const Class* type, const Value& record, const Value& context);
    static Value serialize(const Value& configuration, const Value& context);
    static Value clone(const Value& configuration);

    /// Configures the object, provided that it is configurable and there is a configuration.
    static void apply(const Value& configuration, Object& object);
};

} // namespace framework::inline gameEngine
