/*
 * Owns the control schemes that configure() reads and only lends them out, as raw pointers or as a
 * reference to the list itself.
 */
#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/models/IControlSchemeModel.h"

namespace framework::inline gameEngine {

class ControlSchemeModel : public virtual IControlSchemeModel, public virtual IConfigurable {
public:
    /// Reads "controlSchemes" and "allowCustomControlSchemes".
    void configure(const Value& entry) override;

    InputControlScheme* getControlScheme(int id) const override;
    // The reference is to the live list, so it shows the new schemes after another configure().
    const std::vector<Ref<InputControlScheme>>& getControlSchemes() const override { return _controlSchemes; }
    bool allowCustomControlScheme() const override { return _allowCustomControlScheme; }

private:
    std::vector<Ref<InputControlScheme>> _controlSchemes;
    bool _allowCustomControlScheme = false;
};

} // namespace framework::inline gameEngine
