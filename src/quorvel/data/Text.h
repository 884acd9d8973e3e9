#pragma once

#include "quorvel/Prelude.h"

namespace quorvel {

class Text {
public:
    /// A table of texts for each language.
    static Record languages() { return {{"en", Record{{"WonLevel_RemainingAreaFormat", "{0:p}"}}}}; }
};

} // namespace quorvel
