#pragma once

#include "framework/gameEngine/views/MenuViewBase.h"
#include "framework/ui/layout/LayoutManager.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// A screen that is authored for the design size. It is scaled to fit the stage and centred horizontally, and keeps
/// chosen controls at the stage's edges.
class MenuView : public MenuViewBase {
public:
    explicit MenuView(Layout layout = nullptr) : MenuViewBase(layout) {}

    /// Also reads "controls": further controls to create, each a record of its "type" and its settings.
    void configure(const Value& data) override;
    void initialize(const Value& data = {}) override;
    void deinitialize() override;

    void resize();

    /// Exists from initialize() to deinitialize().
    Ref<LayoutManager> layoutManager;

protected:
    /// Screens extend it, call this first and then add their constraints. The controls still stand where they were
    /// authored.
    virtual void initLayout();

    /// For initLayout(): a child keeps its authored distance to an edge of the stage, or covers the stage.
    void keepAtBottomEdge(DisplayObject& control);
    void keepAtRightEdge(DisplayObject& control);
    void keepAtLeftEdge(DisplayObject& control);
    void coverStage(DisplayObject& background);

    virtual void setScale(double scale);

    /// For a screen that extends setScale().
    void centerVertically();

private:
    void createControls();
    void onStageResize();

    Value _controls;
};

} // namespace quorvel
