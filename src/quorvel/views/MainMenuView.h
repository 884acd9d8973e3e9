/*
 * Binds the main menu's parts by name while the view is constructed, and lets its owner set the
 * version line and add one button per level.
 */
#pragma once

#include "platform/text/TextField.h"
#include "quorvel/ui/LevelButton.h"
#include "quorvel/ui/LevelButtonContainer.h"
#include "quorvel/views/MenuView.h"

namespace quorvel {

class MainMenuView : public MenuView {
public:
    explicit MainMenuView(Layout layout);

    /// An empty name is left out.
    void setBuildVersion(const std::string& version, const std::string& name);

    // A locked level still gets its button, but a disabled one. The result is for further setup by
    // the caller.
    virtual LevelButton& addLevelButton(std::span<const Point> points, std::uint32_t color, bool locked,
                                        int sliceCount);

    LevelButtonContainer& levelButtonContainer = child<LevelButtonContainer>("levelButtonContainer");
    TextField& versionTextField = child<TextField>("versionTextField");
    // Null if the layout has no credits, so check it before use.
    TextField* const creditsTextField = findChild<TextField>("creditsTextField");
    Button& webLinkButton = child<Button>("webLinkButton");

protected:
    void initLayout() override;
};

} // namespace quorvel
