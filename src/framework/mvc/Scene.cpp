/*
 * Attaches views to the scene or to another container, and lists them all in either case.
 */
#include "framework/mvc/Scene.h"

#include <algorithm>

namespace framework::inline mvc {

void Scene::addView(const std::string& /*viewID*/, const Ref<DisplayObject>& view, Container* container)
{
    (container ? container : this)->addChild(view);
    views.push_back(view);
}

void Scene::removeView(const std::string& /*viewID*/, DisplayObject& view)
{
    // Keeps the view alive after the list has let go of it.
    const Ref<DisplayObject> removed = refTo(view);
    if (const auto found = std::ranges::find(views, removed); found != views.end())
        views.erase(found);
    removed->removeFromParent();
}

Value Scene::deinitialize()
{
    // Empties only the list; the views keep their parents.
    views.clear();
    return {};
}

} // namespace framework::inline mvc
