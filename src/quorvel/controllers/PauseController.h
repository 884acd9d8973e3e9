#pragma once

#include "framework/gameEngine/controllers/MenuControllerBase.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// It resumes by removing its view: the heads-up display unpauses the level once that has left the stage.
class PauseController : public MenuControllerBase {
public:
    /// Reads "levelID", the level to restart.
    void initialize(const Value& data = {}) override;
    void deinitialize() override;

protected:
    void onInputAction(const InputEvent& event) override;

private:
    void resume();
    void restart();

    std::string _levelID;
};

} // namespace quorvel
