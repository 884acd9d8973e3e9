/*
 * Shows a progress value as the horizontal scale of a bar over a track, with a marker at the goal.
 * Progress and goal are shares of the bar's width, where 1 is the full width. setProgress stores
 * the target and starts a frame listener; ease moves the bar towards it and removes the listener
 * on arrival, so a resting bar does no work per frame.
 */
#include "quorvel/ui/LevelProgressBar.h"

#include "framework/ui/DrawingUtility.h"
#include "platform/object/PropertyTable.h"
#include "quorvel/ui/Theme.h"

namespace quorvel {

namespace {

constexpr Point SIZE{Theme::CONTENT_WIDTH, 24};
constexpr double RADIUS = 6;

/// A line through the bar, with a tag hanging from it.
Ref<Sprite> drawGoalMarker()
{
    constexpr Rectangle TAG{-32, SIZE.y + 12, 64, 24};
    // The tag begins at 36, and the pointer's base lies at 37, so the two overlap by one and show
    // no seam. The marker is drawn around x = 0, which lets setGoal place it by its x alone.
    constexpr std::array POINTER{Point{0, SIZE.y + 3}, Point{8, TAG.top() + 1}, Point{-8, TAG.top() + 1}};

    auto marker = make<Sprite>();
    Graphics& graphics = marker->graphics();
    graphics.beginFill(Theme::INK);
    graphics.drawRoundRect({-2, -4, 4, SIZE.y + 12}, 2);
    graphics.beginFill(Theme::INK);
    DrawingUtility::drawPolygon(graphics, POINTER);
    graphics.beginFill(Theme::INK);
    graphics.drawRoundRect(TAG, 8);
    marker->place("label", Theme::label({Theme::TAG.size, Theme::DARK_INK}, "GOAL", TAG.width), TAG.topLeft());
    return marker;
}

void layOut(Clip& clip)
{
    clip.place("track", Theme::panel(SIZE, Theme::SUNKEN, RADIUS));
    clip.place("bar", Theme::panel(SIZE, Theme::INK, RADIUS));
    clip.place("goalMarker", drawGoalMarker());
}

} // namespace

LevelProgressBar::LevelProgressBar() : Clip(layOut)
{
    setPointerEnabled(false);
    setPointerChildren(false);
}

void LevelProgressBar::setProgress(double progress)
{
    // NaN marks the first call, so this test must come before _progress is overwritten.
    if (std::isnan(_progress))
        bar.setScaleX(progress);
    _progress = progress;
    if (bar.scaleX() != progress)
        addEventListener(Event::ENTER_FRAME, this, &LevelProgressBar::ease);
}

void LevelProgressBar::setGoal(double goal)
{
    _goal = goal;
    goalMarker.setVisible(goal > 0);
    // Along the authored width: the control's measured width takes in the marker's own tag, wherever it stands.
    if (goal > 0)
        goalMarker.setX(goal * SIZE.x);
}

void LevelProgressBar::setBarColor(std::uint32_t color)
{
    _barColor = color;
    bar.setColorTransform(ColorTransform::tint(color));
}

const PropertyTable& LevelProgressBar::propertyTable() const
{
    using Self = LevelProgressBar;
    // Progress, goal and colour go through their setters, so a value set by name also updates the
    // display.
    static const PropertyTable table{
        Clip::propertyTable(),
        {field<&Self::progressEasing>("progressEasing"), property<&Self::progress, &Self::setProgress>("progress"),
         property<&Self::goal, &Self::setGoal>("goal"), property<&Self::barColor, &Self::setBarColor>("barColor")}};
    return table;
}

void LevelProgressBar::ease()
{
    const double remaining = _progress - bar.scaleX();
    // The remaining share times the width is the distance in pixels. Easing by a fraction only
    // ever approaches the target: with 0.2, a bar going from 1 to 0.5 passes 0.9 and 0.82. Within
    // one pixel it therefore jumps to the exact value and stops.
    if (std::abs(remaining) * SIZE.x > 1) {
        bar.setScaleX(bar.scaleX() + remaining * progressEasing);
    } else {
        bar.setScaleX(_progress);
        removeEventListener(Event::ENTER_FRAME, this, &LevelProgressBar::ease);
    }
}

} // namespace quorvel
