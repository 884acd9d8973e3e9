#pragma once

#include "framework/mvc/IController.h"
#include "framework/mvc/Scene.h"

namespace framework::inline mvc {

/// Shows one scene at a time, assembled from the views and controllers that the scene model lists for it.
class ViewManager {
public:
    /// Loads the default scene. The container must be on the stage.
    static void initialize(Container& sceneContainer);

    /// Null before the first load, and after the load of a scene that does not exist.
    static Scene* currentScene();
    static bool sceneExists(std::string_view id);

    /// Tears the current scene down first. The new scene and its controllers are initialised with one record: what
    /// the old scene carries over, the given data, and the old scene itself as "previousScene".
    static void loadScene(const std::string& id, const Value& data = {});

    /// Adds a view to the current scene, and initialises its controller with the data.
    static DisplayObject& addView(const std::string& id, const Value& data = {}, Container* container = nullptr);

    /// Both do nothing when no controller has such a view.
    static void removeView(const DisplayObject& view);
    static void removeViewByID(std::string_view id);

    /// Each gives the first match, or null.
    static IController* getController(std::string_view id);
    static IController* getViewController(const DisplayObject& view);
    static DisplayObject* getView(std::string_view id);

    template <class T>
    static T* getViewByType()
    {
        for (const Ref<IController>& controller : controllers()) {
            if (auto* match = dynamic_cast<T*>(controller->view.get()))
                return match;
        }
        return nullptr;
    }

private:
    static std::span<const Ref<IController>> controllers();
};

} // namespace framework::inline mvc
