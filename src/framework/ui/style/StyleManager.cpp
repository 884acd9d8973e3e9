/*
 * Turns style records into property writes on controls. Definitions pass through
 * mergeChildrenStyles(), which drops those for other languages and gathers one record per selected
 * control; applyStyles() then writes that record. The global definitions, the current language and
 * the transforms of input fields are state of the whole program, and initialize() must run first
 * to load the first two. A language change only sends an event: what is already written stays
 * until a caller applies styles again.
 */
#include "framework/ui/style/StyleManager.h"

#include "framework/configuration/ConfigurationManager.h"
#include "framework/settings/ILanguageSettings.h"
#include "framework/settings/SettingsManager.h"
#include "framework/ui/TextTransforms.h"
#include "framework/ui/selectors/ControlUtility.h"
#include "framework/util/ObjectUtility.h"
#include "framework/util/TypeUtility.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace framework::inline ui {

namespace {

struct KeptTransform {
    WeakRef<TextField> field;
    TextTransform transform;
};

Value globalStyles;
std::string currentLanguage;
std::vector<KeptTransform> textFieldTransforms;

std::string languageOf(const ILanguageSettings* settings)
{
    return settings ? settings->language() : std::string();
}

void updateLanguage()
{
    // The default settings answer only when the current ones are absent or name no language. If
    // both give nothing, only definitions without a language apply.
    currentLanguage = languageOf(SettingsManager::settings<ILanguageSettings>());
    if (currentLanguage.empty())
        currentLanguage = languageOf(SettingsManager::defaultSettings<ILanguageSettings>());
}

TextField& fieldOf(const Event& event)
{
    return dynamic_cast<TextField&>(*event.currentTarget());
}

void onStyledTextFieldTextChanged(const Event& event)
{
    TextField& field = fieldOf(event);
    const auto kept =
        std::ranges::find_if(textFieldTransforms, [&](const KeptTransform& other) { return other.field == &field; });
    // The whole text is transformed anew after a change, so the transform also meets text that it
    // has already changed.
    if (kept != textFieldTransforms.end())
        field.setText(kept->transform(field.text()));
}

void forgetTransform(TextField& field);

void onStyledTextFieldRemovedFromStage(const Event& event)
{
    forgetTransform(fieldOf(event));
}

void forgetTransform(TextField& field)
{
    // Entries whose field no longer exists are swept out here too, as nothing else removes them.
    std::erase_if(textFieldTransforms, [&](const KeptTransform& kept) { return !kept.field || kept.field == &field; });
    field.removeEventListener(Event::CHANGE, &onStyledTextFieldTextChanged);
    field.removeEventListener(Event::REMOVED_FROM_STAGE, &onStyledTextFieldRemovedFromStage);
}

void applyTextTransform(Object& control, const Value& value)
{
    auto* field = dynamic_cast<TextField*>(&control);
    if (!field)
        return TextTransforms::handTo(control, value);

    // Dropping the old transform first keeps a field to one entry, and lets a value that yields no
    // transform simply end the earlier one.
    forgetTransform(*field);
    const TextTransform transform = TextTransforms::from(value);
    if (!transform)
        return;
    field->setText(transform(field->text()));
    if (field->isInput()) {
        textFieldTransforms.push_back({field, transform});
        field->addEventListener(Event::CHANGE, &onStyledTextFieldTextChanged);
        field->addEventListener(Event::REMOVED_FROM_STAGE, &onStyledTextFieldRemovedFromStage);
    }
}

} // namespace

void StyleManager::initialize()
{
    globalStyles = ConfigurationManager::getValue({"style", "globalStyles"});
    updateLanguage();
    SettingsManager::addEventListener(ValueEvent::VALUE_CHANGED, &onSettingsValueChanged);
    dispatcher().dispatchEvent(Event(Event::INIT));
}

void StyleManager::applyStyles(Object* control, const Value& styles, const Fallback& fallback)
{
    if (!control)
        return;
    // A name is tried as the text transform, then as a property, and then goes to the fallback.
    // Without a fallback an unknown name is ignored.
    for (const auto& [name, value] : styles.fields()) {
        if (name == TextTransforms::PROPERTY)
            applyTextTransform(*control, value);
        else if (TypeUtility::hasField(*control, name))
            TypeUtility::setField(*control, name, value);
        else if (fallback)
            fallback(*control, name, value);
    }
}

void StyleManager::applyChildrenStyles(Container& container, const Value& definitions, const Fallback& fallback)
{
    // Both sets are merged before anything is written, so a property in both is set once. With
    // global {color: 1, size: 12} and given {color: 2}, a control gets color 2 and size 12.
    std::vector<ControlStyles> merged;
    mergeChildrenStyles(container, globalStyles, merged);
    mergeChildrenStyles(container, definitions, merged);
    // A control that is destroyed while earlier ones are styled comes out as null here, and
    // applyStyles() skips it.
    for (const auto& [control, styles] : merged)
        applyStyles(control.get(), styles, fallback);
}

void StyleManager::applyChildStyles(Container& container, Object& control, const Value& definitions, bool recursive,
                                    const Fallback& fallback)
{
    Record merged;
    mergeChildStyles(container, control, globalStyles, merged);
    mergeChildStyles(container, control, definitions, merged);
    applyStyles(&control, merged, fallback);
    if (!recursive)
        return;
    // Parts are matched against the same container, not against their parent control.
    for (DisplayObject* part : ControlUtility::getParts(control))
        applyChildStyles(container, *part, definitions, true, fallback);
}

void StyleManager::mergeChildrenStyles(Container& container, const Value& definitions,
                                       std::vector<ControlStyles>& merged)
{
    for (const Value& definition : definitions.items()) {
        const std::string language = definition["language"].textOr("");
        if (!language.empty() && language != currentLanguage)
            continue;
        for (Object* control : ControlUtility::getControlsByTarget(definition["target"], container)) {
            auto known = std::ranges::find_if(merged, [&](const auto& other) { return other.control == control; });
            if (known == merged.end())
                known = merged.insert(known, {control});
            known->styles = ObjectUtility::mergeObjects(known->styles, definition["styles"].fields());
        }
    }
}

void StyleManager::mergeChildStyles(Container& container, const Object& control, const Value& definitions,
                                    Record& merged)
{
    // Selectors are resolved for the whole container and the other controls are then ignored, so
    // the cost grows with the container, and again with the number of parts in a recursive call.
    std::vector<ControlStyles> ofAll;
    mergeChildrenStyles(container, definitions, ofAll);
    for (const auto& [selected, styles] : ofAll) {
        if (selected == &control)
            ObjectUtility::copyProperties(styles, merged);
    }
}

void StyleManager::onSettingsValueChanged(const ValueEvent& event)
{
    if (event.propertyName == SettingsManager::PROPERTY_SETTINGS ||
        event.propertyName == ILanguageSettings::PROPERTY_LANGUAGE) {
        // The language is read before the event goes out, so listeners that apply styles in answer
        // get the new one.
        updateLanguage();
        dispatcher().dispatchEvent(Event(Event::CHANGE));
    }
}

} // namespace framework::inline ui
