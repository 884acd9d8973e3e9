#pragma once

#include "platform/text/TextFormat.h"

namespace platform {

struct FormattedCharacter {
    char32_t code;
    /// Only what differs from the text field's default format.
    TextFormat format;
};

using FormattedText = std::vector<FormattedCharacter>;

} // namespace platform
