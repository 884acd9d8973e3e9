#pragma once

#include "quorvel/Prelude.h"

namespace quorvel {

/// The definitions of the effects that answer the end of a slice.
class Effects {
public:
    static const Array& effects();
};

} // namespace quorvel
