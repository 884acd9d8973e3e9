#pragma once

#include "framework/Prelude.h"
#include "platform/object/Object.h"

#include <vector>

namespace framework::inline ui {

/// A test of one control. A condition that is also an EventDispatcher sends Event::CHANGE when its result may have
/// changed. It must not keep its control alive: the control may be the view that owns it.
class IControlSelectorCondition : public virtual Object {
public:
    using Constructor = void(Object& control);

    virtual bool conditionPassed() const = 0;
};

using SelectorConditions = std::vector<Ref<IControlSelectorCondition>>;

} // namespace framework::inline ui
