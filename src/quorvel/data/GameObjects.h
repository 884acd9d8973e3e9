#pragma once

#include "quorvel/Prelude.h"

namespace quorvel {

/// The definitions of everything that a level can hold.
class GameObjects {
public:
    static const Array& objects();
};

} // namespace quorvel
