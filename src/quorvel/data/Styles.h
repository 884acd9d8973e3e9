#pragma once

#include "quorvel/Prelude.h"

namespace quorvel {

class Styles {
public:
    /// The style definitions that apply to every screen.
    static Array globalStyles() { return {}; }
};

} // namespace quorvel
