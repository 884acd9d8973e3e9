#pragma once

#include "framework/mvc/View.h"

namespace framework::inline ui {
class GraphicTweenManager;
class StyleContainer;
} // namespace framework::inline ui

namespace framework::inline gameEngine {

/// A view whose controls get their texts and styles from the configuration: first the global ones, then those of the
/// view data's "resources" and "styles".
class MenuViewBase : public View {
public:
    explicit MenuViewBase(Layout layout = nullptr) : View(layout) {}

    /// Each record has a "target" (see ControlUtility) and "resources": text identifiers by property name. The name
    /// "text" stands for a control's visible text, whatever the control is built of.
    static void applyResources(Container& root, const Array& records);

    void configure(const Value& data) override;
    void initialize(const Value& data = {}) override;
    void deinitialize() override;

    void loadResources();

    /// To one control, or to all.
    void applyStyles(Object* object = nullptr);

    /// Both exist from initialize() to deinitialize().
    Ref<GraphicTweenManager> tweenManager;
    Ref<StyleContainer> styleContainer;

private:
    Value _styles;
    Value _resources;
};

} // namespace framework::inline gameEngine
