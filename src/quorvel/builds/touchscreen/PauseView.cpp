/*
 * Stacks the pause screen's main buttons in a centred column over a scrim, with the quit button
 * apart in the bottom row. Once the base layout is set up, the scrim is made to cover the stage
 * and the quit button is held at the bottom edge.
 */
#include "quorvel/builds/touchscreen/PauseView.h"

#include "quorvel/ui/ActionButton.h"

namespace quorvel::builds::touchscreen {

namespace {

void placeCentered(Clip& clip, const std::string& name, const ButtonFace& face, double y)
{
    clip.place(name, make<ActionButton>(face), {(Theme::SCREEN_WIDTH - face.size.x) / 2, y});
}

void layOut(Clip& clip)
{
    clip.place("background", Theme::scrim());
    clip.place("title", Theme::label(Theme::TITLE, "Paused", Theme::CONTENT_WIDTH), {Theme::MARGIN, 184});
    // The tops leave gaps of 16: 288 + 88 + 16 = 392 and 392 + 72 + 16 = 480. A new height here
    // means moving the buttons below.
    placeCentered(clip, "resumeGameButton",
                  {.size = {320, 88}, .icon = Icon::PLAY, .label = "Resume", .emphasis = ButtonFace::PRIMARY}, 288);
    placeCentered(clip, "restartLevelButton", {.size = {320, 72}, .icon = Icon::REPLAY, .label = "Restart"}, 392);
    placeCentered(clip, "mainMenuButton", {.size = {320, 72}, .icon = Icon::LEVELS, .label = "Main menu"}, 480);
    placeCentered(clip, "quitButton",
                  {.size = {160, 64}, .icon = Icon::POWER, .label = "Quit", .emphasis = ButtonFace::QUIET},
                  Theme::BOTTOM_ROW);
}

} // namespace

PauseView::PauseView() : quorvel::PauseView(layOut) {}

void PauseView::initLayout()
{
    quorvel::PauseView::initLayout();
    coverStage(background);
    keepAtBottomEdge(quitButton);
}

} // namespace quorvel::builds::touchscreen
