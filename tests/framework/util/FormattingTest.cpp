/*
 * Runs tables of input and expected text through the placeholder, number, comparison and time
 * functions. The functions build on each other: format fills a placeholder by shaping its value, a
 * number or a TimeSpan, with the specifier behind the colon. The expected texts are therefore the
 * reference for rounding, padding and what is copied unchanged.
 */
#include "framework/util/StringUtility.h"
#include "framework/util/TimeSpan.h"
#include "support/Testing.h"

using namespace framework;

TEST(StringUtility, FillsPlaceholdersAndCopiesTheRest)
{
    // Inserted text is not searched again, so a value of "{0}" stays as it is, and a number
    // pattern does not alter text. The first colon ends the index, which lets m:ss keep its own.
    // Whatever is no valid placeholder, or has an index beyond the values, is copied; doubled
    // braces are no escape, so the inner {0} is still filled.
    const struct {
        const char* text;
        StringUtility::Values values;
        const char* filled;
    } cases[] = {
        {"{0:p}", {0.237}, "24%"},
        {"{0}/{1}", {3, 10}, "3/10"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{0:n} pts", {1234567}, "1,234,567 pts"},
        {"{0:000}", {"{0}"}, "{0}"},
        {"{0} {0:m:ss}", {TimeSpan(0, 1, 5)}, "00:01:05 1:05"},
        {"{x} {} } {0:} {{0}}", {7}, "{x} {} } {0:} {7}"},
        {"{1} {99999999999999999999999}", {7}, "{1} {99999999999999999999999}"},
        {"", {}, ""},
    };
    for (const auto& [text, values, filled] : cases)
        EXPECT_EQ(StringUtility::format(text, values), filled);
    // A missing text stays missing instead of becoming an empty one.
    EXPECT_EQ(StringUtility::format(std::optional<std::string>(), {1}), std::nullopt);
}

TEST(StringUtility, ShapesNumbersBySpecifier)
{
    // Percentages round halves upwards, so 12.5 gives 13 and -12.5 gives -12; 0.145 times 100
    // falls just below 14.5 and gives 14. Patterns cut surplus decimals: 1234.5678 ends in .56.
    // Digits fill a pattern from the right and its separators stand where they are written, so
    // 1234567 in "#,###" becomes 1234,567 and 5 becomes ",5". A 0 pads, a # does not.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234.5, "", "1234.5"},
        {1234567.5, "n", "1,234,567.5"},
        {1000, "n", "1,000"},
        {123, "n", "123"},
        {0.5, "n", "0.5"},
        {-1234.5, "n", "-1,234.5"},
        {0.125, "p", "13%"},
        {-0.125, "p", "-12%"},
        {1, "p", "100%"},
        {0.145, "p", "14%"},
        {5, "P", "5P"},
        {5, "000", "005"},
        {-5, "000", "-005"},
        {1234, "#-##", "12-34"},
        {12345, "#,###", "12,345"},
        {1234567, "#,###", "1234,567"},
        {5, "#,###", ",5"},
        {0, "#", "0"},
        {3.14159, "0.00", "3.14"},
        {1.25, "0.0", "1.2"},
        {2, "0.00", "2.00"},
        {2, "#.##", "2."},
        {0.5, "#.##", "0.5"},
        {7.5, "00.0#", "07.5"},
        {1234.5678, "#,###.00", "1,234.56"},
        {0.5, "0.0 %", "0.5 %"},
        {-1.25, "0.00", "-1.25"},
        {1.5e-7, "0.00", "0.00"},
    };
    for (const auto& [number, specifier, text] : cases)
        EXPECT_EQ(StringUtility::formatNumber(number, specifier), text);

    // Minutes run on past the hour instead of wrapping.
    EXPECT_EQ(StringUtility::formatTime(125), "2:05");
    EXPECT_EQ(StringUtility::formatTime(3600), "60:00");
}

TEST(StringUtility, ComparesBlindToCaseWithAMissingTextFirst)
{
    EXPECT_EQ(StringUtility::compareStrings("abc", "ABD"), -1);
    // By character code "Z" would come before "a"; ignoring case puts it after.
    EXPECT_EQ(StringUtility::compareStrings("Z", "a"), 1);
    EXPECT_EQ(StringUtility::compareStrings("Abc", "aBC"), 0);
    EXPECT_EQ(StringUtility::compareStrings(std::nullopt, ""), -1);
    EXPECT_EQ(StringUtility::compareStrings("a", std::nullopt), 1);
    // The same word with its accented letters in opposite case, so folding must reach beyond
    // ASCII.
    EXPECT_EQ(StringUtility::compareStrings("\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89"), 0);
    // U+1F600 is the surrogates D83D DE00, which sort below U+FFFD.
    EXPECT_EQ(StringUtility::compareStrings("\xF0\x9F\x98\x80", "\xEF\xBF\xBD"), -1);
}

TEST(TimeSpan, ReplacesTheTokensOfAPattern)
{
    // "sss" is read as "ss" and then "s", giving 05 and 5. A backslash keeps the next token letter
    // as text, but remains itself before other characters and at the end. Hours do not wrap into
    // days, so 360000 seconds are 100 hours. Fractions are cut: 1.75 with one digit is 7.
    const std::tuple<double, const char*, const char*> cases[] = {
        {3725.5, "hh:mm:ss", "01:02:05"},
        {3725.5, "h:mm:ss.fff", "1:02:05.500"},
        {3725.5, "S", "3725.5"},
        {65, "m:ss", "1:05"},
        {65, "mm \\min", "01 min"},
        {65, "sss \\x\\", "055 \\x\\"},
        {360000, "hh:mm", "100:00"},
        {2.0625, "ffff", "0625"},
        {1.5, "ffff", "5000"},
        {1.75, "f", "7"},
    };
    for (const auto& [seconds, pattern, text] : cases)
        EXPECT_EQ(TimeSpan(0, 0, seconds).format(pattern), text);
    // Surplus minutes carry over: 25 hours and 61 minutes make 26:01.
    EXPECT_EQ(TimeSpan(25, 61, 1).toString(), "26:01:01");
}
