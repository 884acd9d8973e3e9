#pragma once

#include "quorvel/Prelude.h"

namespace quorvel {

/// The root of the built-in configuration, which wires the whole game together.
class Configuration {
public:
    static const Record& tree();
};

} // namespace quorvel
