/*
 * Fills a view's controls with configured texts and styles. configure() only stores the view's own
 * records; initialize() builds the helpers, then applies the texts before the styles. In both
 * cases the global records go first and the view's own follow, so a text of the view is written
 * over a global one. deinitialize() drops the records as well as the helpers, so a view that is to
 * be used again needs configure() before initialize().
 */
#include "framework/gameEngine/views/MenuViewBase.h"

#include "framework/configuration/ConfigurationManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/TextFieldUtility.h"
#include "framework/ui/selectors/ControlUtility.h"
#include "framework/ui/style/StyleContainer.h"
#include "framework/ui/tweens/GraphicTweenManager.h"
#include "framework/util/TypeUtility.h"
#include "platform/display/Stage.h"

#include <utility>

namespace framework::inline gameEngine {

namespace {

void applyTexts(Object& control, const Record& textIDs)
{
    for (const auto& [name, textID] : textIDs) {
        // The optional is handed on as it is, so a property is written even when no text was
        // found.
        const std::optional<std::string> text = ResourceManager::getText(textID.textOr(""));
        if (name == "text")
            TextFieldUtility::setControlText(control, text);
        else
            TypeUtility::setField(control, name, text);
    }
}

} // namespace

void MenuViewBase::applyResources(Container& root, const Array& records)
{
    for (const Value& record : records) {
        for (Object* control : ControlUtility::getControlsByTarget(record["target"], root))
            applyTexts(*control, record["resources"].fields());
    }
}

void MenuViewBase::configure(const Value& data)
{
    View::configure(data);
    _styles = data["styles"];
    _resources = data["resources"];
}

void MenuViewBase::initialize(const Value& data)
{
    View::initialize(data);
    // The frame rate comes from the stage, so the view must be on one by now.
    tweenManager = make<GraphicTweenManager>(*this, 1 / stage()->frameRate());
    loadResources();
    styleContainer = make<StyleContainer>(*this);
    styleContainer->importStyleDefinitions(ConfigurationManager::getValue({"style", "globalStyles"}).items());
    styleContainer->importStyleDefinitions(_styles.items());
    applyStyles();
}

void MenuViewBase::deinitialize()
{
    _styles = {};
    _resources = {};
    // The member is already null while dispose() runs, so a call of applyStyles() from there
    // returns at once.
    if (styleContainer)
        std::exchange(styleContainer, nullptr)->dispose();
    if (tweenManager)
        std::exchange(tweenManager, nullptr)->dispose();
    View::deinitialize();
}

void MenuViewBase::loadResources()
{
    applyResources(*this, ConfigurationManager::getValue({"resources", "globalResources"}).items());
    applyResources(*this, _resources.items());
}

void MenuViewBase::applyStyles(Object* object)
{
    if (!styleContainer)
        return;
    if (object)
        styleContainer->applyObjectStyles(*object);
    else
        styleContainer->apply();
}

} // namespace framework::inline gameEngine
