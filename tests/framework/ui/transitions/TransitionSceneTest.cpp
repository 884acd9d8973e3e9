/*
 * Plays scene changes and view fades frame by frame and compares what is visible, and what is
 * still alive, with what the configuration asks for. The fixture registers two scenes that share
 * one data record; a test edits that record and then calls loadScene, which makes the new scene
 * read it. Strings from shown() describe the scenes on screen, while weak references reveal scenes
 * and views that something still holds. Frames advance only through the host, so each check sees
 * an exact moment.
 */
#include "framework/ui/transitions/TransitionScene.h"

#include "framework/mvc/SceneModel.h"
#include "framework/mvc/View.h"
#include "framework/mvc/ViewManager.h"
#include "framework/ui/transitions/AlphaFadeTransition.h"
#include "platform/events/PointerEvent.h"
#include "support/Box.h"
#include "support/EventRecorder.h"
#include "support/TestHost.h"
#include "support/Testing.h"
#include "support/framework/Services.h"

using namespace framework;
using enum TransitionSceneStatus;

namespace {

/// Keeps its load data, as a careless screen might.
class Page : public View {
public:
    // Fills the whole 480 by 800 stage, so a page on top covers whatever lies under it.
    Page() : View([](Clip& clip) { clip.addChild(box(480, 800)); }) {}

    // Whatever the data refers to lives as long as the page, so a scene left inside it would show
    // up in the tests that watch for old scenes.
    void initialize(const Value& data) override { _data = data; }

private:
    Value _data;
};

/// At four frames a second, every step is exact.
Record fade(int frames)
{
    // A frame lasts 0.25 seconds, so fade(2) takes 0.5 seconds and passes through alpha 0.5 on its
    // way.
    return {{"type", classOf<AlphaFadeTransition>()}, {"duration", frames / 4.0}};
}

// A null in or out means that no transition is configured for that side, which differs from an
// empty array.
Record change(const Value& in, const Value& out, bool simultaneous)
{
    return {{"inTransitions", in}, {"outTransitions", out}, {"simultaneous", simultaneous}};
}

class TransitionScenes : public testing::Test {
protected:
    TransitionScenes()
    {
        const Record page{{"type", classOf<Page>()}};
        const Record model{{"type", classOf<SceneModel>()},
                           {"defaultSceneID", "first"},
                           {"scenes", Record{{"first", sceneData}, {"second", sceneData}}},
                           {"views", Record{{"page", page}, {"dialog", page}, {"note", page}}}};
        startServices(host, {{"models", Array{model}}});
        container = &startScenes(host);
    }

    // Look the scene up again after every loadScene, since that replaces the current one. The
    // reference cast throws if the scene is of another class.
    static TransitionScene& scene() { return dynamic_cast<TransitionScene&>(*ViewManager::currentScene()); }

    /// As in "second:0.5 first:1": the visible scenes from the bottom up, with their alphas.
    std::string shown() const
    {
        std::string text;
        // Children come in drawing order, so the last scene named lies on top. Hidden ones are
        // skipped, which is how a scene waiting for its turn stays out of the text.
        for (const Ref<DisplayObject>& child : container->children()) {
            if (child->visible())
                text += (text.empty() ? "" : " ") + refAs<Scene>(child)->id + ":" + Value(child->alpha()).toString();
        }
        return text;
    }

    TestHost host{{.descriptor = {.designWidth = 480, .designHeight = 800, .frameRate = 4}}};
    Container* container = nullptr;
    // Both scene entries hold this one record, so a value set by a test counts for "first" and
    // "second" alike from the next load. The dialog gives a bare record and the note an array, as
    // both forms are accepted. The page's empty array lets it leave without a fade.
    Record sceneData{{"type", classOf<TransitionScene>()},
                     {"views", Array{"page"}},
                     {"viewInTransitions", Record{{"dialog", fade(4)}, {"note", Array{fade(1)}}}},
                     {"viewOutTransitions", Record{{"dialog", fade(2)}, {"note", fade(2)}, {"page", Array()}}}};
};

TEST_F(TransitionScenes, PlayTheChangeThatIsConfiguredForThePreviousScene)
{
    EXPECT_EQ(scene().status(), NONE);
    const Array fades{fade(2)};
    // Each list starts with the picture right after loadScene. In a simultaneous change the new
    // scene lies under the old one and both move together. Otherwise the new scene stays hidden
    // until the old one is gone: two frames of "first" fading, then "second" rising from 0. The
    // fifth case sets a change of its own for "first", which replaces the default as a whole, so
    // the default fade out is not played.
    const struct {
        Value defaultChange;
        Value ownChange;
        std::vector<std::string> frames;
        TransitionSceneStatus statusAtStart;
        TransitionSceneStatus statusAtEnd;
    } cases[] = {
        {{}, {}, {"second:1"}, INITIALIZING, INITIALIZING},
        {change({}, fades, true), {}, {"second:1 first:1", "second:1 first:0.5", "second:1"}, TRANSITIONING_OUT, NONE},
        {change(fades, fades, true),
         {},
         {"second:0 first:1", "second:0.5 first:0.5", "second:1"},
         TRANSITIONING_IN,
         NONE},
        {change(fades, fades, false),
         {},
         {"first:1", "first:0.5", "second:0", "second:0.5", "second:1"},
         TRANSITIONING_OUT,
         NONE},
        {change({}, fades, true), change(fade(1), {}, false), {"second:0", "second:1"}, TRANSITIONING_IN, NONE},
        {change(Array(), {}, false), {}, {"second:1"}, TRANSITIONING_IN, TRANSITIONING_IN},
    };
    for (const auto& [defaultChange, ownChange, frames, statusAtStart, statusAtEnd] : cases) {
        SCOPED_TRACE(testing::PrintToString(frames));
        ViewManager::loadScene("first");
        // Getting back to "first" plays the default change left by the previous case. The longest
        // takes two frames out and two in, so five frames are enough to finish it.
        host.runFrames(5);
        sceneData.set("defaultSceneTransitions", defaultChange);
        // The key is the ID of the scene being left, not of the one being loaded. An empty record
        // leaves the decision to the default change.
        sceneData.set("sceneTransitions", ownChange.isNull() ? Record() : Record{{"first", ownChange}});

        ViewManager::loadScene("second");
        EXPECT_EQ(scene().status(), statusAtStart);
        // The picture is compared before the frame runs, so the first entry is checked before any
        // time has passed.
        for (const std::string& frame : frames) {
            EXPECT_EQ(shown(), frame);
            host.runFrames();
        }
        EXPECT_EQ(scene().status(), statusAtEnd);
        // A finished scene must not go on listening for frames.
        EXPECT_FALSE(scene().hasEventListener(Event::ENTER_FRAME));
    }
}

TEST_F(TransitionScenes, TakeThePointerThroughThePreviousSceneAndAnnounceTheEnd)
{
    sceneData.set("defaultSceneTransitions", change(fade(1), fade(2), true));
    ViewManager::loadScene("second");
    EventRecorder clicks(scene(), PointerEvent::CLICK);
    EventRecorder completions(scene(), Event::COMPLETE);

    // One frame ends the fade in, but the old scene needs two and still covers the new one at half
    // alpha. The click has to pass through it, and the change is not complete before the longer
    // fade ends.
    host.runFrames();
    host.tap({100, 100});
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(completions.count(), 0);
    host.runFrames(3);
    EXPECT_EQ(completions.count(), 1);
}

TEST_F(TransitionScenes, LeaveNoOldSceneBehindWhereverAChangeIsInterrupted)
{
    const Record loadData;
    for (const bool simultaneous : {true, false}) {
        sceneData.set("defaultSceneTransitions", change(fade(2), fade(3), simultaneous));
        // The change takes three frames if simultaneous and five if not. Counting from 0 to 6
        // therefore interrupts it before its first step, at each step and after its end.
        for (int frames = 0; frames <= 6; ++frames) {
            SCOPED_TRACE(frames);
            const WeakRef<Scene> oldest = &scene();
            ViewManager::loadScene("second", loadData);
            const WeakRef<Scene> interrupted = &scene();
            host.runFrames(frames);

            ViewManager::loadScene("first", loadData);
            // Loading a third scene drops the oldest at once, even in the middle of its fade. The
            // interrupted scene may live on until its own fade out is over, hence the five frames
            // before the next check.
            EXPECT_FALSE(oldest);
            host.runFrames(5);
            EXPECT_FALSE(interrupted);
            EXPECT_EQ(container->childCount(), 1);
            EXPECT_EQ(shown(), "first:1");
        }
    }
}

TEST_F(TransitionScenes, FadeAViewOutFromOpaqueEvenWhileItFadesIn)
{
    // A strong reference keeps the dialog readable after the scene has let go of it.
    const Ref<DisplayObject> dialog = refTo(ViewManager::addView("dialog"));
    EXPECT_EQ(scene().status(), TRANSITIONING_VIEW_IN);
    host.runFrames(3);
    EXPECT_EQ(dialog->alpha(), 0.75);

    // The fade in stands at 0.75, yet the fade out starts from 1: two frames then lead over 0.5 to
    // removal, and the status returns to NONE.
    ViewManager::removeView(*dialog);
    EXPECT_EQ(dialog->alpha(), 1);
    host.runFrames();
    EXPECT_EQ(dialog->alpha(), 0.5);
    EXPECT_TRUE(dialog->stage());
    host.runFrames();
    EXPECT_FALSE(dialog->stage());
    EXPECT_EQ(scene().status(), NONE);
}

TEST_F(TransitionScenes, FreeEveryRemovedViewWhateverStartsDuringItsFade)
{
    // Weak references, so that a removed view still held by a transition is noticed.
    const WeakRef<DisplayObject> dialog = &ViewManager::addView("dialog");
    const WeakRef<DisplayObject> note = &ViewManager::addView("note");
    ViewManager::removeViewByID("dialog");
    ViewManager::removeViewByID("note");
    ViewManager::removeViewByID("page");
    // The page has gone at once; the dialog and the note remain as children while they fade.
    // Adding another note starts a new transition in the middle of those two.
    EXPECT_EQ(scene().childCount(), 2);
    ViewManager::addView("note");

    host.runFrames(4);
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(note);
    // Only the new note is left, since removed views no longer count.
    EXPECT_EQ(scene().views.size(), 1U);
}

TEST_F(TransitionScenes, LeaveAFadingViewAsItStandsWhenTheyAreReplaced)
{
    sceneData.set("defaultSceneTransitions", change({}, fade(2), true));
    const WeakRef<DisplayObject> note = &ViewManager::addView("note");
    ViewManager::removeViewByID("note");
    host.runFrames();

    // The note has run half of its two frames. Replacing its scene stops that fade, so the note
    // stays at 0.5 while the scene around it fades out, and is freed with it two frames later.
    ViewManager::loadScene("second");
    host.runFrames();
    ASSERT_TRUE(note && note->stage());
    EXPECT_EQ(note->alpha(), 0.5);
    host.runFrames();
    EXPECT_FALSE(note);
}

TEST_F(TransitionScenes, CanBeReplacedByWhoeverHearsAFadedViewLeave)
{
    sceneData.set("defaultSceneTransitions", change(fade(4), fade(4), false));
    ViewManager::loadScene("second");
    const WeakRef<Scene> replaced = &scene();
    // The listener replaces the scene from within the removal of the note, so the old scene must
    // cope with being replaced while it is still finishing that fade.
    EventRecorder leaving(ViewManager::addView("note"), Event::REMOVED,
                          [](Event&) { ViewManager::loadScene("first"); });
    ViewManager::removeViewByID("note");

    // Two frames fade the note, then up to four lead the old scene out and four bring "first" in,
    // which makes ten.
    host.runFrames(10);
    EXPECT_EQ(leaving.count(), 1);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(shown(), "first:1");
}

} // namespace
