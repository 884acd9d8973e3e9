#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/mvc/IController.h"

namespace framework::inline mvc {

/// Passes each step of its life on to its view.
class Controller : public virtual IConfigurable, public virtual IController {
public:
    void configure(const Value& data) override;
    void initialize(const Value& data = {}) override;
    void deinitialize() override;

protected:
    /// Throws when the view is no T.
    template <class T>
    T& viewAs() const
    {
        return *Value(view).asObject<T>();
    }
};

} // namespace framework::inline mvc
