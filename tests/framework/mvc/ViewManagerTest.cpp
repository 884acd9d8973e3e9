/*
 * Loads scenes through the view manager and checks the order in which scenes and controllers are
 * configured, initialised and ended. The noting scene and controller append each call to one
 * shared list, and the view data tells a controller to add, remove or load something in the middle
 * of such a call. The fixture starts on the scene main and then empties the list, so a test sees
 * only the steps it causes itself. The last test works without the manager, on a single view and
 * its controller.
 */
#include "framework/mvc/ViewManager.h"
#include "framework/mvc/Controller.h"
#include "framework/mvc/SceneModel.h"
#include "framework/mvc/View.h"
#include "platform/events/PointerEvent.h"
#include "support/Testing.h"
#include "support/framework/Services.h"

#include <gmock/gmock.h>

using namespace framework;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shared by the scenes, the controllers and the tests, since the manager creates the first two and
// the tests have no chance to hand them a recorder.
std::vector<std::string> steps;
Value carriedData;
Value lastSceneData;

struct NotedScene : Scene, virtual IConfigurable {
    using Scene::Scene;

    void configure(const Value& /*data*/) override { steps.push_back("configure scene " + id); }

    void initialize(const Value& data) override
    {
        steps.push_back("initialize scene " + id);
        lastSceneData = data;
    }

    // What a scene returns here is carried over into the data of the next scene.
    Value deinitialize() override
    {
        steps.push_back("deinitialize scene " + id);
        Scene::deinitialize();
        return carriedData;
    }
};

// Drawn 100 by 100, so that a click at 10, 10 hits it.
struct PanelView : View {
    PanelView()
    {
        graphics().beginFill(0xFFFFFF);
        graphics().drawRect({0, 0, 100, 100});
    }
};

/// Its view data may name a view that it "adds" and a scene that it "loads" at its start, and a view that it "removes"
/// at its end. A click or a frame restarts the scene, if "restarts" says so.
struct NotedController : Controller {
    void configure(const Value& data) override
    {
        Controller::configure(data);
        // Kept because initialize receives the data of the scene, not that of the view.
        viewData = data;
        note("configure");
    }

    void initialize(const Value& data) override
    {
        note("initialize");
        if (viewData["restarts"] == "click")
            view->addEventListener(PointerEvent::CLICK, this, &NotedController::restart);
        // Reads the scene's data, unlike the click case above. A scene loaded again without data
        // therefore gets no frame listener, and the restart happens once instead of on every
        // frame.
        if (data["restarts"] == "frame")
            view->addEventListener(Event::ENTER_FRAME, this, &NotedController::restart);
        if (viewData["adds"].isText())
            ViewManager::addView(viewData["adds"].asText());
        if (viewData["loads"].isText())
            ViewManager::loadScene(viewData["loads"].asText());
    }

    void deinitialize() override
    {
        note("deinitialize");
        // Runs in every controller, also in those that never added this listener.
        view->removeEventListener(Event::ENTER_FRAME, this, &NotedController::restart);
        if (viewData["removes"].isText())
            ViewManager::removeViewByID(viewData["removes"].asText());
    }

    void restart()
    {
        // Ends the scene this controller belongs to while its own handler is still running, so the
        // object has to survive until the handler returns.
        ViewManager::loadScene(ViewManager::currentScene()->id);
        note("outlived");
    }

    // The suffix appears once the view has left the stage. Its absence from the configure and
    // deinitialize steps shows that a view is on the stage during both.
    void note(const std::string& step) const { steps.push_back(step + ' ' + id + (view->stage() ? "" : " off stage")); }

    Value viewData;
};

Record sceneOf(const Array& views)
{
    return {{"type", classOf<NotedScene>()}, {"views", views}};
}

// Takes the data by value, because it adds the two types to its own copy.
Record viewWith(Record data)
{
    data.set("type", classOf<PanelView>());
    data.set("controllerType", classOf<NotedController>());
    return data;
}

class ViewManagerTest : public testing::Test {
protected:
    ViewManagerTest()
    {
        // The scene detour leaves for main while its first view starts. Plain uses neither the
        // noting scene nor a noting controller, so it adds no steps of its own. Empty exists but
        // lists no views.
        const Record scenes{{"main", sceneOf({"menu"})},
                            {"play", sceneOf({"board", "hud"})},
                            {"detour", sceneOf({"forward", "board"})},
                            {"plain", Record{{"type", "text"}, {"views", Array{"bare"}}}},
                            {"empty", sceneOf({})}};
        // Hud and hint each remove the other when they end, which tests the teardown against
        // ending a controller twice.
        const Record views{{"menu", viewWith({{"restarts", "click"}})},
                           {"board", viewWith({{"x", 5}})},
                           {"hud", viewWith({{"adds", "hint"}, {"removes", "hint"}})},
                           {"hint", viewWith({{"removes", "hud"}})},
                           {"forward", viewWith({{"loads", "main"}})},
                           {"bare", Record{{"type", classOf<Sprite>()}}},
                           {"untyped", Record{}}};
        startServices(host, {{"models", Array{Record{{"type", classOf<SceneModel>()},
                                                     {"defaultSceneID", "main"},
                                                     {"scenes", scenes},
                                                     {"views", views}}}}});
        // This already loads the default scene main, whose steps are then dropped.
        container = &startScenes(host);
        steps.clear();
    }

    TestHost host;
    Container* container;
};

} // namespace

TEST_F(ViewManagerTest, TearsTheOldSceneDownAndThenBuildsTheNewInOrder)
{
    ViewManager::loadScene("play");

    // Both listed views are configured before either is initialised. The hint is added by hud's
    // initialize, so it goes through both stages at once, and the scene itself is initialised
    // last.
    EXPECT_THAT(steps, ElementsAre("deinitialize scene main", "deinitialize menu", "configure scene play",
                                   "configure board", "configure hud", "initialize board", "initialize hud",
                                   "configure hint", "initialize hint", "initialize scene play"));
    EXPECT_EQ(container->childCount(), 1);
    // Board and hud come from the scene entry, the third child is the added hint.
    EXPECT_EQ(ViewManager::currentScene()->childCount(), 3);
    EXPECT_EQ(ViewManager::getViewByType<PanelView>()->position(), (Point{5, 0}));
    EXPECT_EQ(ViewManager::getController("menu"), nullptr);
}

TEST_F(ViewManagerTest, HandsOnTheCarriedAndTheGivenDataWithThePreviousScene)
{
    EXPECT_EQ(lastSceneData.toString(), "{previousScene: null}");

    const Value first = refTo(*ViewManager::currentScene());
    const Value given = Record{{"level", 1}};
    ViewManager::loadScene("main", given);
    EXPECT_EQ(lastSceneData, given);
    // The previous scene is written into the very record that was passed in, so the caller sees it
    // as well.
    EXPECT_EQ(given["previousScene"], first);

    carriedData = Record{{"level", 1}, {"score", 7}};
    // Both records have a level: the given 2 wins over the carried 1, while score 7 is only
    // carried and passes through.
    ViewManager::loadScene("main", Record{{"level", 2}});
    EXPECT_EQ(lastSceneData["level"], 2);
    EXPECT_EQ(lastSceneData["score"], 7);
}

TEST_F(ViewManagerTest, ReplacesASceneFromInsideItsOwnHandlersAndThenFreesIt)
{
    // Only this load asks for restarts by frame. The frame trigger then loads main without data,
    // which leaves the click listener for the second trigger.
    ViewManager::loadScene("main", Record{{"restarts", "frame"}});
    const std::function<void()> triggers[] = {[&] { host.runFrames(); }, [&] { host.click({10, 10}); }};

    for (const auto& trigger : triggers) {
        // Weak references, so that the test does not keep alive what it expects to be freed.
        const WeakRef scene(ViewManager::currentScene());
        const WeakRef controller(ViewManager::getController("menu"));
        steps.clear();
        trigger();
        // The noted data holds the previous scene, which is the one that should go, so it must be
        // dropped before the weak references are checked.
        lastSceneData = {};

        // The old controller's last note comes after the whole new scene is up, which proves that
        // the load ran inside its handler.
        EXPECT_THAT(steps, ElementsAre("deinitialize scene main", "deinitialize menu", "configure scene main",
                                       "configure menu", "initialize menu", "initialize scene main",
                                       "outlived menu off stage"));
        EXPECT_FALSE(scene);
        EXPECT_FALSE(controller);
    }
}

TEST_F(ViewManagerTest, StartsNothingMoreOfASceneThatAControllerHasLeft)
{
    // The view forward loads main from its own initialize, so neither the board behind it nor the
    // scene detour itself may be initialised afterwards.
    ViewManager::loadScene("detour");

    EXPECT_EQ(ViewManager::currentScene()->id, "main");
    EXPECT_THAT(steps, testing::Not(testing::Contains(testing::StartsWith("initialize board"))));
    EXPECT_THAT(steps, testing::Contains(testing::StartsWith("initialize scene")).Times(1));
}

TEST_F(ViewManagerTest, EndsEachControllerOnceThoughTheyRemoveOneAnotherDuringTheTeardown)
{
    ViewManager::loadScene("play");
    steps.clear();

    ViewManager::loadScene("plain");

    // Hud removes hint while it ends, and hint in turn asks to remove hud, yet each of them is
    // listed once.
    EXPECT_THAT(steps,
                ElementsAre("deinitialize scene play", "deinitialize board", "deinitialize hud", "deinitialize hint"));
}

TEST_F(ViewManagerTest, AddsAndRemovesSingleViews)
{
    auto& menu = dynamic_cast<Container&>(*ViewManager::getView("menu"));
    // Given a parent, the view goes into the menu instead of the scene.
    const DisplayObject& hint = ViewManager::addView("hint", {}, &menu);
    ViewManager::addView("board");
    EXPECT_EQ(hint.parent(), &menu);
    EXPECT_EQ(ViewManager::getViewController(hint)->id, "hint");

    steps.clear();
    // Neither the root, which is no view, nor hud, which is not loaded, causes a step or an error.
    ViewManager::removeView(host.root());
    ViewManager::removeViewByID("hud");
    ViewManager::removeView(hint);
    ViewManager::removeViewByID("board");

    EXPECT_THAT(steps, ElementsAre("deinitialize hint", "deinitialize board"));
    EXPECT_EQ(menu.childCount(), 0);
    // Only the menu is left, as hint and board are both taken off the scene's list.
    EXPECT_EQ(ViewManager::currentScene()->views.size(), 1U);
    EXPECT_EQ(ViewManager::getView("hint"), nullptr);
}

TEST_F(ViewManagerTest, NamesWhatIsMissingAndRecoversWithTheNextLoad)
{
    EXPECT_EQ(errorMessageOf([] { ViewManager::addView("other"); }), "View data not found: other");
    EXPECT_EQ(errorMessageOf([] { ViewManager::addView("untyped"); }), "View type not set: untyped");
    EXPECT_THAT(steps, IsEmpty());

    EXPECT_EQ(errorMessageOf([] { ViewManager::loadScene("empty"); }), "No views found for scene: empty");
    // The missing views are noticed only after the old scene has ended and the new one has been
    // configured.
    EXPECT_EQ(steps.back(), "configure scene empty");

    EXPECT_FALSE(ViewManager::sceneExists("other"));
    EXPECT_EQ(errorMessageOf([] { ViewManager::loadScene("other"); }), "Scene data not found: other");
    // A failed load leaves no scene at all, not the old one, and the next load has to cope with
    // that.
    EXPECT_EQ(ViewManager::currentScene(), nullptr);
    EXPECT_EQ(container->childCount(), 0);

    ViewManager::loadScene("plain");
    EXPECT_NE(ViewManager::getView("bare"), nullptr);
}

TEST(View, PlaysItsIntroOnceAndGivesUpTheFocusAtItsEnd)
{
    TestHost host;
    auto& view = host.root().place("view", make<View>([](Clip& clip) {
                                       clip.place("button", make<Sprite>());
                                       for (const char* label : {"one", "two", "three"})
                                           clip.addFrame(label);
                                   }));
    const auto controller = make<Controller>();
    controller->view = refTo(view);

    controller->initialize();
    // Seven frames are more than two passes through the three, so resting on frame 3 shows that
    // the clip stopped rather than looped.
    host.runFrames(7);
    EXPECT_EQ(view.currentFrame(), 3);

    // Focus outside the view is left alone; only focus on something inside it, like the button
    // below, is cleared.
    host.stage().setFocus(&host.root());
    controller->deinitialize();
    EXPECT_EQ(host.stage().focus(), &host.root());
    host.stage().setFocus(&view.child<Sprite>("button"));
    controller->deinitialize();
    EXPECT_EQ(host.stage().focus(), nullptr);
}
