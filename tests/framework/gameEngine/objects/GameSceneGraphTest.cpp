/*
 * Checks the scene graph: the order of its objects, their events, reuse through a pool, drawing,
 * and above all what happens when objects come and go during an update. The fixture holds a graph,
 * a kind of object with one diarist behaviour, and a kind of effect. Behaviours and layers write
 * into a shared diary, which shows the order of starts, updates, draws and stops across the whole
 * graph. Objects that left one graph can come back in a later one, so several tests build a second
 * graph to see whether anything was carried over.
 */
#include "framework/gameEngine/backgrounds/ColorBackground.h"
#include "framework/gameEngine/effects/Effect.h"
#include "framework/gameEngine/events/SceneGraphObjectEvent.h"
#include "framework/gameEngine/graphics/ShapeGraphic.h"
#include "framework/gameEngine/levels/BackgroundSetup.h"
#include "support/EventRecorder.h"
#include "support/framework/SceneAids.h"

#include <functional>
#include <map>

using namespace sceneAids;
using testing::ElementsAre;

namespace {

/// Writes into the diary what is done to it, under its configured name.
class Layer : public virtual IBackground, public virtual IConfigurable, public virtual IInitializable {
public:
    void configure(const Value& configuration) override { _name = configuration.asText(); }
    // Notes whether the graph was already set at this point, since a layer may need it from its
    // start on.
    void initialize(const Value& /*data*/) override { note(sceneGraph ? "on" : "on without a graph"); }
    void deinitialize() override { note("off"); }
    void update(double /*seconds*/) override { note("update"); }
    // The layer reports no bounds, so it adds no area of its own to what is redrawn.
    std::optional<Rectangle> getDrawBounds(const std::optional<Matrix>&) override { return std::nullopt; }
    void draw(BitmapData&, const Matrix&, const std::optional<ColorTransform>&) override { note("draw"); }

private:
    void note(const char* what) const { diary.push_back(_name + " " + what); }

    std::string _name;
};

Ref<BackgroundSetup> backgroundSetup(const Class& type, const Value& configuration)
{
    return SerializationUtility::deserialize<BackgroundSetup>(Record{{"type", type}, {"configuration", configuration}});
}

// Returns a negative, zero or positive number, as the sort of the graph expects.
int compareIDs(const ISceneGraphObject& a, const ISceneGraphObject& b)
{
    return a.id.compare(b.id);
}

class GameSceneGraphTest : public testing::Test {
protected:
    // A depth of -1 leaves the choice to the definition, which says 2.
    Ref<GameObject> create(const std::string& id, int depth = -1) { return graph->createObject(*kind, {}, id, depth); }

    // Strings the ids together in the order of the walk, so single letters make an order readable
    // as one word.
    std::string order() const
    {
        std::string ids;
        for (auto objects = graph->objects(); objects.hasNext();)
            ids += objects.next()->id;
        return ids;
    }

    Ref<GameSceneGraph> graph = make<GameSceneGraph>();
    Ref<GameObjectSetup> kind =
        objectSetup({{"id", "kind"}, {"depth", 2}, {"tagsMask", 0x80000001U}, {"behaviors", Array{diarist("b")}}});
    Ref<EffectSetup> spark = effectSetup({{"id", "spark"}, {"type", classOf<Effect>()}, {"depth", 1}});
};

TEST_F(GameSceneGraphTest, OrdersByDepthThenByArrivalAndSortsOnlyWithinADepth)
{
    create("d");
    create("z", 0);
    graph->createEffect(*spark);
    create("b");
    create("a", 3);
    create("c");
    // Here -1 is the depth in the definition itself and is taken literally, so "y" comes before
    // "z" at depth 0.
    graph->createObject(*objectSetup({{"id", "behind"}, {"depth", -1}}), {}, "y");
    EXPECT_EQ(order(), "yzdbca");

    // Depth 2 changes from d, b, c to b, c, d, while "a" keeps its place behind them at depth 3.
    graph->sortSceneObjects(&compareIDs);
    EXPECT_EQ(order(), "yzbcda");

    // Removing the object just returned must not break the walk over the remaining ones.
    for (auto objects = graph->objects(); objects.hasNext();)
        graph->removeObject(*objects.next(), true);
    EXPECT_EQ(order(), "");
    EXPECT_TRUE(graph->effects().hasNext());
}

TEST_F(GameSceneGraphTest, FindsGameObjectsButNeverEffects)
{
    const auto unnamed = create("");
    const auto named = create("a");
    // The effect gets the same id as an object, to show that the lookup does not mix the two.
    graph->createEffect(*spark)->id = "a";

    EXPECT_EQ(graph->getObject("a"), named.get());
    // An object without an id exists, yet searching for an empty id does not find it.
    EXPECT_EQ(graph->getObject(""), nullptr);
    EXPECT_THAT(graph->getObjectsByType("kind"), ElementsAre(unnamed.get(), named.get()));
    EXPECT_EQ(graph->getFirstObjectByType("spark"), nullptr);
    // One shared bit is enough: 0x80000001 and 3 have bit 1 in common. Sharing nothing but the top
    // bit, as with 0x80000002, is no match.
    EXPECT_EQ(graph->getFirstObjectByTag(3), unnamed.get());
    EXPECT_THAT(graph->getObjectsByTag(0x80000002), ElementsAre());
}

TEST_F(GameSceneGraphTest, RemovesAfterTheWalkLastRequestFirstAndUpdatesOnlyNewcomersAhead)
{
    const auto a = create("a");
    const auto b = create("b");
    // Queues two removals and repeats the first, then adds one object before the current place of
    // the walk and one after it.
    a->getBehaviorByType<Diarist>()->onUpdate = [&] {
        graph->removeObject(*a);
        graph->removeObject(*b);
        graph->removeObject(*a);
        create("behind", 0);
        create("ahead", 5);
    };
    takeDiary();

    graph->update(STEP);
    // "b" still gets its update, because queued removals wait for the end of the walk. "ahead" is
    // reached and updated at once, "behind" is not. The queue is then worked off from its end, and
    // the repeated request for "a" does not count, so "b" leaves first.
    EXPECT_THAT(takeDiary(), ElementsAre("a.b update", "behind.b on", "ahead.b on", "b.b update", "ahead.b update",
                                         "b.b off", "a.b off"));
    EXPECT_EQ(errorMessageOf([&] { graph->removeSceneObject(*a); }), "Object not part of scene graph");
}

TEST_F(GameSceneGraphTest, AnnouncesAnObjectWhileItIsRunningInTheGraph)
{
    using E = SceneGraphObjectEvent;
    const auto object = create("a");
    // Puts the object into the pool, so that the next create returns the same one. That way
    // listeners can be attached to it before it is added.
    graph->removeObject(*object, true);
    EventRecorder<E> events(*graph, E::OBJECT_ADDED, [&](const E& event) {
        EXPECT_EQ(event.object->sceneGraph, graph.get());
        diary.emplace_back(event.type());
    });
    events.listenTo(*graph, E::OBJECT_REMOVED);
    events.listenTo(*object, E::ADDED_TO_SCENE_GRAPH);
    events.listenTo(*object, E::REMOVED_FROM_SCENE_GRAPH);
    takeDiary();

    create("a");
    graph->clear();
    // The behaviour starts before the addition is announced and stops after the removal is, so
    // listeners meet a running object in both cases. The graph and the object announce the two in
    // mirrored order.
    EXPECT_THAT(takeDiary(), ElementsAre("a.b on", "objectAdded", "addedToSceneGraph", "removedFromSceneGraph",
                                         "objectRemoved", "a.b off"));
    EXPECT_EQ(object->sceneGraph, nullptr);
}

TEST_F(GameSceneGraphTest, LetsAGivenBehaviourEntryReplaceTheDefinitionsWhole)
{
    kind = objectSetup({{"behaviors", Array{diarist("given", false), diarist("other", false)}}});
    const Record state{{"behaviors", Record{{"given", Record{{"speed", 3}}}}}};

    const auto object = graph->createObject(*kind, state);
    // The given entry has no flag and replaces the definition's entry as a whole, including its
    // "active: false", so the behaviour starts. "other" has no given entry and stays off as
    // defined.
    EXPECT_THAT(takeDiary(), ElementsAre(".given on"));
    EXPECT_EQ(object->getBehaviorByType<Diarist>()->activatedWith["speed"], Value(3));
    // The defaults are merged without changing the caller's record.
    EXPECT_EQ(Value(state).toString(), "{behaviors: {given: {speed: 3}}}");
}

TEST_F(GameSceneGraphTest, StartsAPooledObjectCleanInTheNextGraph)
{
    kind = objectSetup(
        {{"id", "piece"},
         {"depth", 2},
         {"graphics",
          Array{Record{{"id", "g"}, {"type", classOf<ShapeGraphic>()}, {"configuration", Record{{"cache", true}}}}}},
         {"behaviors", Array{diarist("on"), diarist("off", false)}}});
    const auto used = create("old", 7);
    // The state right after creation is the yardstick for the reused object further down.
    const std::string newborn = Value(used->getState()).toString();
    auto& graphic = dynamic_cast<ShapeGraphic&>(*used->getGraphicByID("g"));
    graphic.graphics().beginFill(WHITE);
    graphic.graphics().drawRect({0, 0, 8, 8});
    // Drawing once lets the graphic, which is set to cache, build its picture. A reset that
    // cleared the shape but kept that picture would be noticed at the end.
    graph->draw(*make<BitmapData>(8, 8), {}, {});
    graphic.setRotation(1);
    used->restoreState(Record{{"position", point(1, 2)}, {"scale", point(3, 4)}, {"rotation", 5}, {"visible", false}});
    used->colorTransform = ColorTransform::tint(0xFF0000);
    // Restoring a state without entries has switched this behaviour on. The check makes sure that
    // the reset has something to undo.
    ASSERT_TRUE(used->getBehavior("off")->active());
    graph->dispose();

    graph = make<GameSceneGraph>();
    // The same object has to come back, otherwise the comparisons below would prove nothing about
    // reuse.
    ASSERT_EQ(create(""), used);
    EXPECT_EQ(Value(used->getState()).toString(), newborn);
    EXPECT_EQ(used->id, "");
    // The depth is the definition's again, not the 7 given for its earlier use.
    EXPECT_EQ(used->depth, 2);
    EXPECT_EQ(graphic.sceneGraph, graph.get());
    BitmapData target(8, 8);
    graph->draw(target, {}, {});
    EXPECT_EQ(target.getPixel(4, 4), 0U);
}

TEST_F(GameSceneGraphTest, ForgetsAQueuedRemovalOnceTheObjectHasLeft)
{
    const auto object = create("a");
    graph->removeObject(*object);
    // Leaves at once although a removal is already queued. The next create hands out the same
    // object, and a request left in the queue would throw "b" out at the update.
    graph->removeObject(*object, true);
    ASSERT_EQ(create("b"), object);
    graph->update(STEP);
    EXPECT_EQ(order(), "b");
}

TEST_F(GameSceneGraphTest, RemovesCompletedEffectsAndPoolsOnlyWhatHasADefinitionId)
{
    const auto nameless = effectSetup({{"type", classOf<Effect>()}});
    const Record state{{"rotation", 1}};
    const auto pooled = graph->createEffect(*spark, 3, 4, state, 9);
    const auto dropped = graph->createEffect(*nameless);
    const auto droppedObject = graph->createObject(*objectSetup({}));
    EXPECT_EQ(pooled->position(), (Point{3, 4}));
    // The coordinates are written into the record that the caller passed, so the position can be
    // read from it afterwards.
    EXPECT_EQ(state["position"]["y"], Value(4));

    graph->removeObject(*droppedObject);
    graph->update(STEP);
    // One update is enough for these effects to complete and be taken out.
    EXPECT_FALSE(graph->effects().hasNext());
    EXPECT_NE(graph->createObject(*objectSetup({})), droppedObject);
    EXPECT_NE(graph->createEffect(*nameless), dropped);
    // The definition with an id gets its former effect back, cleared of the position, rotation and
    // depth 9 that it had. Without an id there is nothing to pool under, so new instances are made
    // above.
    EXPECT_EQ(graph->createEffect(*spark), pooled);
    EXPECT_EQ(pooled->transform(), Matrix{});
    EXPECT_EQ(pooled->depth, 1);
}

TEST_F(GameSceneGraphTest, UpdatesBackgroundsAndForegroundsAfterTheObjectsAndDrawsOnlyTheVisible)
{
    graph->createForeground(*backgroundSetup(classOf<Layer>(), "fog"));
    graph->createBackground(*backgroundSetup(classOf<Layer>(), "stars"))->visible = false;
    graph->createBackground(*backgroundSetup(classOf<Layer>(), "sky"));
    create("a");
    EXPECT_THAT(takeDiary(), ElementsAre("fog on", "stars on", "sky on", "a.b on"));

    graph->update(STEP);
    graph->draw(*make<BitmapData>(1, 1), {}, {});
    // Backgrounds are updated before foregrounds, although the foreground was created first. The
    // hidden "stars" is still updated and just not drawn.
    EXPECT_THAT(takeDiary(),
                ElementsAre("a.b update", "stars update", "sky update", "fog update", "sky draw", "fog draw"));

    graph->clear();
    // Clearing follows the same order: objects, then backgrounds, then foregrounds.
    EXPECT_THAT(takeDiary(), ElementsAre("a.b off", "stars off", "sky off", "fog off"));
}

TEST_F(GameSceneGraphTest, DoesNotWalkOnIntoTheNextLevelWhenAnObjectEndsThisOne)
{
    const auto nextGraph = make<GameSceneGraph>();
    const auto newcomer = objectSetup({{"behaviors", Array{diarist("b")}}});
    // Ends the graph in the middle of its own update and fills another one right away, which may
    // take over list nodes that were just given up. The interrupted walk must stop instead of
    // following them into the new list.
    create("a")->getBehaviorByType<Diarist>()->onUpdate = [&] {
        graph->dispose();
        nextGraph->createObject(*newcomer, {}, "y");
        nextGraph->createObject(*newcomer, {}, "z");
    };
    takeDiary();
    graph->update(STEP);

    // Neither newcomer is updated, since nobody has updated their graph.
    EXPECT_THAT(takeDiary(), ElementsAre("a.b update", "a.b off", "y.b on", "z.b on"));
}

TEST_F(GameSceneGraphTest, UpdatesWhatIsLeftOnceWhateverAnUpdateRemovesAtOnceOrAfterTheWalk)
{
    using Objects = std::map<std::string, Ref<GameObject>, std::less<>>;
    // Returns a callback that holds its own copies of the ids and the flag, because the parameters
    // are gone when it runs. The graph is looked up at the call, so the callback works on the one
    // made for the current case.
    const auto removing = [&](const std::vector<std::string>& ids, bool immediately) {
        return [&, ids, immediately](Objects& objects) {
            for (const std::string& id : ids)
                graph->removeObject(*objects[id], immediately);
        };
    };
    const struct {
        std::function<void(Objects&)> updateOfB;
        Diary diary;
    } cases[] = {
        {removing({"a"}, true), {"a.b update", "b.b update", "a.b off", "c.b update", "sky update"}},
        {removing({"b"}, true), {"a.b update", "b.b update", "b.b off", "c.b update", "sky update"}},
        {removing({"c"}, true), {"a.b update", "b.b update", "c.b off", "sky update"}},
        {removing({"b", "a", "c"}, true), {"a.b update", "b.b update", "b.b off", "a.b off", "c.b off", "sky update"}},
        {[&](Objects& objects) {
             graph->removeObject(*objects["b"], true);
             // It takes the node that b has just left, at the front of the list.
             create("d", 0);
         },
         {"a.b update", "b.b update", "b.b off", "d.b on", "c.b update", "sky update"}},
        {removing({"a"}, false), {"a.b update", "b.b update", "c.b update", "a.b off", "sky update"}},
        {removing({"b"}, false), {"a.b update", "b.b update", "c.b update", "b.b off", "sky update"}},
        {removing({"c"}, false), {"a.b update", "b.b update", "c.b update", "c.b off", "sky update"}}};

    for (const auto& testCase : cases) {
        graph = make<GameSceneGraph>();
        graph->createBackground(*backgroundSetup(classOf<Layer>(), "sky"));
        Objects objects;
        for (const std::string id : {"a", "b", "c"}) {
            objects[id] = create(id);
            // An object may come back from the pool with the behaviour of the case before, whose
            // callback refers to that case's local objects.
            objects[id]->getBehaviorByType<Diarist>()->onUpdate = nullptr;
        }
        objects["b"]->getBehaviorByType<Diarist>()->onUpdate = [&] { testCase.updateOfB(objects); };
        takeDiary();

        graph->update(STEP);
        EXPECT_THAT(takeDiary(), testing::ElementsAreArray(testCase.diary));
        graph->dispose();
    }
}

TEST_F(GameSceneGraphTest, ErasesWhereThingsWereAndAreOrEverythingAfterAnInvalidationOrASort)
{
    graph->createBackground(*backgroundSetup(classOf<ColorBackground>(), Record{{"color", WHITE}}));
    const auto object = create("a");
    const auto paintedInFrameAt = [&](Point position) {
        // The object has no graphics, so its bounds are just this point, and the numbers below
        // follow from where it was and is.
        object->setPosition(position);
        // A fresh target for each frame, so that the white pixels counted are those which this
        // frame painted.
        BitmapData target(30, 30);
        // Has to precede the drawing, which is limited to the area found here.
        graph->updateDrawBounds({});
        graph->draw(target, {}, {});
        return std::ranges::count(target.pixels(), WHITE);
    };

    // The first frame paints the full 30 by 30 pixels, as there is no earlier one to build on.
    EXPECT_EQ(paintedInFrameAt({10.5, 10}), 900);
    // The old and the new place span 10.5 to 20 and 10 to 10.2. Widened to whole pixels, that is
    // 10 by 1.
    EXPECT_EQ(paintedInFrameAt({20, 10.2}), 10);
    EXPECT_EQ(graph->getDrawBounds(), Rectangle::fromEdges(10, 10, 20, 11));
    graph->invalidateGraphicBounds();
    EXPECT_EQ(paintedInFrameAt({5, 5}), 900);
    // From (5, 5) to (7, 7) makes 2 by 2 pixels, so the invalidation held for one frame.
    EXPECT_EQ(paintedInFrameAt({7, 7}), 4);

    create("A");
    graph->sortSceneObjects(&compareIDs);
    // The position has not changed, but sorting can alter what covers what, so the whole area is
    // painted again.
    EXPECT_EQ(paintedInFrameAt({7, 7}), 900);

    graph->clear();
    EXPECT_TRUE(graph->backgrounds().empty());
    EXPECT_EQ(graph->getDrawBounds(), std::nullopt);
}

} // namespace
