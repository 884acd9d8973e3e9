/*
 * Lays out the main menu as a logo, a list of level buttons and a footer with the points, the
 * version and two buttons. Logo and list move as one block: after each added button and each
 * change of scale, centerAboveFooter puts them in the middle of the room over the footer.
 * configure has to come before setPoints, which uses the format it reads.
 */
#include "quorvel/builds/touchscreen/MainMenuView.h"

#include "framework/util/StringUtility.h"
#include "platform/display/Stage.h"
#include "platform/object/Numbers.h"
#include "quorvel/ui/ActionButton.h"

namespace quorvel::builds::touchscreen {

namespace {

/// With the gap beneath it.
constexpr double LOGO_HEIGHT = 128;

/// The name over a slice line in the levels' colours.
Ref<Sprite> drawLogo()
{
    constexpr Point DASH{32, 8};
    constexpr double PITCH = 42;
    // The last dash adds its own width instead of a full pitch. Seven colours, for example, would
    // give 42 * 6 + 32 = 284.
    const double lineWidth = PITCH * (Theme::RAINBOW.size() - 1) + DASH.x;

    auto logo = make<Sprite>();
    auto& name = logo->place("name", Theme::label(Theme::LOGO, "Quorvel", Theme::CONTENT_WIDTH), {Theme::MARGIN, -4});
    // At this size the typeface leaves a hole after the r.
    name.setTextFormat({.letterSpacing = -3.5}, 3, 4);
    Point next{(Theme::SCREEN_WIDTH - lineWidth) / 2, 92};
    for (const std::uint32_t color : Theme::RAINBOW) {
        logo->place("dash", Theme::panel(DASH, color), next);
        next.x += PITCH;
    }
    return logo;
}

void layOut(Clip& clip)
{
    constexpr double LEFT = (Theme::SCREEN_WIDTH - LevelButtonContainer::WIDTH) / 2;
    constexpr double RIGHT = LEFT + LevelButtonContainer::WIDTH;
    constexpr double FOOTER = Theme::BOTTOM_ROW;
    const ButtonFace webLink{.size = {152, 64}, .icon = Icon::GLOBE, .label = "Website", .emphasis = ButtonFace::QUIET};
    const ButtonFace highScores{.icon = Icon::TROPHY, .emphasis = ButtonFace::QUIET};

    clip.place("logo", drawLogo());
    clip.place("levelButtonContainer", make<LevelButtonContainer>(), {LEFT, LOGO_HEIGHT});

    // The grey of the points' label needs this darker ground to be read.
    clip.place("footer", Theme::panel({RIGHT - LEFT, Theme::TOUCH_SIZE}, Theme::SUNKEN), {LEFT, FOOTER});
    clip.place("pointsTextField", Theme::label(Theme::HEADING, "", 200, TextAlign::LEFT), {LEFT + 14, FOOTER + 3});
    // Starts with room for the padding alone; the auto-size set in the constructor lets it widen
    // to the right as the text needs.
    clip.place("versionTextField", Theme::label(Theme::CAPTION, "", 2 * TextField::PADDING), {LEFT + 14, FOOTER + 34});
    // The two buttons are placed inward from the list's right edge: this one starts 152 before it,
    // and the next ends where this one starts.
    clip.place("webLinkButton", make<ActionButton>(webLink), {RIGHT - webLink.size.x, FOOTER});
    clip.place("highScoresButton", make<ActionButton>(highScores),
               {RIGHT - webLink.size.x - highScores.size.x, FOOTER});
}

} // namespace

MainMenuView::MainMenuView() : quorvel::MainMenuView(layOut)
{
    versionTextField.setAutoSize(TextAutoSize::LEFT);
}

void MainMenuView::configure(const Value& data)
{
    quorvel::MainMenuView::configure(data);
    // Without a configured format the text is the bare number.
    _pointsTextFormat = data["pointsTextFormat"].textOr("{0}");
}

LevelButton& MainMenuView::addLevelButton(std::span<const Point> points, std::uint32_t color, bool locked,
                                          int sliceCount)
{
    LevelButton& button = quorvel::MainMenuView::addLevelButton(points, color, locked, sliceCount);
    // The new button can make the list taller, which shifts the centre.
    centerAboveFooter();
    return button;
}

void MainMenuView::setPoints(int points)
{
    pointsTextField.setHtmlText(StringUtility::format(_pointsTextFormat, {points}));
}

void MainMenuView::initLayout()
{
    quorvel::MainMenuView::initLayout();
    // The footer's ground and the items on it are anchored alike, so that they stay together on a
    // taller screen.
    keepAtBottomEdge(highScoresButton);
    keepAtBottomEdge(pointsTextField);
    keepAtBottomEdge(_footer);
}

void MainMenuView::setScale(double scale)
{
    quorvel::MainMenuView::setScale(scale);
    // Comes after the base call, because the centring divides by the new scale.
    centerAboveFooter();
}

/// The list grows as levels are revealed, and the room above the footer with the height of the screen.
void MainMenuView::centerAboveFooter()
{
    // Converts the stage's height to this view's units and takes off the strip from the bottom row
    // down. A stage 1600 high at scale 2, with a strip of 100, leaves 700.
    const double room = stage()->stageHeight() / scaleY() - (Theme::SCREEN_HEIGHT - Theme::BOTTOM_ROW);
    // With a room of 700 and a list 400 high, this is (700 - 128 - 400) / 2 = 86, which puts the
    // logo at 86 and the list at 214.
    const double top = roundHalfUp((room - LOGO_HEIGHT - levelButtonContainer.height()) / 2);
    _logo.setY(top);
    levelButtonContainer.setY(top + LOGO_HEIGHT);
}

} // namespace quorvel::builds::touchscreen
