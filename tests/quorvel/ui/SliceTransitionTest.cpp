/*
 * Checks a scene transition that cuts the old scene in two and slides the halves apart over the
 * new one. The fixture starts a "page" scene and a "blank" one, both of which leave by the
 * transition described in record. Tests load a scene, queue random draws to fix the cut, and run
 * frames. While the halves slide, the container holds the new scene at index 0 and the halves at 1
 * and 2; after 43 frames only the new scene is left.
 */
#include "quorvel/ui/SliceTransition.h"

#include "framework/media/SoundManager.h"
#include "framework/mvc/SceneModel.h"
#include "framework/mvc/View.h"
#include "framework/mvc/ViewManager.h"
#include "framework/resources/ClassResourceProvider.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/transitions/TransitionScene.h"
#include "platform/audio/Sound.h"
#include "support/AllocationCounter.h"
#include "support/Box.h"
#include "support/TestHost.h"
#include "support/Testing.h"
#include "support/framework/Services.h"

using namespace quorvel;

namespace slicing {

// All samples are zero, so it plays silently. The namespace is part of the name by which the sound
// is looked up, "slicing.Swish".
class Swish : public Sound {
public:
    Swish() : Sound(std::vector<float>(SAMPLE_RATE)) {}
};

} // namespace slicing

namespace {

constexpr std::uint32_t PAGE = 0xCC0000;
constexpr std::uint32_t BACKGROUND = 0x000080;
constexpr std::uint32_t STAGE = 0x333333;

/// Draws on the top half of the stage only.
class Page : public View {
public:
    Page() : View([](Clip& clip) { clip.addChild(box(480, 400, PAGE)); }) {}
};

// The configuration built here shares record with the tests, so they can still change the
// transition's settings after the services have started, as long as they do it before loading a
// scene.
class SliceTransitions : public testing::Test {
protected:
    SliceTransitions()
    {
        const auto scene = [&](const char* viewID) {
            return Record{
                {"type", classOf<TransitionScene>()},
                {"views", Array{viewID}},
                {"defaultSceneTransitions", Record{{"outTransitions", Array{record}}, {"simultaneous", true}}}};
        };
        const Record views{{"page", Record{{"type", classOf<Page>()}}}, {"blank", Record{{"type", classOf<View>()}}}};
        const Record model{{"type", classOf<SceneModel>()},
                           {"defaultSceneID", "page"},
                           {"scenes", Record{{"page", scene("page")}, {"blank", scene("blank")}}},
                           {"views", views}};
        const Record providers{{"sounds", Record{{"type", classOf<ClassResourceProvider>()}}}};
        startServices(host, {{"models", Array{model}}, {"resources", Record{{"providers", providers}}}});
        SoundManager::initialize();
        container = &startScenes(host);
    }

    // Valid only while the halves exist, from the first frame after loadScene until the transition
    // ends.
    Rectangle half(int index) const { return container->getChildAt(1 + index)->getBounds(host.stage()); }
    static bool sounding() { return SoundManager::soundIsPlaying(*ResourceManager::getSound("slicing.Swish")); }

    TestHost host;
    Container* container = nullptr;
    Record record{{"type", classOf<SliceTransition>()},
                  {"duration", 0.7},
                  {"maxSliceDistance", 100},
                  {"fade", false},
                  {"color", BACKGROUND},
                  {"sound", classOf<slicing::Swish>().name()}};
};

TEST_F(SliceTransitions, SlideTheHalvesApartOnWholePixelsAndOffTheStage)
{
    // The draws 0, 0.5 and 0.9 put an end of the cut 100, 50 and -62 pixels from the middle of its side.
    const struct {
        // The first draw chooses the direction: 0.6 gives a left and a right half, 0.5 an upper
        // and a lower one. In the first case the cut runs from x 240 + 100 = 340 at the top to 240
        // - 62 = 178 at the bottom, so the halves' bounds are 340 and 480 - 178 = 302 wide. After
        // one frame they have moved 12 pixels each way, or 17 in the second case.
        std::vector<double> draws;
        Rectangle first;
        Rectangle second;
    } cases[] = {
        {{0.6, 0, 0.9}, {-12, 0, 340, 800}, {178 + 12, 0, 302, 800}},
        {{0.5, 0.5, 0}, {0, -17, 480, 500}, {0, 450 + 17, 480, 350}},
    };
    for (const auto& [draws, first, second] : cases) {
        ViewManager::loadScene("blank");
        host.queueRandom(draws);
        host.runFrames();
        ASSERT_EQ(container->childCount(), 3);
        EXPECT_TRUE(isNear(half(0), first, 1));
        EXPECT_TRUE(isNear(half(1), second, 1));
        // The pointer reaches the new scene through them.
        for (const int index : {0, 1})
            EXPECT_NE(host.stage().pointerTargetAt(half(index).center()), container->getChildAt(1 + index));

        // Whole positions are required on every frame, not only at the end.
        for (int frame = 2; frame <= 30; ++frame) {
            host.runFrames();
            for (const Point corner : {half(0).topLeft(), half(1).topLeft()})
                EXPECT_EQ(corner, (Point{std::round(corner.x), std::round(corner.y)}));
        }
        // After 30 frames both halves are outside the window, well before the transition ends.
        for (const int index : {0, 1})
            EXPECT_TRUE(PixelRect::around(half(index)).intersected(host.window().area()).empty());
        host.runFrames(13);
        EXPECT_EQ(container->childCount(), 1);
    }
}

TEST_F(SliceTransitions, ShowTheOldSceneOnTheirColourWithTheNewOneInTheGap)
{
    ViewManager::loadScene("blank");
    EXPECT_FALSE(sounding());
    host.queueRandom({0.6, 0, 0.9});
    host.runFrames();
    EXPECT_TRUE(sounding());
    SoundManager::stopSoundEffects();

    // The cut runs from x 340 at the top to 178 at the bottom, so it crosses y 10 at about 338 and
    // y 790 at about 180. Each half has moved 12 pixels, so the cut itself lies in the gap and 15
    // pixels to either side lies on a half. The page leaves its lower part empty, where the halves
    // show the transition's colour.
    for (const auto& [y, cut, color] : {std::tuple{10, 338, PAGE}, std::tuple{790, 180, BACKGROUND}}) {
        EXPECT_EQ(host.colorAt(cut - 15, y), color);
        EXPECT_EQ(host.colorAt(cut, y), STAGE);
        EXPECT_EQ(host.colorAt(cut + 15, y), color);
    }

    // The first frames may still allocate while the halves are set up; the ten after them may not.
    host.runFrames(2);
    const AllocationCounter allocations;
    host.runFrames(10);
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_TRUE(host.windowEqualsFullRepaint());
    // The sound was stopped after the first frame, so this also shows that later frames don't
    // start it again.
    EXPECT_FALSE(sounding());
}

TEST_F(SliceTransitions, TakeTheirHalvesAlongWhereverTheyAreInterrupted)
{
    host.resize(48, 80);
    // The counts cover an interruption before the first frame, at each frame in between, and after
    // the transition has finished.
    for (int frames = 0; frames <= 44; ++frames) {
        SCOPED_TRACE(frames);
        const WeakRef<Scene> oldest = ViewManager::currentScene();
        ViewManager::loadScene("blank");
        const WeakRef<Scene> interrupted = ViewManager::currentScene();
        host.runFrames(frames);

        ViewManager::loadScene("page");
        // Loading another scene must finish the interrupted transition at once: its old scene is
        // released and its halves are gone. The two children left are the scene now leaving and
        // the new one.
        EXPECT_FALSE(oldest);
        EXPECT_EQ(container->childCount(), 2);
        host.runFrames(43);
        EXPECT_FALSE(interrupted);
        ASSERT_EQ(container->childCount(), 1);
        EXPECT_EQ(container->getChildAt(0), ViewManager::currentScene());
    }
}

TEST_F(SliceTransitions, FadeUnlessToldNotTo)
{
    record.remove("fade");
    ViewManager::loadScene("blank");
    host.runFrames(21);
    // 21 frames are half of the 42 that the transition takes, so half of the opacity is left.
    EXPECT_NEAR(container->getChildAt(2)->alpha(), 0.5, 1e-9);
}

TEST_F(SliceTransitions, OnlyWaitWithoutADistanceAndFailWithoutASound)
{
    record.remove("maxSliceDistance");
    ViewManager::loadScene("blank");
    // Without a distance nothing is cut and no sound plays, but the old scene stays visible for
    // the full duration.
    host.runFrames(41);
    EXPECT_EQ(host.colorAt(240, 10), PAGE);
    EXPECT_FALSE(sounding());
    host.runFrames(2);
    EXPECT_EQ(container->childCount(), 1);

    // The sound is looked up when the scene is loaded, so a wrong name fails there even though no
    // cut would play it.
    record.set("sound", "Silence");
    EXPECT_EQ(errorMessageOf([] { ViewManager::loadScene("page"); }), "Sound not found: Silence");
}

} // namespace
