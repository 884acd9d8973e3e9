/*
 * Fills in the main menu's version line and level buttons, and holds its lower texts and link
 * button at the stage's bottom edge.
 */
#include "quorvel/views/MainMenuView.h"

namespace quorvel {

MainMenuView::MainMenuView(Layout layout) : MenuView(layout)
{
    versionTextField.setAutoSize(TextAutoSize::RIGHT);
}

void MainMenuView::setBuildVersion(const std::string& version, const std::string& name)
{
    // Version "1.2" with the name "beta" gives "v 1.2 beta"; without a name it gives "v 1.2".
    versionTextField.setText("v " + version + (name.empty() ? "" : " " + name));
}

LevelButton& MainMenuView::addLevelButton(std::span<const Point> points, std::uint32_t color, bool locked,
                                          int sliceCount)
{
    const auto button = make<LevelButton>();
    button->setLevelShape(points, color);
    button->setSliceCount(sliceCount);
    button->setEnabled(!locked);
    levelButtonContainer.addChild(button);
    // The local reference ends here, so from now on the container keeps the button alive.
    return *button;
}

void MainMenuView::initLayout()
{
    MenuView::initLayout();
    keepAtBottomEdge(versionTextField);
    if (creditsTextField)
        keepAtBottomEdge(*creditsTextField);
    keepAtBottomEdge(webLinkButton);
}

} // namespace quorvel
