#pragma once

#include <optional>
#include <string>

namespace platform {

/// Cuts the fraction off. Nothing for NaN and for numbers that do not fit.
std::optional<int> toInteger(double number);

/// Halves go upward, towards positive infinity.
double roundHalfUp(double number);

/// For pixels and counts. A number that does not fit gives the nearest that does; NaN gives 0.
int roundToInteger(double number);
int floorToInteger(double number);
int ceilToInteger(double number);

/// The shortest digits that read back as the same number, with an exponent only below 0.000001 and from 1e21 up.
std::string numberToText(double number);

} // namespace platform
