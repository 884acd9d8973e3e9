#pragma once

#include "framework/Prelude.h"
#include "platform/text/Unicode.h"

namespace framework::inline ui {

using TextTransform = std::string (*)(std::string_view text);

struct TextTransforms {
    static constexpr TextTransform UPPER_CASE = &toUpperCase;
    static constexpr TextTransform LOWER_CASE = &toLowerCase;
};

} // namespace framework::inline ui
