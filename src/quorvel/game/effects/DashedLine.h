#pragma once

#include "platform/geometry/Point.h"
#include "quorvel/Prelude.h"

namespace platform {
class BitmapData;
}

namespace quorvel {

/// How the slice line looks. The sizes are in pixels.
struct DashStyle {
    /// ARGB.
    std::uint32_t color = 0;
    int thickness = 0;
    int dashLength = 1;
    int spaceLength = 1;

    /// From "lineColor", "lineThickness", "lineDashLength" and "lineSpaceLength".
    static DashStyle read(const Value& record);

    /// From the start of one dash to that of the next; at least 1.
    int period() const;

    /// A level strip of dashes, of which a whole one lies at the left end, or else at the right.
    Ref<BitmapData> drawStrip(int length, bool fromRight = false) const;
};

/// What an effect is told about the slice line that it takes over, in the level's coordinates.
struct DashedLine {
    Point startPoint;
    Point endPoint;
    DashStyle style;

    /// Nothing for data that lacks "startPoint" or "endPoint".
    static std::optional<DashedLine> read(const Value& data);
    Record toRecord() const;

    double length() const { return (endPoint - startPoint).length(); }
    double angle() const { return std::atan2(endPoint.y - startPoint.y, endPoint.x - startPoint.x); }
};

} // namespace quorvel
