#include "framework/util/TimeSpan.h"

#include "framework/util/StringUtility.h"
#include "platform/object/Numbers.h"

#include <cmath>

namespace framework::inline util {

namespace {

bool startsWithToken(std::string_view text)
{
    return text.find_first_of("hmsSf") == 0;
}

std::string_view leadingToken(std::string_view text)
{
    const std::string_view run = text.substr(0, text.find_first_not_of(text.front()));
    if (run.front() == 'f')
        return run;
    return run.substr(0, run.front() == 'S' ? 1 : 2);
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, double seconds) : totalSeconds(seconds + 60.0 * minutes + 3600.0 * hours) {}

int TimeSpan::hours() const
{
    return floorToInteger(totalSeconds / 3600);
}

int TimeSpan::minutes() const
{
    return floorToInteger(std::fmod(totalSeconds / 60, 60));
}

int TimeSpan::seconds() const
{
    return floorToInteger(std::fmod(totalSeconds, 60));
}

double TimeSpan::milliseconds() const
{
    return std::fmod(totalSeconds * 1000, 1000);
}

std::string TimeSpan::format(std::string_view pattern) const
{
    std::string text;
    while (!pattern.empty()) {
        if (startsWithToken(pattern)) {
            const std::string_view token = leadingToken(pattern);
            text += formatToken(token);
            pattern.remove_prefix(token.size());
            continue;
        }
        if (pattern.front() == '\\' && startsWithToken(pattern.substr(1)))
            pattern.remove_prefix(1);
        text += pattern.front();
        pattern.remove_prefix(1);
    }
    return text;
}

std::string TimeSpan::formatMilliseconds(std::string_view token, double milliseconds)
{
    const std::string digits = StringUtility::formatInteger(floorToInteger(milliseconds), "000") +
                               StringUtility::formatNumberDecimal(milliseconds, std::string(token.size(), '0'));
    return digits.substr(0, token.size());
}

std::string TimeSpan::formatToken(std::string_view token) const
{
    const std::string_view width = token.size() == 2 ? "00" : "0";
    switch (token.front()) {
    case 'h':
        return StringUtility::formatInteger(hours(), width);
    case 'm':
        return StringUtility::formatInteger(minutes(), width);
    case 's':
        return StringUtility::formatInteger(seconds(), width);
    case 'S':
        return numberToText(totalSeconds);
    default:
        return formatMilliseconds(token, milliseconds());
    }
}

} // namespace framework::inline util
