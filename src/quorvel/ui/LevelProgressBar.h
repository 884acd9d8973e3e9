#pragma once

#include "platform/display/Clip.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// Shows the share of the shape that is left, and marks the share at which the level is won.
class LevelProgressBar : public Clip {
public:
    LevelProgressBar();

    /// The first progress is shown at once; the bar eases towards every later one. NaN until it is set.
    double progress() const { return _progress; }
    void setProgress(double progress);

    /// A goal of 0 has no marker.
    double goal() const { return _goal; }
    void setGoal(double goal);

    std::uint32_t barColor() const { return _barColor; }
    void setBarColor(std::uint32_t color);

    const PropertyTable& propertyTable() const override;

    DisplayObject& bar = child("bar");
    DisplayObject& goalMarker = child("goalMarker");

    /// The share of the remaining way that the bar covers in each frame.
    double progressEasing = 1;

private:
    void ease();

    double _progress = std::nan("");
    double _goal = 0;
    std::uint32_t _barColor = 0;
};

} // namespace quorvel
