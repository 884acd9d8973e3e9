#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace framework::inline util {

/// A duration.
class TimeSpan {
public:
    TimeSpan() = default;
    explicit TimeSpan(int hours, int minutes = 0, double seconds = 0);

    double totalSeconds = 0;

    /// Not wrapped at 24.
    int hours() const;
    int minutes() const;
    int seconds() const;
    double milliseconds() const;

    /// Replaces hh, h, mm, m, ss, s, S (the total seconds) and runs of f (digits of the second's fraction).
    /// A backslash before one of these letters keeps the letter.
    std::string format(std::string_view pattern) const;
    std::string toString() const { return format("hh:mm:ss"); }

    /// As many digits of the second's fraction as the token is long, cut and never rounded.
    static std::string formatMilliseconds(std::string_view token, double milliseconds);

    double valueOf() const { return totalSeconds; }
    TimeSpan clone() const { return *this; }
    void add(TimeSpan other) { totalSeconds += other.totalSeconds; }

    auto operator<=>(const TimeSpan&) const = default;

private:
    std::string formatToken(std::string_view token) const;
};

} // namespace framework::inline util
