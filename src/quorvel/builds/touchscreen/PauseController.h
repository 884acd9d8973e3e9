#pragma once

#include "quorvel/controllers/PauseController.h"

namespace quorvel::builds::touchscreen {

/// Adds the quit button.
class PauseController : public quorvel::PauseController {
public:
    void initialize(const Value& data = {}) override;
    void deinitialize() override;
};

} // namespace quorvel::builds::touchscreen
