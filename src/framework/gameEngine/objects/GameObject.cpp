/*
 * Builds a game object from its definition, runs its graphics and behaviours, and saves and
 * restores their state. configure() creates the parts, initialize() ties the graphics to the scene
 * graph and starts the behaviours, update() and draw() then do the running work, and
 * deinitialize() stops the behaviours before it lets the graphics go. State is kept by identifier
 * under "graphics" and "behaviors", and getState() writes the shape that initialize() and
 * restoreState() read.
 */
#include "framework/gameEngine/objects/GameObject.h"

#include "framework/gameEngine/ConfiguredCreation.h"
#include "framework/gameEngine/objects/BehaviorBase.h"
#include "framework/gameEngine/objects/GameObjectSetup.h"
#include "framework/util/ObjectUtility.h"

#include <algorithm>

namespace framework::inline gameEngine {

namespace {

// The configuration is applied last, when the graphic already has its identifier, position and
// rotation.
Ref<IGraphic> createGraphic(const GraphicSetup& definition)
{
    auto graphic = Value(definition.type).asClass().create<IGraphic>();
    graphic->id = definition.id;
    graphic->setX(definition.position.x);
    graphic->setY(definition.position.y);
    graphic->setRotation(definition.rotation);
    configureIfPossible(*graphic, definition.configuration);
    return graphic;
}

// Brings a behaviour to the flag in its entry, where a missing flag means active. An idle one that
// is wanted is activated with the entry, and a running one that is not wanted is stopped. If no
// switch is due or allowed, the entry is restored only when it wants the behaviour active; an
// entry with "active" false is then ignored.
void restoreBehavior(IBehavior& behavior, const Value& entry, bool maySwitch)
{
    const bool wanted = entry["active"].booleanOr(true);
    const bool switches = maySwitch && wanted != behavior.active();
    if (switches && wanted) {
        behavior.activate(entry);
    } else if (switches) {
        // Restored before the stop, so that deactivate() works on the values from the entry.
        behavior.restoreState(entry);
        behavior.deactivate();
    } else if (wanted && !entry.isNull()) {
        // The entry must not flip the flag: the behaviour's work would be neither started nor stopped with it.
        behavior.restoreState(ObjectUtility::mergeObjects(entry, Record{{"active", behavior.active()}}));
    }
}

} // namespace

void GameObject::configure(const Value& configuration)
{
    configure(*configuration.asObject<GameObjectSetup>());
}

void GameObject::configure(const GameObjectSetup& definition)
{
    typeID = definition.id;
    depth = definition.depth;
    tagsMask = definition.tagsMask;
    pooled = definition.pooled;
    // Graphics come before behaviours, so that a behaviour can already find them while it is being
    // created.
    for (const Ref<GraphicSetup>& graphic : definition.graphics)
        addGraphic(createGraphic(*graphic));
    _behaviors.clear();
    for (const Ref<BehaviorSetup>& setup : definition.behaviors)
        _behaviors.push_back(createConfigured<BehaviorBase>(setup->type, setup->configuration, setup->id, *this));
}

void GameObject::initialize(const Value& state)
{
    SceneGraphObjectBase::initialize(state);
    for (const Ref<IGraphic>& graphic : _graphics) {
        // Set before the graphic is initialized or restored, so that it can use the scene graph
        // while doing so.
        graphic->sceneGraph = sceneGraph;
        const Value& entry = state["graphics"][graphic->id];
        // A graphic that can be initialized is initialized even with a null entry; others are
        // touched only if they have one.
        if (const auto initializable = refAs<IInitializable>(graphic))
            initializable->initialize(entry);
        else if (!entry.isNull())
            graphic->restoreState(entry);
    }
    // Comes last, so that activated behaviours find the graphics already restored.
    restoreBehaviors(state);
}

void GameObject::deinitialize()
{
    // Behaviours stop first, while the graphics are still attached to the scene graph that their
    // work may use.
    for (const Ref<IBehavior>& behavior : _behaviors) {
        if (behavior->active())
            behavior->deactivate();
    }
    for (const Ref<IGraphic>& graphic : _graphics) {
        deinitializeIfPossible(graphic.get());
        graphic->sceneGraph = nullptr;
    }
    SceneGraphObjectBase::deinitialize();
}

void GameObject::restoreState(const Value& state)
{
    SceneGraphObjectBase::restoreState(state);
    for (const Ref<IGraphic>& graphic : _graphics) {
        if (const Value& entry = state["graphics"][graphic->id]; !entry.isNull())
            graphic->restoreState(entry);
    }
    // A behaviour without an entry is switched on if it was idle, so a partial record has to list
    // those that should stay off.
    restoreBehaviors(state);
}

void GameObject::restoreBehaviors(const Value& state)
{
    // The flags are noted before anything is switched. Suppose two behaviours are idle and
    // activating the first also starts the second: the second now differs from its noted false, so
    // it stays on even if its entry says false.
    std::vector<bool> wasActive;
    for (const Ref<IBehavior>& behavior : _behaviors)
        wasActive.push_back(behavior->active());

    // One that an earlier behaviour has switched meanwhile is not switched again.
    for (std::size_t index = 0; index < _behaviors.size(); ++index) {
        IBehavior& behavior = *_behaviors[index];
        restoreBehavior(behavior, state["behaviors"][behavior.id()], behavior.active() == wasActive[index]);
    }
}

// Entries are keyed by identifier, so graphics need distinct ones among themselves, and so do
// behaviours, to be restored separately.
Record GameObject::getState() const
{
    Record graphicStates;
    for (const Ref<IGraphic>& graphic : _graphics)
        graphicStates.set(graphic->id, graphic->getState());
    Record behaviorStates;
    for (const Ref<IBehavior>& behavior : _behaviors)
        behaviorStates.set(behavior->id(), behavior->getState());

    Record state = SceneGraphObjectBase::getState();
    state.set("graphics", graphicStates);
    state.set("behaviors", behaviorStates);
    return state;
}

IGraphic* GameObject::getGraphicByID(std::string_view graphicID) const
{
    const auto found = std::ranges::find(_graphics, graphicID, &IGraphic::id);
    return found == _graphics.end() ? nullptr : found->get();
}

// Compares addresses and not identifiers. The depth is the place in the list, from 0, which is
// also the drawing order.
int GameObject::getGraphicDepth(const IGraphic& graphic) const
{
    const auto found = std::ranges::find(_graphics, &graphic, &Ref<IGraphic>::get);
    return found == _graphics.end() ? -1 : static_cast<int>(found - _graphics.begin());
}

void GameObject::addGraphic(const Ref<IGraphic>& graphic, int index)
{
    graphic->sceneGraph = sceneGraph;
    // With 3 graphics, index 1 inserts before the second, 3 appends, and -1 or 7 append as well.
    _graphics.insert(index < 0 || index > graphicCount() ? _graphics.end() : _graphics.begin() + index, graphic);
}

void GameObject::removeGraphic(IGraphic& graphic)
{
    const int index = getGraphicDepth(graphic);
    if (index < 0)
        return;
    // Cleared before the erase, which may drop the last reference to the graphic. One that is not
    // in the list is left untouched above.
    graphic.sceneGraph = nullptr;
    _graphics.erase(_graphics.begin() + index);
}

// Behaviours run before graphics, so graphics advance with this step's changes. The flag is
// checked at each turn, so a behaviour that an earlier one stops is skipped in the same step.
// Hidden graphics are updated too.
void GameObject::update(double seconds)
{
    for (const Ref<IBehavior>& behavior : _behaviors) {
        if (behavior->active())
            updateIfPossible(*behavior, seconds);
    }
    for (const Ref<IGraphic>& graphic : _graphics)
        updateIfPossible(*graphic, seconds);
}

std::optional<Rectangle> GameObject::getDrawBounds(const std::optional<Matrix>& matrix)
{
    if (_graphics.empty())
        return SceneGraphObjectBase::getDrawBounds(matrix);

    // Comes before the measuring, so that graphics can react to a new colour before their bounds
    // are taken.
    announceRecoloring();
    const Matrix world = getConcatenatedTransform(matrix);
    // Stays empty when all graphics are hidden.
    std::optional<Rectangle> bounds;
    for (const Ref<IGraphic>& graphic : _graphics) {
        if (graphic->visible)
            bounds = unite(bounds, graphic->getDrawBounds(world));
    }
    return bounds;
}

// Compares with the colour last announced, so a change that is undone before the next call goes
// unannounced. The new colour is noted before the graphics are told.
void GameObject::announceRecoloring()
{
    if (colorTransform == _announcedColorTransform)
        return;
    _announcedColorTransform = colorTransform;
    for (const Ref<IGraphic>& graphic : _graphics)
        graphic->onOwnerRecolored();
}

void GameObject::draw(BitmapData& target, const Matrix& matrix, const std::optional<ColorTransform>& parentColor)
{
    // The transform and the colour are worked out once and shared by all graphics, which are drawn
    // in list order, so later ones cover earlier ones.
    const Matrix world = getConcatenatedTransform(matrix);
    const auto color = getConcatenatedColorTransform(parentColor);
    for (const Ref<IGraphic>& graphic : _graphics) {
        if (graphic->visible)
            graphic->draw(target, world, color);
    }
}

} // namespace framework::inline gameEngine
