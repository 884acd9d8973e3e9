#pragma once

#include "framework/IDisposable.h"
#include "framework/collections/Stack.h"
#include "framework/gameEngine/backgrounds/IBackground.h"
#include "framework/gameEngine/cameras/ICamera.h"
#include "framework/gameEngine/graphics/DirtyRectangle.h"
#include "framework/gameEngine/objects/SceneGraphIterator.h"
#include "platform/object/Value.h"

#include <optional>

namespace framework::inline gameEngine {

class BackgroundSetup;
class EffectSetup;
class GameObjectSetup;

/// Everything that a running level shows: game objects and effects in one list by depth, between backgrounds and
/// foregrounds. A frame is update(), then updateDrawBounds() and draw() under the same matrix.
///
/// Removed objects and effects are pooled under their definition's id and serve again, without a second
/// configuration, in this or a later level. It sends SceneGraphObjectEvent and GraphicsEvent.
class GameSceneGraph : public virtual EventDispatcher,
                       public virtual IDrawable,
                       public virtual IUpdateable,
                       public virtual IDisposable {
public:
    using Backgrounds = std::vector<Ref<IBackground>>;

    /// Like any negative depth, this stands for the definition's or the object's own.
    static constexpr int OWN_DEPTH = -1;

    Ref<ICamera> camera;

    const Backgrounds& backgrounds() const { return _backgrounds; }
    const Backgrounds& foregrounds() const { return _foregrounds; }

    /// An entry in the state's "behaviors" replaces the definition's entry for that behaviour whole.
    Ref<GameObject> createObject(const GameObjectSetup& definition, const Value& state = {}, const std::string& id = {},
                                 int depth = OWN_DEPTH);

    /// The position is written into the caller's state record.
    Ref<Effect> createEffect(const EffectSetup& definition, double x = 0, double y = 0, const Value& state = {},
                             int depth = OWN_DEPTH);

    Ref<IBackground> createBackground(const BackgroundSetup& definition);
    Ref<IBackground> createForeground(const BackgroundSetup& definition);

    /// These neither configure nor initialise, and only addObject() sends events.
    void addObject(const Ref<GameObject>& object, int depth = OWN_DEPTH);
    void addEffect(const Ref<Effect>& effect, int depth = OWN_DEPTH);
    void addSceneObject(const Ref<ISceneGraphObject>& object, int depth = OWN_DEPTH);

    /// A removal that is not immediate waits until the objects have had their update.
    void removeObject(GameObject& object, bool immediately = false);
    void removeEffect(Effect& effect);

    /// At once. Throws for an object that the graph does not hold.
    void removeSceneObject(ISceneGraphObject& object);

    void removeBackground(IBackground& background);
    void removeForeground(IBackground& foreground);

    GameObject* getObject(std::string_view id) const;
    std::vector<GameObject*> getObjectsByType(std::string_view typeID) const;
    GameObject* getFirstObjectByType(std::string_view typeID) const;

    /// The highest bit never matches.
    std::vector<GameObject*> getObjectsByTag(std::uint32_t mask) const;
    GameObject* getFirstObjectByTag(std::uint32_t mask) const;

    GameObjectIterator objects() const;
    EffectIterator effects() const;

    void update(double seconds) override;
    void updateDrawBounds(const std::optional<Matrix>& matrix);

    /// The dirty rectangle, in whole pixels; none when everything is to be repainted. The matrix plays no part.
    std::optional<Rectangle> getDrawBounds(const std::optional<Matrix>& matrix = {}) override;

    void draw(BitmapData& target, const Matrix& matrix, const std::optional<ColorTransform>& colorTransform) override;

    /// Adds to the bounds of the coming frame.
    void invalidateDrawingBounds(const Rectangle& bounds) { _dirtyRectangle.add(bounds); }

    /// What stands still says so in every frame, instead of reporting bounds, and is erased when it falls silent.
    void keepDrawingBounds(const Rectangle& bounds) { _dirtyRectangle.keep(bounds); }

    /// Has the coming frame repaint the whole bitmap.
    void invalidateGraphicBounds() { _dirtyRectangle.reset(); }

    /// Asks whoever shows the scene to draw it at once.
    void invalidate();

    /// A stable sort within each run of equal depth: a goes after b when the comparison is above zero.
    void sortSceneObjects(int (*compare)(const ISceneGraphObject& a, const ISceneGraphObject& b));

    void clear();
    void dispose() override { clear(); }

private:
    using Node = SceneGraphObjectNode;

    Ref<IBackground> createIn(Backgrounds& list, const BackgroundSetup& definition);
    void announceArrival(GameObject& object);
    void queueRemoval(ISceneGraphObject& object);

    template <class Visit>
    void forEachVisible(const Visit& visit) const;

    Ref<Node>& linkAfter(Node* previous) { return previous ? previous->next : _first; }
    void insertAfter(Node* previous, Ref<Node> node);
    Ref<Node> unlink(Node& node);

    Ref<Node> _first;
    Backgrounds _backgrounds;
    Backgrounds _foregrounds;
    Stack<Ref<ISceneGraphObject>> _removalQueue;
    DirtyRectangle _dirtyRectangle;

    /// The update's walk along the list, while one is under way; clear() ends it.
    struct Walk {
        /// The node being updated or, once that has left, the last one before it that is still held, so that an
        /// update may remove any object at once. Null while the walk stands before the front of the list.
        Node* reached = nullptr;

        Node* next(const Ref<Node>& first) const { return reached ? reached->next.get() : first.get(); }
    };
    std::optional<Walk> _walk;
};

} // namespace framework::inline gameEngine
