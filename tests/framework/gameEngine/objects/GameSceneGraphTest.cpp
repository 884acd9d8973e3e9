#include "../SceneAids.h"
#include "framework/gameEngine/backgrounds/ColorBackground.h"
#include "framework/gameEngine/cameras/StaticCamera.h"
#include "framework/gameEngine/effects/Effect.h"
#include "framework/gameEngine/events/SceneGraphObjectEvent.h"
#include "framework/gameEngine/graphics/ShapeGraphic.h"
#include "framework/gameEngine/levels/BackgroundSetup.h"
#include "support/EventRecorder.h"
#include "support/TestHost.h"

using namespace sceneAids;
using testing::ElementsAre;

namespace {

class GameSceneGraphTest : public testing::Test {
protected:
    Ref<GameObject> create(const std::string& id, int depth = -1) { return graph->createObject(*kind, {}, id, depth); }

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
    graph->createObject(*objectSetup({{"id", "behind"}, {"depth", -1}}), {}, "y");
    EXPECT_EQ(order(), "yzdbca");

    graph->sortSceneObjects([](const ISceneGraphObject& a, const ISceneGraphObject& b) { return a.id.compare(b.id); });
    EXPECT_EQ(order(), "yzbcda");

    for (auto objects = graph->objects(); objects.hasNext();)
        graph->removeObject(*objects.next(), true);
    EXPECT_EQ(order(), "");
    EXPECT_TRUE(graph->effects().hasNext());
}

TEST_F(GameSceneGraphTest, FindsGameObjectsButNeverEffects)
{
    const auto unnamed = create("");
    const auto named = create("a");
    graph->createEffect(*spark)->id = "a";

    EXPECT_EQ(graph->getObject("a"), named.get());
    EXPECT_EQ(graph->getObject(""), nullptr);
    EXPECT_THAT(graph->getObjectsByType("kind"), ElementsAre(unnamed.get(), named.get()));
    EXPECT_EQ(graph->getFirstObjectByType("spark"), nullptr);
    EXPECT_EQ(graph->getFirstObjectByTag(3), unnamed.get());
    EXPECT_THAT(graph->getObjectsByTag(0x80000002), ElementsAre());
}

TEST_F(GameSceneGraphTest, RemovesAfterTheWalkLastRequestFirstAndUpdatesOnlyNewcomersAhead)
{
    const auto a = create("a");
    const auto b = create("b");
    a->getBehaviorByType<Diarist>()->onUpdate = [&] {
        graph->removeObject(*a);
        graph->removeObject(*b);
        graph->removeObject(*a);
        create("behind", 0);
        create("ahead", 5);
    };
    takeDiary();

    graph->update(STEP);
    EXPECT_THAT(takeDiary(), ElementsAre("a.b update", "behind.b on", "ahead.b on", "b.b update", "ahead.b update",
                                         "b.b off", "a.b off"));
    EXPECT_EQ(errorMessageOf([&] { graph->removeSceneObject(*a); }), "Object not part of scene graph");
}

TEST_F(GameSceneGraphTest, AnnouncesAnObjectWhileItIsRunningInTheGraph)
{
    using E = SceneGraphObjectEvent;
    const auto object = create("a");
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
    EXPECT_THAT(takeDiary(), ElementsAre("a.b on", "objectAdded", "addedToSceneGraph", "removedFromSceneGraph",
                                         "objectRemoved", "a.b off"));
    EXPECT_EQ(object->sceneGraph, nullptr);
}

TEST_F(GameSceneGraphTest, LetsAGivenBehaviourEntryReplaceTheDefinitionsWhole)
{
    kind = objectSetup({{"behaviors", Array{diarist("given", false), diarist("other", false)}}});
    const Record state{{"behaviors", Record{{"given", Record{{"speed", 3}}}}}};

    const auto object = graph->createObject(*kind, state);
    EXPECT_THAT(takeDiary(), ElementsAre(".given on"));
    EXPECT_EQ(object->getBehaviorByType<Diarist>()->activatedWith["speed"], Value(3));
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
    const std::string newborn = Value(used->getState()).toString();
    auto& graphic = dynamic_cast<ShapeGraphic&>(*used->getGraphicByID("g"));
    graphic.graphics().beginFill(WHITE);
    graphic.graphics().drawRect({0, 0, 8, 8});
    graph->draw(*make<BitmapData>(8, 8), {}, {});
    graphic.setRotation(1);
    used->restoreState(Record{{"position", point(1, 2)}, {"scale", point(3, 4)}, {"rotation", 5}, {"visible", false}});
    used->colorTransform = ColorTransform::tint(0xFF0000);
    ASSERT_TRUE(used->getBehavior("off")->active());
    graph->dispose();

    graph = make<GameSceneGraph>();
    ASSERT_EQ(create(""), used);
    EXPECT_EQ(Value(used->getState()).toString(), newborn);
    EXPECT_EQ(used->id, "");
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
    EXPECT_EQ(state["position"]["y"], Value(4));

    graph->removeObject(*droppedObject);
    graph->update(STEP);
    EXPECT_FALSE(graph->effects().hasNext());
    EXPECT_NE(graph->createObject(*objectSetup({})), droppedObject);
    EXPECT_NE(graph->createEffect(*nameless), dropped);
    EXPECT_EQ(graph->createEffect(*spark), pooled);
    EXPECT_EQ(pooled->transform(), Matrix{});
    EXPECT_EQ(pooled->depth, 1);
}

TEST_F(GameSceneGraphTest, ErasesWhereThingsWereAndAreOrEverythingAfterAnInvalidation)
{
    graph->createBackground(*SerializationUtility::deserialize<BackgroundSetup>(
        Record{{"type", classOf<ColorBackground>()}, {"configuration", Record{{"color", WHITE}}}}));
    const auto object = create("a");
    const auto paintedInFrameAt = [&](Point position) {
        object->setPosition(position);
        BitmapData target(30, 30);
        graph->updateDrawBounds({});
        graph->draw(target, {}, {});
        return std::ranges::count(target.pixels(), WHITE);
    };

    EXPECT_EQ(paintedInFrameAt({10.5, 10}), 900);
    EXPECT_EQ(paintedInFrameAt({20, 10.2}), 10);
    EXPECT_EQ(graph->getDrawBounds(), Rectangle::fromEdges(10, 10, 20, 11));
    graph->invalidateGraphicBounds();
    EXPECT_EQ(paintedInFrameAt({5, 5}), 900);
    EXPECT_EQ(paintedInFrameAt({7, 7}), 4);

    graph->clear();
    EXPECT_TRUE(graph->backgrounds().empty());
    EXPECT_EQ(graph->getDrawBounds(), std::nullopt);
}

TEST(StaticCamera, ShowsTheDesignSizeUnlessItIsConfigured)
{
    const TestHost host({.width = 1080, .height = 2400});
    StaticCamera camera;
    camera.configure({});
    camera.initialize();
    EXPECT_EQ(camera.viewPort, (Rectangle{0, 0, 480, 800}));

    camera.configure(Record{{"viewPort", Record{{"x", 5}, {"width", 320}, {"height", 480}}}});
    camera.initialize();
    EXPECT_EQ(camera.viewPort, (Rectangle{5, 0, 320, 480}));
}

} // namespace
