/*
 * Exercises the dynamically typed value and the conversion of numbers to text and to integers.
 * Arrays and records are shared by reference, so the tests change them through one handle and read
 * them through another. The remaining cases probe the borders of each conversion, where a value
 * answers a fallback or throws.
 */
#include "platform/object/Value.h"

#include "platform/object/Numbers.h"
#include "support/Testing.h"

#include <array>
#include <limits>

using namespace platform;

namespace {

enum class Light { OFF, ON };
enum class Door { SHUT, OPEN };

// The names stand in the order of the enumerators, so Light::ON, with the value 1, is written as
// "ON".
constexpr auto namesOf(Light)
{
    return std::array{"OFF", "ON"};
}

constexpr auto namesOf(Door)
{
    return std::array{"SHUT", "OPEN"};
}

double half(double number)
{
    return number / 2;
}

TEST(Value, SharesArraysAndRecordsAndKeepsFieldsInOrder)
{
    // The tree is const, yet its contents can change, since the record is shared and not part of
    // the value. Setting "z" again keeps its first place, and setting index 4 of a three-element
    // array fills index 3 with null.
    const Value tree = Record{{"z", 1}, {"list", Array{"a", true, nullptr}}};
    tree.asRecord().set("a", Record{{"x", 0.5}});
    tree.asRecord().set("z", 2);
    tree["list"].asArray().set(4, 7);

    EXPECT_EQ(tree.toString(), "{z: 2, list: [a, true, null, null, 7], a: {x: 0.5}}");
    EXPECT_TRUE(tree["missing"]["deeper"].isNull());
    EXPECT_EQ(tree["a"], tree["a"]);
    // Records are equal only when they are the same record, so equal contents in a new one do not
    // count.
    EXPECT_NE(tree["a"], Value(Record{{"x", 0.5}}));
}

TEST(Value, CanBeAssignedAPartOfItself)
{
    Value value = Record{{"inner", "a text too long to be stored inside the string itself"}};
    // The source lives inside the record that this assignment releases, so it must be secured
    // before the old content goes. The long text lies on the heap, where reading it too late would
    // be noticed.
    value = value["inner"];
    EXPECT_EQ(value, "a text too long to be stored inside the string itself");
}

TEST(Value, AnswersTheFallbackOrThrowsForWhatItDoesNotHold)
{
    EXPECT_EQ(Value("7").numberOr(1), 1);
    EXPECT_EQ(Value(-2.9).integerOr(1), -2);
    // 4e9 exceeds the largest int, 2147483647, so the fallback is given, though the same number
    // fits in 32 unsigned bits below. There, -1 wraps round to all ones.
    EXPECT_EQ(Value(4e9).integerOr(1), 1);
    EXPECT_EQ(Value(-3).wholeIntegerOr(1), -3);
    EXPECT_EQ(Value(2.5).wholeIntegerOr(1), 1);
    EXPECT_EQ(Value(std::nan("")).wholeIntegerOr(1), 1);
    EXPECT_EQ(Value(4e9).bitsOr(1), 4000000000U);
    EXPECT_EQ(Value(-1).bitsOr(1), 0xFFFFFFFF);
    EXPECT_EQ(Value(std::nan("")).bitsOr(1), 1U);
    EXPECT_TRUE(Value().items().empty());
    EXPECT_EQ(errorMessageOf([] { Value(5).items(); }), "Expected an array but found: 5");
    EXPECT_EQ(errorMessageOf([] { Value(1e10).asInteger(); }), "Expected a 32-bit integer but found: 10000000000");
}

TEST(Value, CarriesEnumeratorsAndFunctionsWithTheirTypes)
{
    const Value light = Light::ON;
    EXPECT_EQ(light, Light::ON);
    // Both enumerators have the value 1, so only their types tell them apart.
    EXPECT_NE(light, Door::OPEN);
    EXPECT_EQ(light.toString(), "ON");
    EXPECT_EQ(light.asEnum<Light>(), Light::ON);
    EXPECT_THROW(light.asEnum<Door>(), Error);

    const Value function = half;
    EXPECT_EQ(function.function<double(double)>()(3), 1.5);
    EXPECT_THROW(function.function<int(int)>(), Error);
}

TEST(Numbers, AreWrittenWithTheShortestDigits)
{
    const std::pair<double, const char*> cases[] = {
        {-0.0, "0"},
        {1200, "1200"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.000001, "0.000001"},
        {-1.5e-7, "-1.5e-7"},
        {1.2345678901234567e20, "123456789012345670000"},
        {1e21, "1e+21"},
        {std::nan(""), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(numberToText(number), text);
}

TEST(Numbers, RoundHalvesUpwardAndNeverOverflow)
{
    // Halves go towards positive infinity, not away from zero: -10.5 gives -10 while 10.5 gives
    // 11. Beyond the range of int the result stays at the limit, and NaN becomes 0.
    EXPECT_EQ(roundToInteger(-10.5), -10);
    EXPECT_EQ(roundToInteger(10.5), 11);
    EXPECT_EQ(ceilToInteger(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(floorToInteger(std::nan("")), 0);
}

} // namespace
