/*
 * Fills the list of control schemes from configuration and finds one by its identifier with a
 * linear search.
 */
#include "framework/gameEngine/models/ControlSchemeModel.h"

#include "framework/util/SerializationUtility.h"

#include <algorithm>

namespace framework::inline gameEngine {

void ControlSchemeModel::configure(const Value& entry)
{
    _allowCustomControlScheme = entry["allowCustomControlSchemes"].booleanOr(false);
    // The earlier list is replaced whole, so a raw pointer from getControlScheme() must not be
    // kept across another configure().
    _controlSchemes = SerializationUtility::deserializeArray<InputControlScheme>(entry["controlSchemes"]);
}

InputControlScheme* ControlSchemeModel::getControlScheme(int id) const
{
    const auto found = std::ranges::find(_controlSchemes, id, &InputControlScheme::id);
    return found != _controlSchemes.end() ? found->get() : nullptr;
}

} // namespace framework::inline gameEngine
