/*
 * Creates the configured controls, hands chosen ones to a layout manager, and fits the whole view
 * again whenever the stage is resized. configure() has to come before initialize(), which uses the
 * records that it stored.
 */
#include "quorvel/views/MenuView.h"

#include "framework/ui/layout/PositionConstraint.h"
#include "framework/ui/layout/SizeConstraint.h"
#include "platform/Application.h"
#include "platform/display/Stage.h"
#include "platform/object/Class.h"

#include <utility>

namespace quorvel {

void MenuView::configure(const Value& data)
{
    MenuViewBase::configure(data);
    _controls = data["controls"];
}

void MenuView::initialize(const Value& data)
{
    // First, so that the base class and initLayout() already find the configured controls among
    // the children.
    createControls();
    MenuViewBase::initialize(data);
    // Before resize(), which uses the layout manager that this creates.
    initLayout();
    stage()->addEventListener(Event::RESIZE, this, &MenuView::onStageResize);
    resize();
}

void MenuView::deinitialize()
{
    // Asks the application for the stage, because the view may already be off it and its own
    // stage() null.
    Application::current().stage().removeEventListener(Event::RESIZE, this, &MenuView::onStageResize);
    // The member is null before clear() runs, so onStageResize() does nothing from here on.
    if (layoutManager)
        std::exchange(layoutManager, nullptr)->clear();
    MenuViewBase::deinitialize();
}

void MenuView::resize()
{
    setScale(stage()->fitScale());
    layoutManager->update();
}

void MenuView::initLayout()
{
    layoutManager = make<LayoutManager>();
}

void MenuView::keepAtBottomEdge(DisplayObject& control)
{
    // The offset is negative: with a design height of 800, a control at y = 712 gets -88 from the
    // bottom edge.
    layoutManager->add(make<YPositionConstraint>(control, *stage(), 0, 1, control.y() - stage()->designHeight()));
}

void MenuView::keepAtRightEdge(DisplayObject& control)
{
    layoutManager->add(make<XPositionConstraint>(control, *stage(), 0, 1, control.x() - stage()->designWidth()));
}

void MenuView::keepAtLeftEdge(DisplayObject& control)
{
    layoutManager->add(make<XPositionConstraint>(control, *stage(), 0, 0, control.x()));
}

void MenuView::coverStage(DisplayObject& background)
{
    layoutManager->add(make<SizeConstraint>(background, *stage()));
    layoutManager->add(make<XPositionConstraint>(background, *stage()));
    layoutManager->add(make<YPositionConstraint>(background, *stage()));
}

void MenuView::setScale(double scale)
{
    setUniformScale(scale);
    // Halves the space left over: a stage 1000 wide, a design of 480 and a scale of 1.5 give (1000
    // - 720) * 0.5 = 140.
    setX((stage()->stageWidth() - stage()->designWidth() * scale) * 0.5);
}

void MenuView::centerVertically()
{
    // Reads the view's current scale, so set that first.
    setY((stage()->stageHeight() - stage()->designHeight() * scaleY()) * 0.5);
}

void MenuView::createControls()
{
    for (const Value& entry : _controls.items()) {
        const auto control = entry["type"].asClass().create<DisplayObject>();
        setUpFromEntry(*control, entry);
        addChild(control);
    }
}

void MenuView::onStageResize()
{
    // A transition may have taken the view off the stage, and an earlier listener may have deinitialised it.
    if (stage() && layoutManager)
        resize();
}

} // namespace quorvel
