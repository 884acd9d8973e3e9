#pragma once

#include "framework/Prelude.h"
#include "platform/events/Event.h"

namespace framework::inline gameEngine {

class ISceneGraphObject;

class SceneGraphObjectEvent : public Event {
public:
    /// Sent to the scene graph and then to the game object, once it is initialised. Effects arrive unannounced.
    static constexpr EventType<SceneGraphObjectEvent> OBJECT_ADDED{"objectAdded"};
    static constexpr EventType<SceneGraphObjectEvent> ADDED_TO_SCENE_GRAPH{"addedToSceneGraph"};

    /// Sent to the game object or effect and then to the scene graph, while it is still in there.
    static constexpr EventType<SceneGraphObjectEvent> REMOVED_FROM_SCENE_GRAPH{"removedFromSceneGraph"};
    static constexpr EventType<SceneGraphObjectEvent> OBJECT_REMOVED{"objectRemoved"};

    SceneGraphObjectEvent(EventType<SceneGraphObjectEvent> type, ISceneGraphObject& object)
        : Event(type.name), object(&object)
    {
    }

    ISceneGraphObject* object;
};

} // namespace framework::inline gameEngine
