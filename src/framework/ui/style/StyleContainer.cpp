/*
 * Turns style definitions into entries for each selected control and sets those entries on the
 * controls. addStyleDefinition() keeps the definition and adds its entries at once, but sets
 * nothing; apply(), applyObjectStyles() or a condition's change event does that. A control's
 * entries run in order, so the last one that fits the language and passes its conditions decides.
 * Text fields start from entries read from the field itself, which _originalObjectStyles lists as
 * well, so that updateObjectStyles() can apply them before it selects all controls anew.
 */
#include "framework/ui/style/StyleContainer.h"

#include "framework/ui/TextFieldUtility.h"
#include "framework/ui/TextTransforms.h"
#include "framework/ui/selectors/ControlUtility.h"
#include "framework/ui/selectors/PropertiesSelectorCondition.h"
#include "framework/util/ObjectUtility.h"
#include "framework/util/TypeUtility.h"

#include <algorithm>
#include <utility>

namespace framework::inline ui {

namespace {

using Entries = std::vector<Ref<ObjectStyle>>;

// A single target becomes a path of one element. A null target thus makes a path of one null,
// which selects every descendant of the container.
Array pathOf(const Value& target)
{
    if (target.isArray())
        return target.asArray();
    Array path;
    path.push(target);
    return path;
}

// Records the field's own format and font embedding as the first entries of its list. The
// condition holds the format back while the field has a style sheet.
Entries initialEntriesOf(TextField& field)
{
    const TextFormat format = TextFieldUtility::cloneTextFormat(field.defaultTextFormat());
    const auto formatEntry = make<ObjectStyle>("defaultTextFormat", ValueConversion<TextFormat>::toValue(format));
    formatEntry->conditions = {make<PropertiesSelectorCondition>(field, Record{{"styleSheet", nullptr}})};
    return {formatEntry, make<ObjectStyle>("embedFonts", field.embedFonts())};
}

/// What a definition without conditions overwrites: the first entry of that name or, for a definition with a language,
/// the first that no entry of that name but without that language follows.
ObjectStyle* findReusable(const Entries& entries, std::string_view name, std::string_view language)
{
    ObjectStyle* reusable = nullptr;
    for (const Ref<ObjectStyle>& entry : entries) {
        if (entry->name != name)
            continue;
        // For "de" and the entries "de", no language, "de", the second clears the first candidate
        // and the third is returned. Overwriting the first could have no effect, since the later
        // entry without a language is applied after it.
        if (!language.empty() && entry->language != language)
            reusable = nullptr;
        else if (!reusable)
            reusable = entry.get();
    }
    return reusable;
}

bool anyDependsOn(const Entries& entries, const IControlSelectorCondition& condition)
{
    return std::ranges::any_of(entries, [&](const Ref<ObjectStyle>& entry) { return entry->dependsOn(condition); });
}

} // namespace

StyleContainer::StyleContainer(Container& container) : _container(&container)
{
    addStyleProperty(std::string(TextTransforms::PROPERTY),
                     [this](Object& control, const Value& transform) { setTextTransformStyle(control, transform); });
    addStyleProperty("htmlTextTransform", &setHTMLTextTransformStyle);
}

void StyleContainer::importStyleDefinitions(const Array& definitions)
{
    for (const Value& definition : definitions)
        addStyleDefinition(pathOf(definition["target"]), ObjectUtility::cloneObject(definition["styles"].fields()),
                           definition["language"].textOr(""));
}

void StyleContainer::addStyleDefinition(const Array& path, const Record& styles, const std::string& language)
{
    _styles.push_back(make<StyleDefinition>(path, styles, language));
    addStyleDefinitionObjects(*_styles.back());
}

void StyleContainer::addStyleDefinitionObjects(const StyleDefinition& definition)
{
    if (!_container)
        return;
    const auto selected = ControlUtility::getConditionalControlsBySelectorPath(definition.selector, *_container.get(),
                                                                               _selectorConditionAliases);
    for (const auto& [control, conditions] : selected) {
        // A selected control also carries conditions made for the controls on its path, so one
        // condition may serve many entries here.
        for (const auto& condition : conditions) {
            if (const auto dispatcher = refAs<EventDispatcher>(condition))
                dispatcher->addEventListener(Event::CHANGE, this, &StyleContainer::onStyleConditionChanged);
        }
        addEntries(ensureEntries(*control), definition, conditions);
    }
}

void StyleContainer::updateObjectStyles()
{
    // The saved entries are applied while their values and conditions still exist, because
    // disposal empties them. As the saved list is left empty, the next ensureEntries() reads each
    // text field anew.
    for (const auto& [field, entries] : std::exchange(_originalObjectStyles, {})) {
        for (const Ref<ObjectStyle>& entry : entries) {
            if (field && allConditionsPassed(entry->conditions))
                applyStyle(*field.get(), entry->name, entry->value);
        }
    }
    disposeObjectStyles();
    for (const Ref<StyleDefinition>& definition : _styles)
        addStyleDefinitionObjects(*definition);
}

void StyleContainer::addStyleProperty(const std::string& name, StyleHandler handler)
{
    _styleProperties[name] = std::move(handler);
}

void StyleContainer::addSelectorConditionAlias(std::string_view alias, const Class& conditionType)
{
    _selectorConditionAliases.set(alias, conditionType);
}

void StyleContainer::apply(std::string_view language)
{
    const std::string applied = chooseLanguage(language);
    // A copy, here and below: whatever a style sets off may add styles.
    for (const StyledControl& styled : StyledControls(_objectStyles)) {
        if (Object* control = styled.control.get())
            applyCurrentObjectStyles(*control, applied);
    }
}

void StyleContainer::applyObjectStyles(Object& control, std::string_view language)
{
    applyCurrentObjectStyles(control, chooseLanguage(language));
}

void StyleContainer::applyCurrentObjectStyles(Object& control, std::string_view language)
{
    // Later entries overwrite earlier ones of the same name. An empty language admits only entries
    // without a language.
    for (const Ref<ObjectStyle>& entry : entriesOf(control, _objectStyles)) {
        if ((entry->language.empty() || entry->language == language) && allConditionsPassed(entry->conditions))
            applyStyle(control, entry->name, entry->value);
    }
}

void StyleContainer::updateConditionDependentStyles(const IControlSelectorCondition& condition)
{
    // All entries of a dependent control run again, not just the dependent one: when a conditional
    // blue stops passing, the plain red before it must be set once more. With no such earlier
    // entry the control keeps blue.
    for (const auto& [control, entries] : StyledControls(_objectStyles)) {
        if (control && anyDependsOn(entries, condition))
            applyObjectStyles(*control.get());
    }
}

void StyleContainer::applyStyle(Object& control, std::string_view name, const Value& value)
{
    // A handler goes before a field of the same name, and a name that is neither is ignored.
    if (const auto handler = _styleProperties.find(name); handler != _styleProperties.end())
        handler->second(control, value);
    else if (TypeUtility::hasField(control, name))
        TypeUtility::setField(control, name, value);
}

Value StyleContainer::getObjectStyle(const Object& control, std::string_view name, std::string_view language)
{
    const Entries entries = entriesOf(control, _objectStyles);
    if (entries.empty())
        return {};
    // A language given here also becomes the default for later calls.
    const std::string asked = chooseLanguage(language);
    // Searched from the back, because the last fitting entry is the one that apply() leaves in
    // force. With no language at all, entries of every language fit here.
    const auto inForce = std::find_if(entries.rbegin(), entries.rend(), [&](const Ref<ObjectStyle>& entry) {
        const bool languageMatches = asked.empty() || entry->language.empty() || entry->language == asked;
        return entry->name == name && languageMatches && allConditionsPassed(entry->conditions);
    });
    return inForce == entries.rend() ? Value() : (*inForce)->value;
}

void StyleContainer::setTextTransformStyle(Object& control, const Value& transform)
{
    auto* field = dynamic_cast<TextField*>(&control);
    if (!field)
        return TextTransforms::handTo(control, transform);
    // Null ends the transforming of later input but leaves the present text as it is.
    if (transform.isNull())
        return stopListeningTo(field);

    field->setText(TextTransforms::from(transform)(field->text()));
    // The user can change an input field, so its transform must run again after each change; other
    // fields are transformed only when the style is applied.
    if (field->isInput())
        field->addEventListener(Event::CHANGE, this, &StyleContainer::onTextFieldTextChanged);
}

void StyleContainer::setHTMLTextTransformStyle(Object& control, const Value& transform)
{
    auto* field = dynamic_cast<TextField*>(&control);
    if (!field)
        TextTransforms::handTo(control, transform);
    else if (field->length() > 0 && !transform.isNull())
        field->setHtmlText(TextTransforms::applyToMarkup(TextTransforms::from(transform), field->htmlText()));
}

void StyleContainer::dispose()
{
    _container = nullptr;
    for (const Ref<StyleDefinition>& definition : std::exchange(_styles, {}))
        definition->dispose();
    // Cleared before disposeObjectStyles(), which spares saved entries; this way the first entries
    // of text fields are disposed, too.
    _originalObjectStyles.clear();
    _styleProperties.clear();
    _selectorConditionAliases = Record();
    disposeObjectStyles();
}

void StyleContainer::disposeObjectStyles()
{
    for (const auto& [control, entries] : std::exchange(_objectStyles, {})) {
        stopListeningTo(control.get());
        // A text field's saved entries must stay whole: they are what its next list begins with.
        const Entries saved = control ? entriesOf(*control.get(), _originalObjectStyles) : Entries();
        for (const Ref<ObjectStyle>& entry : entries) {
            for (const auto& condition : entry->conditions)
                stopListeningTo(condition.get());
            if (std::ranges::find(saved, entry) == saved.end())
                entry->dispose();
        }
    }
}

bool StyleContainer::allConditionsPassed(const SelectorConditions& conditions)
{
    return std::ranges::all_of(conditions, &IControlSelectorCondition::conditionPassed);
}

// Gives a copy, so a loop over it survives handlers that add styles; the copy is empty for an
// unknown control.
Entries StyleContainer::entriesOf(const Object& control, const StyledControls& controls)
{
    const auto styled = std::ranges::find(controls, &control, &StyledControl::address);
    return styled == controls.end() ? Entries() : styled->entries;
}

// The reference lasts only until _objectStyles grows, so it must be used before the next call.
Entries& StyleContainer::ensureEntries(Object& control)
{
    const auto styled = std::ranges::find(_objectStyles, &control, &StyledControl::address);
    if (styled != _objectStyles.end())
        return styled->entries;

    Entries entries = entriesOf(control, _originalObjectStyles);
    if (auto* field = dynamic_cast<TextField*>(&control); field && entries.empty()) {
        entries = initialEntriesOf(*field);
        _originalObjectStyles.push_back({&control, entries});
    }
    _objectStyles.push_back({&control, std::move(entries)});
    return _objectStyles.back().entries;
}

void StyleContainer::addEntries(Entries& entries, const StyleDefinition& definition,
                                const SelectorConditions& conditions)
{
    for (const auto& [name, value] : definition.styles) {
        // Conditional styles are always appended, so the entry before them stays as the fallback.
        // An unconditional style takes over a reusable entry at its old place, and conditional
        // entries after it still override it.
        ObjectStyle* entry = conditions.empty() ? findReusable(entries, name, definition.language) : nullptr;
        if (entry)
            releaseConditions(*entry);
        else
            entry = entries.emplace_back(make<ObjectStyle>(name, value)).get();
        entry->value = value;
        entry->language = definition.language;
        entry->conditions = conditions;
    }
}

/// Each entry has a share in its conditions, so one is taken down only when no entry of any control has it any more.
void StyleContainer::releaseConditions(ObjectStyle& entry)
{
    // The entry gives up its list first; otherwise the search would find the entry itself and
    // release nothing. A condition shared with another control's entry stays alive and listened
    // to.
    for (const auto& condition : std::exchange(entry.conditions, {})) {
        const auto needsIt = [&](const StyledControl& styled) { return anyDependsOn(styled.entries, *condition); };
        if (std::ranges::any_of(_objectStyles, needsIt))
            continue;
        stopListeningTo(condition.get());
        if (const auto disposable = refAs<IDisposable>(condition))
            disposable->dispose();
    }
}

void StyleContainer::stopListeningTo(Object* controlOrCondition)
{
    // A null pointer or an object that sends no events fails the cast and is passed over.
    if (auto* dispatcher = dynamic_cast<EventDispatcher*>(controlOrCondition)) {
        dispatcher->removeEventListener(Event::CHANGE, this, &StyleContainer::onTextFieldTextChanged);
        dispatcher->removeEventListener(Event::CHANGE, this, &StyleContainer::onStyleConditionChanged);
    }
}

// After apply("de"), a call with an empty language still means "de".
std::string StyleContainer::chooseLanguage(std::string_view language)
{
    if (!language.empty())
        _defaultLanguage = language;
    return _defaultLanguage;
}

void StyleContainer::onStyleConditionChanged(const Event& event)
{
    updateConditionDependentStyles(dynamic_cast<const IControlSelectorCondition&>(*event.currentTarget()));
}

void StyleContainer::onTextFieldTextChanged(const Event& event)
{
    auto& field = dynamic_cast<TextField&>(*event.currentTarget());
    // The transform is looked up at each change, so a condition or language that has switched
    // meanwhile counts; an empty transform leaves the text alone.
    if (const TextTransform transform = TextTransforms::from(getObjectStyle(field, TextTransforms::PROPERTY)))
        field.setText(transform(field.text()));
}

} // namespace framework::inline ui
