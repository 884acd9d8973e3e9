/*
 * Adds a points line, a high-scores button and a footer to the shared menu, and recentres the
 * content when the list or the scale changes.
 */
#pragma once

#include "quorvel/views/MainMenuView.h"

namespace quorvel::builds::touchscreen {

class MainMenuView : public quorvel::MainMenuView {
public:
    MainMenuView();

    /// Also reads "pointsTextFormat".
    void configure(const Value& data) override;

    LevelButton& addLevelButton(std::span<const Point> points, std::uint32_t color, bool locked,
                                int sliceCount) override;
    void setPoints(int points);

    // These references are bound by name after the base constructor, so the layout passed to it
    // has to use exactly these names.
    TextField& pointsTextField = child<TextField>("pointsTextField");
    Button& highScoresButton = child<Button>("highScoresButton");

protected:
    void initLayout() override;
    void setScale(double scale) override;

private:
    void centerAboveFooter();

    DisplayObject& _logo = child("logo");
    DisplayObject& _footer = child("footer");
    std::string _pointsTextFormat;
};

} // namespace quorvel::builds::touchscreen
