#pragma once

#include "framework/ui/style/ObjectStyle.h"
#include "framework/ui/style/StyleDefinition.h"
#include "platform/display/Container.h"
#include "platform/object/WeakRef.h"

#include <functional>
#include <map>

namespace framework::inline ui {

/// The styles of the controls in one view. It keeps neither the view nor any control alive.
///
/// An operation that is given a language makes it the default for those that are given none.
class StyleContainer : public virtual IDisposable {
public:
    using StyleHandler = std::function<void(Object& control, const Value& value)>;

    explicit StyleContainer(Container& container);

    /// Records of "target" (a selector or a path; see ControlUtility), "styles" and an optional "language".
    /// A definition selects its controls at once, but nothing is applied.
    void importStyleDefinitions(const Array& definitions);
    void addStyleDefinition(const Array& path, const Record& styles, const std::string& language = {});
    void addStyleDefinitionObjects(const StyleDefinition& definition);

    /// Gives the text fields their first look back and selects all controls anew. The caller applies afterwards.
    void updateObjectStyles();

    /// The handler applies the styles of that name, in place of a property write.
    void addStyleProperty(const std::string& name, StyleHandler handler);
    void addSelectorConditionAlias(std::string_view alias, const Class& conditionType);

    void apply(std::string_view language = {});
    void applyObjectStyles(Object& control, std::string_view language = {});
    void applyCurrentObjectStyles(Object& control, std::string_view language);
    void updateConditionDependentStyles(const IControlSelectorCondition& condition);

    /// A name that is neither a handler's nor a property's is ignored.
    void applyStyle(Object& control, std::string_view name, const Value& value);

    /// The value in force, or null.
    Value getObjectStyle(const Object& control, std::string_view name, std::string_view language = {});

    /// The handlers of "textTransform" and "htmlTextTransform". The value is a TextTransform or null.
    void setTextTransformStyle(Object& control, const Value& transform);
    static void setHTMLTextTransformStyle(Object& control, const Value& transform);

    /// What has been applied stays on the controls.
    void dispose() override;
    void disposeObjectStyles();

    static bool allConditionsPassed(const SelectorConditions& conditions);

private:
    /// In the order of application.
    using Entries = std::vector<Ref<ObjectStyle>>;

    struct StyledControl {
        const Object* address() const { return control.get(); }

        WeakRef<Object> control;
        Entries entries;
    };
    using StyledControls = std::vector<StyledControl>;

    static Entries entriesOf(const Object& control, const StyledControls& controls);

    Entries& ensureEntries(Object& control);
    void addEntries(Entries& entries, const StyleDefinition& definition, const SelectorConditions& conditions);
    void releaseConditions(ObjectStyle& entry);
    void stopListeningTo(Object* controlOrCondition);
    std::string chooseLanguage(std::string_view language);

    void onStyleConditionChanged(const Event& event);
    void onTextFieldTextChanged(const Event& event);

    WeakRef<Container> _container;
    std::vector<Ref<StyleDefinition>> _styles;
    std::map<std::string, StyleHandler, std::less<>> _styleProperties;
    Record _selectorConditionAliases;
    StyledControls _objectStyles;
    /// The entries that hold each text field's look from before any style.
    StyledControls _originalObjectStyles;
    std::string _defaultLanguage;
};

} // namespace framework::inline ui
