/*
 * Builds a shape with one filled rectangle, drawn through its graphics; the overload by width and
 * height puts the top left corner at the origin.
 */
#pragma once

#include "platform/display/Shape.h"

/// A filled rectangle, to stand in for any drawing.
inline platform::Ref<platform::Shape> box(const platform::Rectangle& area, std::uint32_t color = 0xFFFFFF)
{
    auto shape = platform::make<platform::Shape>();
    shape->graphics().beginFill(color);
    shape->graphics().drawRect(area);
    shape->graphics().endFill();
    return shape;
}

inline platform::Ref<platform::Shape> box(double width, double height, std::uint32_t color = 0xFFFFFF)
{
    return box({0, 0, width, height}, color);
}
