#pragma once

#include "platform/geometry/Point.h"
#include "platform/geometry/Rectangle.h"

#include <optional>

namespace platform {

/// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Matrix translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr Matrix scaling(double scaleX, double scaleY) { return {scaleX, 0, 0, scaleY, 0, 0}; }
    static Matrix rotation(double radians);

    /// This mapping followed by the next.
    Matrix then(const Matrix& next) const;

    /// Nothing for a matrix that flattens the plane.
    std::optional<Matrix> inverted() const;

    constexpr Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The bounds of the four mapped corners.
    Rectangle map(const Rectangle& rectangle) const;

    constexpr bool isAxisAligned() const { return b == 0 && c == 0; }
    constexpr bool isTranslation() const { return isAxisAligned() && a == 1 && d == 1; }
    constexpr bool operator==(const Matrix&) const = default;
};

} // namespace platform
