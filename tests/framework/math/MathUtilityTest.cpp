/*
 * Checks number conversion, colour blending, quadratic roots and random helpers. TestHost supplies
 * the random numbers, so it has to exist before random or randomize is called; queued values make
 * single draws predictable.
 */
#include "framework/math/MathUtility.h"

#include "support/TestHost.h"
#include "support/Testing.h"

#include <map>

using namespace framework;

TEST(MathUtility, IntegersWrapAt32Bits)
{
    // The fraction is cut off towards zero first, then the number wraps: 4294967301.5 is 2^32 +
    // 5.5 and gives 5. NaN and infinity give 0.
    const std::pair<double, int> cases[] = {
        {2.9, 2}, {-2.9, -2},   {2147483648.0, INT_MIN}, {-2147483649.0, INT_MAX}, {4294967301.5, 5},
        {NAN, 0}, {INFINITY, 0}};
    for (const auto& [number, integer] : cases)
        EXPECT_EQ(MathUtility::toInt(number), integer) << number;
    EXPECT_EQ(errorMessageOf([] { MathUtility::toInt("2"); }), "Class cast error");

    EXPECT_TRUE(MathUtility::isInteger(-4));
    // 2147483648 is whole but one too large for 32 bits.
    for (const double number : {0.5, 2147483648.0, std::nan("")})
        EXPECT_FALSE(MathUtility::isInteger(number)) << number;
}

TEST(MathUtility, ReadsTheHexadecimalDigitsThatOpenAText)
{
    // Only a lower-case 0x is skipped; in 0XFF reading stops at the X, after the zero. Nine digits
    // keep their last eight.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"ff", 255}, {"0xFf", 255}, {"0XFF", 0}, {"12zz", 18}, {"", 0}, {"-1", 0}, {"123456789", 0x23456789}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(MathUtility::parseHex(text), number) << text;
}

TEST(MathUtility, BlendsColoursByChannelWithHalvesGoingUp)
{
    // Half of 255 is 127.5, which goes up to 128, or 0x80.
    EXPECT_EQ(MathUtility::lerpColor(0, 0xFFFFFF, 0.5), 0x808080U);
    EXPECT_EQ(MathUtility::lerpColor(0x102030, 0x500010, 0.25), 0x201828U);
    EXPECT_EQ(MathUtility::lerpColor(0x102030, 0x500010, -1), 0x102030U);
    // Ratios are limited to 0 to 1, and at the end the second colour is returned whole, with its
    // top byte.
    EXPECT_EQ(MathUtility::lerpColor(0x102030, 0xFF500010, 2), 0xFF500010U);
}

TEST(MathUtility, AQuadraticHasTwoRootsOrNone)
{
    EXPECT_EQ(MathUtility::solveQuadratic(1, -2, 1), (std::array{1.0, 1.0}));
    EXPECT_EQ(MathUtility::solveQuadratic(1, 0, -4), (std::array{-2.0, 2.0}));
    // Without a square term there is nothing to divide by, so even a solvable line gives no roots.
    EXPECT_FALSE(MathUtility::solveQuadratic(0, 1, 1));
    EXPECT_FALSE(MathUtility::solveQuadratic(1, 0, 1));
}

TEST(MathUtility, RandomIntegersReachBothEnds)
{
    TestHost host;
    host.queueRandom({0, 0.999999, 0.5});
    EXPECT_EQ(MathUtility::random(1, 6), 1);
    EXPECT_EQ(MathUtility::random(1, 6), 6);
    // The range holds 2^32 values, more than an int can count; half of it above INT_MIN is 0.
    EXPECT_EQ(MathUtility::random(INT_MIN, INT_MAX), 0);
}

TEST(MathUtility, AShuffleMakesEveryOrderEquallyLikely)
{
    const TestHost host;
    std::map<std::string, int> timesSeen;
    for (int round = 0; round < 24'000; ++round) {
        std::string letters = "abc";
        MathUtility::randomize(letters);
        ++timesSeen[letters];
    }
    EXPECT_EQ(timesSeen.size(), 6U);
    // Chance spreads each count by about 58. Swapping every letter with any other position would
    // give 27 equally likely paths for 6 orders, or counts near 3556 and 4444, well outside the
    // 250.
    for (const auto& [order, times] : timesSeen)
        EXPECT_NEAR(times, 4000, 250) << order;
}
