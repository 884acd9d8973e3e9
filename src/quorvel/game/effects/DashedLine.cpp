/*
 * Reads a dashed line and its style from a record, writes them back under the same keys, and
 * paints a row of such dashes into a bitmap.
 */
#include "quorvel/game/effects/DashedLine.h"

#include "framework/util/SerializationUtility.h"
#include "platform/drawing/BitmapData.h"
#include "platform/object/Numbers.h"

#include <algorithm>

namespace quorvel {

DashStyle DashStyle::read(const Value& record)
{
    // The thickness is rounded up, so that 0.5 still gives one row of pixels.
    return {.color = record["lineColor"].bitsOr(0),
            .thickness = ceilToInteger(record["lineThickness"].numberOr(0)),
            .dashLength = record["lineDashLength"].integerOr(1),
            .spaceLength = record["lineSpaceLength"].integerOr(1)};
}

int DashStyle::period() const
{
    // Loops along a line step by this, and would never end if lengths that add up to zero or less
    // were let through.
    return std::max(1, dashLength + spaceLength);
}

Ref<BitmapData> DashStyle::drawStrip(int length, bool fromRight) const
{
    auto strip = make<BitmapData>(length, thickness);
    for (int distance = 0; distance < length; distance += period()) {
        // With length 9, dash 4 and space 2, the dashes start at 0 and 6 from the left, but at 5
        // and -1 from the right.
        const int left = fromRight ? length - distance - dashLength : distance;
        strip->fillRect(PixelRect{left, 0, left + dashLength, thickness}.toRectangle(), color);
    }
    return strip;
}

std::optional<DashedLine> DashedLine::read(const Value& data)
{
    const auto start = SerializationUtility::deserializePoint(data["startPoint"]);
    const auto end = SerializationUtility::deserializePoint(data["endPoint"]);
    if (!start || !end)
        return std::nullopt;
    return DashedLine{*start, *end, DashStyle::read(data)};
}

Record DashedLine::toRecord() const
{
    return {{"startPoint", SerializationUtility::serializePoint(startPoint)},
            {"endPoint", SerializationUtility::serializePoint(endPoint)},
            {"lineColor", style.color},
            {"lineThickness", style.thickness},
            {"lineDashLength", style.dashLength},
            {"lineSpaceLength", style.spaceLength}};
}

} // namespace quorvel
