#pragma once

#include "framework/ui/controls/Button.h"
#include "quorvel/controllers/MainMenuController.h"

namespace quorvel::builds::touchscreen {

/// Adds the total points, and the high-scores button while a scoreboard is available.
class MainMenuController : public quorvel::MainMenuController {
public:
    void initialize(const Value& data = {}) override;
    void deinitialize() override;

private:
    Button& highScoresButton() const;
    void onScoreboardAvailable();
    void onScoreboardUnavailable();
};

} // namespace quorvel::builds::touchscreen
