#pragma once

#include "framework/IDisposable.h"
#include "framework/ui/selectors/IControlSelectorCondition.h"
#include "platform/object/Value.h"
#include "platform/object/WeakRef.h"

namespace framework::inline ui {

/// Passes while the control has all the record's properties with the record's values; a number equals its text.
/// Once disposed, it always passes.
class PropertiesSelectorCondition : public virtual IControlSelectorCondition, public virtual IDisposable {
public:
    PropertiesSelectorCondition(Object& control, Record properties);

    bool conditionPassed() const override;
    void dispose() override;

private:
    WeakRef<Object> _control;
    Record _properties;
};

} // namespace framework::inline ui
