/*
 * Resolves the scheme number in the settings to a control scheme. Numbers above CUSTOM_ID are
 * looked up in the model; the rest give the player's custom scheme, or a copy of the default where
 * none is stored. The start-up fallback runs this same selection and, if it throws, stores the
 * default number instead.
 */
#include "framework/gameEngine/input/ControlSchemeSelection.h"

#include "framework/gameEngine/input/IInputSettings.h"
#include "framework/gameEngine/models/IControlSchemeModel.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/settings/ISettingsStorageModel.h"
#include "framework/settings/SettingsManager.h"

namespace framework::inline gameEngine {

namespace {

int defaultSchemeID()
{
    return SettingsManager::defaultSettings<IInputSettings>()->controlScheme();
}

Ref<InputControlScheme> configuredScheme(const IControlSchemeModel* model, int id)
{
    // A missing model and an unknown number end in the same error.
    if (InputControlScheme* scheme = model ? model->getControlScheme(id) : nullptr)
        return refTo(*scheme);
    throw Error("Control scheme not found: " + std::to_string(id));
}

Ref<InputControlScheme> customScheme(const IControlSchemeModel* model, const IInputSettings& settings)
{
    // Checked before the stored scheme is looked at, so a model that forbids custom schemes
    // refuses that one too.
    if (!model || !model->allowCustomControlScheme())
        throw Error("Default control scheme not allowed");
    if (InputControlScheme* own = settings.customControlScheme())
        return refTo(*own);

    const InputControlScheme* standard = model->getControlScheme(defaultSchemeID());
    if (!standard)
        throw Error("Default control scheme not found");
    // Copied because the identifier is changed next, which would otherwise alter the model's own
    // scheme. The copy is not put into the settings, so a later call makes another.
    auto copy = cloneOf(*standard);
    copy->id = InputControlScheme::CUSTOM_ID;
    return copy;
}

} // namespace

Ref<InputControlScheme> selectControlScheme()
{
    const auto* settings = SettingsManager::settings<IInputSettings>();
    if (!settings)
        throw Error("Settings does not implements IInputSettings");
    const auto* model = ModelFactory::getModel<IControlSchemeModel>();
    const int id = settings->controlScheme();
    return id > InputControlScheme::CUSTOM_ID ? configuredScheme(model, id) : customScheme(model, *settings);
}

void fallBackToDefaultControlScheme()
{
    auto* settings = SettingsManager::settings<IInputSettings>();
    // Settings of another kind are left alone here, whereas selectControlScheme() throws for them.
    if (!settings)
        return;
    try {
        // Called only to see whether it throws; the scheme itself is dropped.
        selectControlScheme();
    } catch (const Error&) {
        ModelFactory::getModel<ISettingsStorageModel>()->markUnreadable();
        settings->setControlScheme(defaultSchemeID());
    }
}

} // namespace framework::inline gameEngine
