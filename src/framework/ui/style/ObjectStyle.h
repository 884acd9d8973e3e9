#pragma once

#include "framework/IDisposable.h"
#include "framework/ui/selectors/IControlSelectorCondition.h"
#include "platform/object/Value.h"

namespace framework::inline ui {

/// One style of one control.
class ObjectStyle : public virtual IDisposable {
public:
    ObjectStyle(std::string name, Value value, std::string language = {});

    bool dependsOn(const IControlSelectorCondition& condition) const;

    /// Disposes the conditions, too.
    void dispose() override;

    std::string name;
    Value value;
    /// Empty for all languages.
    std::string language;
    SelectorConditions conditions;
};

} // namespace framework::inline ui
