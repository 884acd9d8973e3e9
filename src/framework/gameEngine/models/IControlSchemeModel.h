#pragma once

#include "framework/gameEngine/input/InputControlScheme.h"
#include "framework/mvc/IModel.h"

namespace framework::inline gameEngine {

class IControlSchemeModel : public virtual IModel {
public:
    /// The first with that identifier, or null.
    virtual InputControlScheme* getControlScheme(int id) const = 0;
    virtual const std::vector<Ref<InputControlScheme>>& getControlSchemes() const = 0;

    /// Whether the settings may select a scheme of the player's own.
    virtual bool allowCustomControlScheme() const = 0;
};

} // namespace framework::inline gameEngine
