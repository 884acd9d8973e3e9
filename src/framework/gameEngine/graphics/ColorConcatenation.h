#pragma once

#include "framework/Prelude.h"
#include "platform/geometry/ColorTransform.h"

#include <optional>

namespace framework::inline gameEngine {

/// An object's own colour transform followed by its parent's. A neutral parent counts as none.
inline std::optional<ColorTransform> concatenate(const std::optional<ColorTransform>& own,
                                                 const std::optional<ColorTransform>& parent)
{
    if (!parent || parent->isNeutral())
        return own;
    return own ? own->then(*parent) : *parent;
}

} // namespace framework::inline gameEngine
