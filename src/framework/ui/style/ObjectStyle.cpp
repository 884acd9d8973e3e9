/*
 * Keeps one style value together with the conditions for its use, which are told apart by
 * identity, not by content.
 */
#include "framework/ui/style/ObjectStyle.h"

#include <algorithm>

namespace framework::inline ui {

ObjectStyle::ObjectStyle(std::string name, Value value, std::string language)
    : name(std::move(name)), value(std::move(value)), language(std::move(language))
{
}

bool ObjectStyle::dependsOn(const IControlSelectorCondition& condition) const
{
    return std::ranges::any_of(conditions, [&](const auto& own) { return own.get() == &condition; });
}

void ObjectStyle::dispose()
{
    value = {};
    // Conditions may be shared, so this takes them down for any other entry that holds them, too.
    for (const auto& condition : conditions) {
        if (const auto disposable = refAs<IDisposable>(condition))
            disposable->dispose();
    }
    conditions.clear();
}

} // namespace framework::inline ui
