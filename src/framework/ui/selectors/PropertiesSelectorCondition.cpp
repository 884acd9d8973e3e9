/*
 * Compares the wanted fields with the control's present ones at each call, so a changed field
 * shows in the next answer.
 */
#include "framework/ui/selectors/PropertiesSelectorCondition.h"

#include "framework/util/TypeUtility.h"

#include <algorithm>
#include <charconv>

namespace framework::inline ui {

namespace {

// "12" spells 12, but "12px" does not, as the whole text must be read as a number; nor does an
// empty text.
bool spells(const Value& text, const Value& number)
{
    if (!text.isText() || !number.isNumber())
        return false;
    const std::string& digits = text.asText();
    double spelled = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), spelled);
    return error == std::errc{} && end == digits.data() + digits.size() && spelled == number.asNumber();
}

bool looselyEqual(const Value& first, const Value& second)
{
    return first == second || spells(first, second) || spells(second, first);
}

} // namespace

PropertiesSelectorCondition::PropertiesSelectorCondition(Object& control, Record properties)
    : _control(&control), _properties(std::move(properties))
{
}

bool PropertiesSelectorCondition::conditionPassed() const
{
    const Object* control = _control.get();
    // A control that is gone fails as soon as one property is wanted. An empty record, which
    // dispose() leaves behind, passes without a look at the control.
    return std::ranges::all_of(_properties, [control](const Field& wanted) {
        return control && TypeUtility::hasField(*control, wanted.name) &&
               looselyEqual(TypeUtility::getField(*control, wanted.name), wanted.value);
    });
}

void PropertiesSelectorCondition::dispose()
{
    _control = nullptr;
    _properties = Record();
}

} // namespace framework::inline ui
