#pragma once

#include "framework/gameEngine/objects/SceneGraphObjectNode.h"

namespace framework::inline gameEngine {

class GameObject;

/// Yields the scene objects of one kind, in depth order. The one that it gave last may be removed at once.
template <class T>
class SceneGraphIterator {
public:
    explicit SceneGraphIterator(const SceneGraphObjectNode* first) { seekFrom(first); }

    bool hasNext() const { return _node != nullptr; }

    /// Null at the end.
    T* next()
    {
        if (!_node)
            return nullptr;
        T* object = objectOf(*_node);
        seekFrom(_node->next.get());
        return object;
    }

private:
    static T* objectOf(const SceneGraphObjectNode& node) { return dynamic_cast<T*>(node.object.get()); }

    void seekFrom(const SceneGraphObjectNode* node)
    {
        _node = node;
        while (_node && !objectOf(*_node))
            _node = _node->next.get();
    }

    const SceneGraphObjectNode* _node;
};

using GameObjectIterator = SceneGraphIterator<GameObject>;
using EffectIterator = SceneGraphIterator<Effect>;

} // namespace framework::inline gameEngine
