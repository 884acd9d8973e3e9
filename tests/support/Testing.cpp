/*
 * Gives GoogleTest printers for the platform's values, comparisons within a tolerance, and helpers
 * that catch an error's message or run work in a forked child. The geometry printers pass their
 * numbers on as an Array, and a failed comparison reaches them through PrintToString.
 */
#include "support/Testing.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace platform {

void PrintTo(const Value& value, std::ostream* stream)
{
    *stream << value.toString();
}

void PrintTo(const Point& point, std::ostream* stream)
{
    PrintTo(Array{point.x, point.y}, stream);
}

void PrintTo(const Rectangle& rectangle, std::ostream* stream)
{
    PrintTo(Array{rectangle.x, rectangle.y, rectangle.width, rectangle.height}, stream);
}

void PrintTo(const PixelRect& rectangle, std::ostream* stream)
{
    PrintTo(rectangle.toRectangle(), stream);
}

} // namespace platform

namespace {

template <class T>
testing::AssertionResult notNear(const T& actual, const T& expected)
{
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not near "
                                       << testing::PrintToString(expected);
}

} // namespace

testing::AssertionResult isNear(Point actual, Point expected, double tolerance)
{
    // The tolerance itself still counts as near. A NaN on either side makes the comparison false,
    // so it is never near.
    const bool near = std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance;
    return near ? testing::AssertionSuccess() : notNear(actual, expected);
}

testing::AssertionResult isNear(const Rectangle& actual, const Rectangle& expected, double tolerance)
{
    const bool near = isNear(actual.topLeft(), expected.topLeft(), tolerance) &&
                      isNear(Point{actual.width, actual.height}, Point{expected.width, expected.height}, tolerance);
    return near ? testing::AssertionSuccess() : notNear(actual, expected);
}

std::string errorMessageOf(const std::function<void()>& work)
{
    // Whatever is thrown but does not derive from std::exception passes through to the caller.
    try {
        work();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

void runInChildProcess(const std::function<void()>& work)
{
    // fork() copies output that is still buffered, and both processes would then print it.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // An ASSERT would return from this function on failure, and the child would run on through
        // the remaining tests.
        EXPECT_NO_THROW(work());
        std::fflush(nullptr);
        // _exit() runs no exit handlers or static destructors and flushes nothing, hence the flush
        // before it. The exit code is all that tells the parent of a failure.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that a signal ended has a nonzero status too.
    ASSERT_EQ(status, 0) << "The child process failed";
}
