#include "framework/ui/layout/LayoutManager.h"

#include <algorithm>

namespace framework::inline ui {

void LayoutManager::add(Ref<ILayoutConstraint> constraint)
{
    if (std::ranges::find(_constraints, constraint) == _constraints.end())
        _constraints.push_back(std::move(constraint));
}

void LayoutManager::remove(const ILayoutConstraint& constraint)
{
    std::erase_if(_constraints, [&](const Ref<ILayoutConstraint>& held) { return held.get() == &constraint; });
}

void LayoutManager::removeByObject(const DisplayObject& object)
{
    std::erase_if(_constraints, [&](const Ref<ILayoutConstraint>& constraint) {
        return constraint->target() == &object || constraint->anchor() == &object;
    });
}

void LayoutManager::update()
{
    // A copy, since a control that is resized tells its listeners, who may change the constraints.
    for (const Ref<ILayoutConstraint>& constraint : std::vector(_constraints))
        constraint->update();
}

} // namespace framework::inline ui
