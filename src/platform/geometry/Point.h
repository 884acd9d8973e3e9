#pragma once

#include <cmath>

namespace platform {

/// A position or a vector. y grows downward.
struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::sqrt(x * x + y * y); }

    /// The same direction at another length; the zero vector stays as it is.
    Point withLength(double newLength) const
    {
        const double oldLength = length();
        return oldLength > 0 ? *this * (newLength / oldLength) : *this;
    }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr Point& operator*=(double factor) { return *this = *this * factor; }
    constexpr bool operator==(const Point&) const = default;
};

} // namespace platform
