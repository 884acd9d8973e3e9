#pragma once

#include "framework/gameEngine/controllers/MenuControllerBase.h"
#include "quorvel/Prelude.h"

#include <map>

namespace quorvel {

/// Lists the levels of the default stage, up to the first that is both hidden and locked.
class MainMenuController : public MenuControllerBase {
public:
    /// Also reads "webLinkURL".
    void configure(const Value& data) override;
    void initialize(const Value& data = {}) override;
    void deinitialize() override;

private:
    void createLevelButtons();
    void addLevelButton(const std::string& levelID, bool locked);
    void onLevelButtonClicked(const Event& event);
    void openWebLink();

    std::string _webLinkURL;
    /// From each button to the identifier of its level.
    std::map<EventDispatcher*, std::string> _levelButtons;
};

} // namespace quorvel
