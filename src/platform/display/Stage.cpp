/*
 * Keeps the window's size, the focus and the areas to repaint for the whole display tree. A
 * painting first checks the screen, then gathers damage from the tree, clips it to the screen and
 * draws the tree once for each resulting area. Tab moves end in setFocus(), which also sends the
 * focus events. The screen and the focused object are held by weak references, so either can be
 * gone by the next call.
 */
#include "platform/display/Stage.h"

#include "platform/drawing/BitmapData.h"
#include "platform/drawing/Canvas.h"
#include "platform/events/FocusEvent.h"
#include "platform/object/Delivery.h"
#include "platform/object/Error.h"

#include <algorithm>

namespace platform {

namespace {

// Walks the tree depth first, parents before their children. A hidden object hides its whole
// branch, while one with a negative tab index is only left out itself and its children are still
// searched.
void collectTabStops(const Container& container, std::vector<InteractiveObject*>& stops)
{
    if (!container.pointerChildren())
        return;
    for (const Ref<DisplayObject>& child : container.children()) {
        auto* interactive = dynamic_cast<InteractiveObject*>(child.get());
        if (!interactive || !interactive->visible())
            continue;
        if (interactive->tabIndex() >= 0 && interactive->pointerEnabled())
            stops.push_back(interactive);
        if (const auto* below = dynamic_cast<const Container*>(interactive))
            collectTabStops(*below, stops);
    }
}

} // namespace

Stage::Stage(const ApplicationDescriptor& descriptor, int width, int height)
    : _descriptor(descriptor), _width(std::max(width, 1)), _height(std::max(height, 1))
{
    _stage = this;
    _announcedOnStage = true;
}

Stage::~Stage()
{
    setStage(nullptr);
}

int Stage::stageWidth() const
{
    return _width;
}

int Stage::stageHeight() const
{
    return _height;
}

double Stage::fitScale() const
{
    // The tighter side decides: a design of 400 by 400 on a stage of 800 by 600 gives min(2, 1.5)
    // = 1.5.
    return std::min(stageWidth() / designWidth(), stageHeight() / designHeight());
}

void Stage::setFocus(InteractiveObject* object)
{
    // An object that is not on this stage counts as null, so asking for it takes the focus away
    // from the present holder.
    if (object && object->stage() != this)
        object = nullptr;
    InteractiveObject* previous = focus();
    if (object == previous)
        return;

    const Delivery delivery;
    // Set before any event goes out, so listeners already see the new focus. If a FOCUS_OUT
    // listener moves the focus elsewhere, the test below fails and the object gets no FOCUS_IN for
    // a focus it has lost.
    _focus = object;
    if (previous)
        previous->dispatchEvent(FocusEvent(FocusEvent::FOCUS_OUT));
    if (object && _focus == object)
        object->dispatchEvent(FocusEvent(FocusEvent::FOCUS_IN));
}

void Stage::moveFocusByTab(bool backward)
{
    std::vector<InteractiveObject*> stops;
    collectTabStops(*this, stops);
    if (stops.empty())
        return;
    // Stable, so that objects with equal indices keep their order in the tree.
    std::ranges::stable_sort(stops, {}, &InteractiveObject::tabIndex);
    if (backward)
        std::ranges::reverse(stops);
    const auto current = std::ranges::find(stops, focus());
    // The distance to the end is 1 for the last stop and 0 when the focus is on none of them; both
    // go to the front. With indices 1, 2, 3 and the focus on 3, that is 1; backward, the list is
    // 3, 2, 1 and the step from 1 leads to 3.
    setFocus(stops.end() - current > 1 ? current[1] : stops.front());
}

InteractiveObject* Stage::pointerTargetAt(Point point)
{
    // Content may reach past the window's edges, so a point out there is not tried on the
    // children.
    const bool onStage = PixelRect{0, 0, _width, _height}.toRectangle().contains(point);
    InteractiveObject* target = onStage ? Container::pointerTargetAt(point) : nullptr;
    return target ? target : this;
}

void Stage::resize(int width, int height)
{
    // Compared after clamping, so going from 1 to 0 is no change and sends no event.
    if (std::max(width, 1) == _width && std::max(height, 1) == _height)
        return;
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    dispatchEvent(Event(Event::RESIZE));
}

std::span<const PixelRect> Stage::paint(BitmapData& screen)
{
    // Comes first, since it may add the whole screen to the damage.
    useScreen(screen);
    collectDamage(_damage, {}, false, true);
    _painted.clear();
    for (const PixelRect& area : _damage.areas())
        _painted.add(area.intersected(screen.area()));
    // The areas live on in _painted, which backs the returned span. Clearing before the drawing
    // means that damage added during it stays for the next call.
    _damage.clear();

    for (const PixelRect& area : _painted.areas()) {
        Canvas canvas(screen, area);
        // Only noted here: the canvas clears at its first drawing, sparing pixels that an opaque
        // bitmap replaces outright, or when it closes if nothing was drawn.
        canvas.clearFirst(_descriptor.stageColor);
        drawOn(canvas, {});
    }
    return _painted.areas();
}

const BitmapData& Stage::screen() const
{
    if (!_screen)
        throw Error("The stage has no screen");
    return *_screen.get();
}

void Stage::useScreen(BitmapData& screen)
{
    if (screen.width() != _width || screen.height() != _height || screen.transparent())
        throw Error("The screen does not fit the stage");
    // Unlike an address, the weak reference tells a new screen from one that the host has let go of in its place.
    if (_screen != &screen)
        _damage.add(screen.area());
    _screen = &screen;
}

} // namespace platform
