/*
 * Takes objects and effects through creation, frames and removal on one doubly linked list sorted
 * by depth. Creation asks the pool for a used instance, configures a new one if there is none, and
 * links it in through a node that is pooled as well. update() walks the list with its place kept
 * in _walk, which removeSceneObject() and clear() correct, so an object may remove others, itself
 * or the whole scene during its update. Other removals gather in _removalQueue until the walk is
 * over. Backgrounds and foregrounds sit in two plain vectors and are not pooled.
 */
#include "framework/gameEngine/objects/GameSceneGraph.h"

#include "framework/gameEngine/ConfiguredCreation.h"
#include "framework/gameEngine/effects/Effect.h"
#include "framework/gameEngine/effects/EffectSetup.h"
#include "framework/gameEngine/events/GraphicsEvent.h"
#include "framework/gameEngine/events/SceneGraphObjectEvent.h"
#include "framework/gameEngine/levels/BackgroundSetup.h"
#include "framework/gameEngine/objects/GameObject.h"
#include "framework/gameEngine/objects/GameObjectSetup.h"
#include "framework/util/ObjectPoolManager.h"
#include "framework/util/ObjectUtility.h"
#include "framework/util/SerializationUtility.h"

#include <algorithm>
#include <utility>

namespace framework::inline gameEngine {

namespace {

// Merges the definition's state with the given one, which wins. If the definition has behaviours a
// and b and the given state has only b, the result keeps a from the definition and takes b from
// the given state.
Record startingState(const GameObjectSetup& definition, const Value& given)
{
    Record state = definition.getInitialState();
    // Taken out before the loop below, because a "behaviors" field in the given state overwrites
    // the whole entry in the state; the merged record is put back at the end.
    Record behaviors = state["behaviors"].asRecord();
    const Value copy = ObjectUtility::cloneValue(given);
    for (const auto& [name, value] : copy.fields())
        state.set(name, value);
    for (const auto& [id, entry] : copy["behaviors"].fields())
        behaviors.set(id, entry);
    state.set("behaviors", behaviors);
    return state;
}

template <class T>
void storeUnderTypeID(T& object)
{
    if (!object.typeID.empty())
        ObjectPoolManager::storeObject<T>(refTo(object), object.typeID);
}

void returnToPool(ISceneGraphObject& object)
{
    if (auto* gameObject = dynamic_cast<GameObject*>(&object); gameObject && gameObject->pooled)
        storeUnderTypeID(*gameObject);
    else if (auto* effect = dynamic_cast<Effect*>(&object))
        storeUnderTypeID(*effect);
}

void removeFrom(GameSceneGraph::Backgrounds& list, IBackground& background)
{
    // The background is still in the list while it is deinitialised. Erasing comes last, since the
    // list may hold the last reference to it.
    deinitializeIfPossible(&background);
    background.sceneGraph = nullptr;
    const auto found = std::ranges::find(list, &background, &Ref<IBackground>::get);
    if (found != list.end())
        list.erase(found);
}

template <class Test>
GameObject* firstMatch(GameObjectIterator objects, const Test& matches)
{
    while (GameObject* object = objects.next()) {
        if (matches(*object))
            return object;
    }
    return nullptr;
}

template <class Test>
std::vector<GameObject*> allMatches(GameObjectIterator objects, const Test& matches)
{
    std::vector<GameObject*> found;
    while (GameObject* object = objects.next()) {
        if (matches(*object))
            found.push_back(object);
    }
    return found;
}

auto hasType(std::string_view typeID)
{
    return [typeID](const GameObject& object) { return object.typeID == typeID; };
}

// One shared bit is enough: tags 5 match mask 4, as 5 & 4 is 4, but not mask 2, which gives 0. If
// both have the highest bit, the signed result is negative and there is no match, whatever the
// lower bits are.
auto hasTag(std::uint32_t mask)
{
    return [mask](const GameObject& object) { return static_cast<std::int32_t>(object.tagsMask & mask) > 0; };
}

} // namespace

Ref<GameObject> GameSceneGraph::createObject(const GameObjectSetup& definition, const Value& state,
                                             const std::string& id, int depth)
{
    auto object = definition.pooled ? ObjectPoolManager::getObject<GameObject>(definition.id) : nullptr;
    if (!object) {
        object = make<GameObject>();
        object->configure(definition);
    }
    // A pooled object may still have the depth of its last life, so the definition's depth is set
    // first; addSceneObject() then replaces it if the caller gave one of 0 or more.
    object->depth = definition.depth;
    addSceneObject(object, depth);
    object->id = id;
    // By now the object has its id, its graph and its place in the list, so its behaviours can use
    // them while they start. Listeners hear of it only afterwards, when it is fully initialised.
    object->initialize(startingState(definition, state));
    announceArrival(*object);
    return object;
}

Ref<Effect> GameSceneGraph::createEffect(const EffectSetup& definition, double x, double y, const Value& state,
                                         int depth)
{
    auto effect = ObjectPoolManager::getObject<Effect>(definition.id);
    if (!effect) {
        effect = createConfigured<Effect>(definition.type, definition.configuration);
        effect->typeID = definition.id;
    }
    // Unlike a game object, an effect is initialised before it enters the list: it can reach the
    // graph, but effects() does not yet yield it. A "position" in the state gives way to x and y.
    effect->depth = definition.depth;
    effect->sceneGraph = this;

    Record placed = state.fields();
    placed.set("position", SerializationUtility::serializePoint(Point{x, y}));
    effect->initialize(placed);
    addEffect(effect, depth);
    return effect;
}

Ref<IBackground> GameSceneGraph::createBackground(const BackgroundSetup& definition)
{
    return createIn(_backgrounds, definition);
}

Ref<IBackground> GameSceneGraph::createForeground(const BackgroundSetup& definition)
{
    return createIn(_foregrounds, definition);
}

Ref<IBackground> GameSceneGraph::createIn(Backgrounds& list, const BackgroundSetup& definition)
{
    auto background = createConfigured<IBackground>(definition.type, definition.configuration);
    background->sceneGraph = this;
    list.push_back(background);
    initializeIfPossible(background.get());
    return background;
}

void GameSceneGraph::addObject(const Ref<GameObject>& object, int depth)
{
    addSceneObject(object, depth);
    announceArrival(*object);
}

void GameSceneGraph::addEffect(const Ref<Effect>& effect, int depth)
{
    addSceneObject(effect, depth);
}

// Inserts behind all objects of lower or equal depth, so equals keep their order of arrival: with
// depths 0, 5, 5 and 9, a new 5 goes before the 9. An object added during update() behind the
// current node still gets its update in that frame; one added before it waits for the next.
void GameSceneGraph::addSceneObject(const Ref<ISceneGraphObject>& object, int depth)
{
    object->sceneGraph = this;
    if (depth >= 0)
        object->depth = depth;

    auto node = ObjectPoolManager::getObject<Node>();
    if (!node)
        node = make<Node>();
    node->object = object;
    node->updateable = dynamic_cast<IUpdateable*>(object.get());
    node->effect = dynamic_cast<Effect*>(object.get());

    Node* previous = nullptr;
    for (Node* other = _first.get(); other && other->object->depth <= object->depth; other = other->next.get())
        previous = other;
    insertAfter(previous, std::move(node));
}

void GameSceneGraph::announceArrival(GameObject& object)
{
    dispatchEvent(SceneGraphObjectEvent(SceneGraphObjectEvent::OBJECT_ADDED, object));
    object.dispatchEvent(SceneGraphObjectEvent(SceneGraphObjectEvent::ADDED_TO_SCENE_GRAPH, object));
}

void GameSceneGraph::removeObject(GameObject& object, bool immediately)
{
    if (immediately)
        removeSceneObject(object);
    else
        queueRemoval(object);
}

void GameSceneGraph::removeEffect(Effect& effect)
{
    queueRemoval(effect);
}

// An object waits in the queue at most once, even if several updates ask for its removal in the
// same frame.
void GameSceneGraph::queueRemoval(ISceneGraphObject& object)
{
    if (!_removalQueue.exists(refTo(object)))
        _removalQueue.push(refTo(object));
}

// The search comes first, so an object that is not in the list throws before anything has changed.
void GameSceneGraph::removeSceneObject(ISceneGraphObject& object)
{
    Node* holder = _first.get();
    while (holder && holder->object.get() != &object)
        holder = holder->next.get();
    if (!holder)
        throw Error("Object not part of scene graph");

    // Both events go out while the object is still linked, initialised and attached to this graph,
    // so listeners can still read its state.
    object.dispatchEvent(SceneGraphObjectEvent(SceneGraphObjectEvent::REMOVED_FROM_SCENE_GRAPH, object));
    dispatchEvent(SceneGraphObjectEvent(SceneGraphObjectEvent::OBJECT_REMOVED, object));
    deinitializeIfPossible(&object);
    object.sceneGraph = nullptr;

    // A request left in the queue would strike the object in its next life.
    _removalQueue.remove(holder->object);
    returnToPool(object);

    // Steps the walk back before unlink() clears the previous pointer. If B removes itself from A,
    // B, C, reached becomes A and the walk goes on with C; if A does so, reached becomes null and
    // the walk resumes at the new front.
    if (_walk && _walk->reached == holder)
        _walk->reached = holder->previous;
    Ref<Node> node = unlink(*holder);
    // An emptied node neither keeps the object alive nor holds stale pointers while it waits in
    // the pool. This may release the last reference to an object that was not pooled, so the
    // object must not be touched from here on.
    node->object = nullptr;
    node->updateable = nullptr;
    node->effect = nullptr;
    ObjectPoolManager::storeObject(std::move(node));
}

void GameSceneGraph::removeBackground(IBackground& background)
{
    removeFrom(_backgrounds, background);
}

void GameSceneGraph::removeForeground(IBackground& foreground)
{
    removeFrom(_foregrounds, foreground);
}

// An empty id finds nothing, although objects without an id carry an empty one. If several objects
// share an id, the one nearest the front of the list is returned.
GameObject* GameSceneGraph::getObject(std::string_view id) const
{
    return id.empty() ? nullptr : firstMatch(objects(), [id](const GameObject& object) { return object.id == id; });
}

std::vector<GameObject*> GameSceneGraph::getObjectsByType(std::string_view typeID) const
{
    return allMatches(objects(), hasType(typeID));
}

GameObject* GameSceneGraph::getFirstObjectByType(std::string_view typeID) const
{
    return firstMatch(objects(), hasType(typeID));
}

std::vector<GameObject*> GameSceneGraph::getObjectsByTag(std::uint32_t mask) const
{
    return allMatches(objects(), hasTag(mask));
}

GameObject* GameSceneGraph::getFirstObjectByTag(std::uint32_t mask) const
{
    return firstMatch(objects(), hasTag(mask));
}

GameObjectIterator GameSceneGraph::objects() const
{
    return GameObjectIterator(_first.get());
}

EffectIterator GameSceneGraph::effects() const
{
    return EffectIterator(_first.get());
}

void GameSceneGraph::update(double seconds)
{
    _walk = Walk{};
    for (Node* node = _first.get(); node; node = _walk->next(_first)) {
        _walk->reached = node;
        if (node->updateable)
            node->updateable->update(seconds);
        // The object may have ended the level, and the graph with it.
        if (!_walk)
            return;
        // If reached has moved, the node left the list during its own update and may already be
        // serving another object, so its effect must not be read.
        if (_walk->reached == node && node->effect && node->effect->completed())
            queueRemoval(*node->effect);
    }
    // The walk ends before the queue is worked off, so these removals have no place to correct.
    // The loop also takes in removals that listeners request meanwhile.
    _walk.reset();
    while (const auto queued = _removalQueue.pop())
        removeSceneObject(**queued);

    if (camera)
        camera->update(seconds);
    for (const Ref<IBackground>& background : _backgrounds)
        background->update(seconds);
    for (const Ref<IBackground>& foreground : _foregrounds)
        foreground->update(seconds);
}

// Visits from back to front. Bounds and drawing both go through here, so they cover the same
// drawables by the same rule.
template <class Visit>
void GameSceneGraph::forEachVisible(const Visit& visit) const
{
    for (const Ref<IBackground>& background : _backgrounds) {
        if (background->visible)
            visit(*background);
    }
    for (const Node* node = _first.get(); node; node = node->next.get()) {
        if (node->object->visible)
            visit(*node->object);
    }
    for (const Ref<IBackground>& foreground : _foregrounds) {
        if (foreground->visible)
            visit(*foreground);
    }
}

void GameSceneGraph::updateDrawBounds(const std::optional<Matrix>& matrix)
{
    forEachVisible([&](IDrawable& drawable) {
        if (const auto bounds = drawable.getDrawBounds(matrix))
            invalidateDrawingBounds(*bounds);
    });
    _dirtyRectangle.finishFrame();
}

std::optional<Rectangle> GameSceneGraph::getDrawBounds(const std::optional<Matrix>& /*matrix*/)
{
    return _dirtyRectangle.area();
}

void GameSceneGraph::draw(BitmapData& target, const Matrix& matrix, const std::optional<ColorTransform>& colorTransform)
{
    forEachVisible([&](IDrawable& drawable) { drawable.draw(target, matrix, colorTransform); });
}

void GameSceneGraph::invalidate()
{
    dispatchEvent(GraphicsEvent(GraphicsEvent::INVALIDATED));
}

// An insertion sort that moves nodes, not objects. At one depth, 3, 1, 2 becomes 1, 3, 2 and then
// 1, 2, 3. The step back stops at another depth or at a comparison of zero or less, which keeps
// ties in order.
void GameSceneGraph::sortSceneObjects(int (*compare)(const ISceneGraphObject& a, const ISceneGraphObject& b))
{
    for (Node* node = _first.get(); node;) {
        // Read before the node moves, since its next link then points elsewhere.
        Node* following = node->next.get();
        Node* previous = node->previous;
        while (previous && previous->object->depth == node->object->depth &&
               compare(*previous->object, *node->object) > 0)
            previous = previous->previous;
        if (previous != node->previous) {
            insertAfter(previous, unlink(*node));
            // What stands still would not notice that it has changed places.
            invalidateGraphicBounds();
        }
        node = following;
    }
}

// Each object goes through the full removal, with its events and its return to the pool.
void GameSceneGraph::clear()
{
    while (_first)
        removeSceneObject(*_first->object);
    while (!_backgrounds.empty())
        removeBackground(*_backgrounds.front());
    while (!_foregrounds.empty())
        removeForeground(*_foregrounds.front());
    _removalQueue.clear();
    _dirtyRectangle = {};
    // Tells an update() that is still on the stack to return without touching the list again.
    _walk.reset();
}

// A null previous means the front of the list. The next links own the nodes and the previous
// pointers do not, so the old link is moved into the new node before it is overwritten.
void GameSceneGraph::insertAfter(Node* previous, Ref<Node> node)
{
    Ref<Node>& link = linkAfter(previous);
    node->previous = previous;
    node->next = std::move(link);
    if (node->next)
        node->next->previous = node.get();
    link = std::move(node);
}

// The returned reference is the one that held the node in the list; the caller must keep it, or
// the node may be destroyed.
Ref<SceneGraphObjectNode> GameSceneGraph::unlink(Node& node)
{
    Node* previous = std::exchange(node.previous, nullptr);
    if (node.next)
        node.next->previous = previous;
    return std::exchange(linkAfter(previous), std::move(node.next));
}

} // namespace framework::inline gameEngine
