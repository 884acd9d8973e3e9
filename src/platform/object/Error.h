#pragma once

#include <stdexcept>

namespace platform {

/// What all our code throws.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
