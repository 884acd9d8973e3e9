#pragma once

#include "platform/geometry/Point.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// The ends of a completed slice, in the shape's coordinates.
struct Slice {
    Point start;
    Point end;

    bool operator==(const Slice&) const = default;
};

} // namespace quorvel
