/*
 * Passes colour blending straight on to MathUtility, which does the arithmetic.
 */
#include "framework/ui/ColorUtility.h"

#include "framework/math/MathUtility.h"

namespace framework::inline ui {

std::uint32_t ColorUtility::lerpColor(std::uint32_t from, std::uint32_t to, double fraction)
{
    return MathUtility::lerpColor(from, to, fraction);
}

} // namespace framework::inline ui
