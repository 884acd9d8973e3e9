#pragma once

// What nearly every test includes: GoogleTest, readable failures for our values, and two small aids.

#include "platform/geometry/Matrix.h"
#include "platform/geometry/PixelRect.h"
#include "platform/object/Value.h"

#include <functional>
#include <gtest/gtest.h>

namespace platform {

void PrintTo(const Value& value, std::ostream* stream);
void PrintTo(const Point& point, std::ostream* stream);
void PrintTo(const Rectangle& rectangle, std::ostream* stream);
void PrintTo(const PixelRect& rectangle, std::ostream* stream);

} // namespace platform

testing::AssertionResult isNear(platform::Point actual, platform::Point expected, double tolerance = 1e-9);
testing::AssertionResult isNear(const platform::Rectangle& actual, const platform::Rectangle& expected,
                                double tolerance = 1e-9);

/// The message of the error that the work throws, or "no error".
std::string errorMessageOf(const std::function<void()>& work);

/// Runs the work in a copy of this process, whose static services end with it: one run of the program before a
/// restart. The test fails if anything fails in there.
void runInChildProcess(const std::function<void()>& work);
