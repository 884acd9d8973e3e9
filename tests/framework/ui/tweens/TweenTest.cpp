/*
 * Checks tweens on their own and under the managers that step them. A tween that has not been
 * started uses its first update to show its start value; later updates move it, wrap it into its
 * next loop and finally complete it. TweenManager steps its tweens and lets completed ones go,
 * while GraphicTweenManager also takes time from a display object's frames and holds back delayed
 * tweens. Most of the expected values depend on that extra first update.
 */
#include "framework/ui/tweens/AlphaTween.h"
#include "framework/ui/tweens/GraphicTweenManager.h"
#include "platform/display/Shape.h"
#include "platform/object/Class.h"
#include "support/AllocationCounter.h"
#include "support/EventRecorder.h"
#include "support/TestHost.h"
#include "support/Testing.h"

using namespace framework;

namespace {

// Easing that is easy to check by hand: halfway gives 0.25, a quarter of the way 0.0625.
double squared(double position)
{
    return position * position;
}

class TimedTween : public TweenBase {
public:
    // createTween looks for this method on the class it is given. The result is a plain TweenBase,
    // so the duration read from the record is what shows that the method ran.
    static Ref<TweenBase> create(const Value& configuration)
    {
        return make<TweenBase>(configuration["duration"].asNumber());
    }
};

TEST(Tween, RunsItsLoopsAndCompletesOnTheLastStep)
{
    // At the end of a loop that is not the last, the time left over is carried on: with 0.4
    // seconds, two steps make 1.25 loops and show 0.25. The last loop stops at 1 instead. Zero
    // loops repeat without end. With no duration each step after the first ends one loop, so two
    // loops need three updates.
    const struct {
        double duration;
        int loops;
        TweenBase::Easing* easing;
        std::vector<double> alphas;
        bool completes;
    } cases[] = {
        {1, 1, nullptr, {0, 0.25, 0.5, 0.75, 1}, true},
        {1, 2, nullptr, {0, 0.25, 0.5, 0.75, 0, 0.25, 0.5, 0.75, 1}, true},
        {0.5, 0, nullptr, {0, 0.5, 0, 0.5, 0, 0.5}, false},
        {0.4, 2, nullptr, {0, 0.625, 0.25, 0.875, 1}, true},
        {0.5, 1, &squared, {0, 0.25, 1}, true},
        {0, 2, nullptr, {0, 0, 1}, true},
    };
    for (const auto& [duration, loops, easing, alphas, completes] : cases) {
        SCOPED_TRACE(testing::PrintToString(alphas));
        Shape target;
        AlphaTween tween(target, 0, 1, duration, easing);
        tween.loops = loops;
        EventRecorder completions(tween, Event::COMPLETE);
        for (const double alpha : alphas) {
            // Checked before every update, so a COMPLETE sent earlier than the last step is
            // caught.
            EXPECT_EQ(completions.count(), 0);
            tween.update(0.25);
            EXPECT_DOUBLE_EQ(target.alpha(), alpha);
        }
        EXPECT_EQ(tween.complete(), completes);
        EXPECT_EQ(completions.count(), completes ? 1 : 0);
    }
}

TEST(Tween, StartsAgainOnANewTarget)
{
    Shape first;
    Shape second;
    AlphaTween tween(first, 0.5, 0);
    // Halfway from 0.5 to 0 leaves the first target at 0.25. The new target makes the tween begin
    // again, so the next update only shows the start value of 0.5.
    tween.setPosition(0.5);
    tween.setTargetGraphic(&second);
    tween.update(0.25);
    EXPECT_EQ(first.alpha(), 0.25);
    EXPECT_EQ(second.alpha(), 0.5);
}

TEST(TweenManager, CreatesTweensFromRecords)
{
    Shape target;
    target.setAlpha(0.8);
    const auto alphaHalfASecondIn = [&](const Record& record) {
        const auto tween = GraphicTweenManager::createGraphicTween(classOf<AlphaTween>(), record, target);
        // After an explicit start the very first update moves the tween.
        tween->start();
        tween->update(0.5);
        return target.alpha();
    };
    // Without settings the fade runs from the target's current alpha to 0 in one second, so 0.8
    // becomes 0.4 halfway.
    EXPECT_DOUBLE_EQ(alphaHalfASecondIn({}), 0.4);
    // Half a second of two is a position of 0.25, squared 1/16, and the range up to 0.5 makes it
    // 0.5/16.
    EXPECT_DOUBLE_EQ(alphaHalfASecondIn({{"startAlpha", 0}, {"endAlpha", 0.5}, {"duration", 2}, {"easing", &squared}}),
                     0.5 / 16);

    EXPECT_EQ(TweenManager::createTween(classOf<TimedTween>(), Record{{"duration", 3}})->duration, 3);
    EXPECT_EQ(errorMessageOf([] { TweenManager::createTween(classOf<TweenBase>(), {}); }),
              "Type does not have create method: framework.ui.TweenBase");
}

TEST(TweenManager, StepsEachTweenOnceWhateverACompletionHandlerDoes)
{
    TweenManager manager;
    const auto first = make<TweenBase>(1);
    const auto removed = make<TweenBase>(1);
    const auto last = make<TweenBase>(1);
    const auto added = make<TweenBase>(1);
    // The first tween is added twice, yet no second entry of it may remain at the end.
    for (const auto& tween : {first, removed, last, first})
        manager.add(tween);
    // Changes the list while the manager is going through it: one tween behind the current one
    // disappears and a new one joins.
    EventRecorder completion(*first, Event::COMPLETE, [&](Event&) {
        manager.remove(*removed);
        manager.add(added);
    });

    // The first update shows the start, the second completes. The removed tween stays at 0 because
    // it is gone before its turn, while the last one is still reached.
    manager.update(1);
    manager.update(1);
    EXPECT_TRUE(last->complete());
    EXPECT_EQ(removed->position(), 0);
    EXPECT_EQ(manager.tweens(), std::vector{added});
}

TEST(TweenManager, StopsOnlyTheTweensThatItRemovesBeforeTheirEnd)
{
    TweenManager manager;
    const auto running = make<TweenBase>(1);
    const auto ended = make<TweenBase>(1);
    running->setPosition(0.5);
    // Puts the tween at its end by hand, with loop and position both finished.
    ended->currentLoop = 1;
    ended->setPosition(1);
    for (const auto& tween : {running, ended}) {
        manager.add(tween);
        manager.remove(*tween);
        // Shows in which state the removal left each tween. The running one was reset and spends
        // this update on its start instead of reaching 0.75; the ended one keeps its position.
        tween->update(0.25);
    }
    EXPECT_EQ(running->position(), 0);
    EXPECT_EQ(ended->position(), 1);
    EXPECT_TRUE(ended->complete());
}

TEST(GraphicTweenManager, StartsADelayedTweenOnTheFrameAfterItsDelay)
{
    TestHost host;
    Shape target;
    GraphicTweenManager manager(host.root(), 0.25);
    manager.addDelayedTween(make<AlphaTween>(target, 0, 1), 0.5);

    // Each frame counts 0.25 seconds. The second one uses up the delay and brings the tween into
    // the list without touching the target; the third shows its start and the fourth moves it.
    const struct {
        int tweenCount;
        double alpha;
    } frames[] = {{0, 1}, {1, 1}, {1, 0}, {1, 0.25}};
    for (const auto& [tweenCount, alpha] : frames) {
        host.runFrames();
        EXPECT_EQ(manager.tweenCount(), tweenCount);
        EXPECT_EQ(target.alpha(), alpha);
    }

    // Stepping a tween that is already running must not allocate.
    const AllocationCounter allocations;
    manager.update(0.25);
    EXPECT_EQ(allocations.count(), 0);
}

TEST(GraphicTweenManager, ListensForFramesUntilItsLastTweenIsRemovedOrItIsDisposed)
{
    Shape clock;
    Shape target;
    GraphicTweenManager manager(clock);
    const auto waiting = make<TweenBase>();
    manager.add(make<AlphaTween>(target));
    manager.add(make<AlphaTween>(target));
    manager.add(make<AlphaTween>(clock));
    manager.addDelayedTween(waiting, 5);

    // Both tweens of this target go at once. The delayed one is not part of the count.
    manager.removeByTarget(target);
    EXPECT_EQ(manager.tweenCount(), 1);
    manager.removeByTarget(clock);
    // No tween is running now, but the waiting one still needs frames to use up its delay.
    EXPECT_TRUE(clock.hasEventListener(Event::ENTER_FRAME));
    // Removing works on a delayed tween as well, and with it goes the last reason to listen.
    manager.remove(*waiting);
    EXPECT_FALSE(clock.hasEventListener(Event::ENTER_FRAME));

    manager.add(waiting);
    manager.dispose();
    EXPECT_FALSE(clock.hasEventListener(Event::ENTER_FRAME));
}

} // namespace
