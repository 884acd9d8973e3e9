/*
 * Drives timers by the host's frames, 60 to the second, and checks their ticks, counts and
 * completion.
 */
#include "platform/Timer.h"

#include "support/EventRecorder.h"
#include "support/TestHost.h"
#include "support/Testing.h"

using namespace platform;

TEST(Timer, TicksOnTheVeryFrameAndCompletesRightAfterItsLastTick)
{
    TestHost host;
    const auto timer = make<Timer>(100, 30);
    EventRecorder events(*timer, Timer::TICK);
    events.listenTo(*timer, Event::COMPLETE);
    timer->start();
    for (int tick = 1; tick <= 30; ++tick) {
        // 100 ms are exactly six frames, so five bring no tick and the sixth does. Thirty rounds
        // would reveal rounding errors that add up.
        host.runFrames(5);
        ASSERT_EQ(events.count(), tick - 1);
        host.runFrames(1);
        ASSERT_EQ(timer->currentCount(), tick);
    }
    EXPECT_EQ(events.types().back(), "complete");
    host.runSeconds(1);
    // Thirty ticks and one completion; the further second adds nothing.
    EXPECT_EQ(events.count(), 31);
}

TEST(Timer, KeepsItsCountWhenStoppedAndLosesItWhenReset)
{
    TestHost host;
    const auto timer = make<Timer>(5);
    timer->start();
    host.runFrames(3);
    timer->stop();
    host.runFrames(30);
    timer->start();
    host.runFrames(3);
    // Three frames last 50 ms, or ten ticks of 5 ms, so one frame can bring several ticks. The
    // stopped frames add none.
    EXPECT_EQ(timer->currentCount(), 20);

    timer->reset();
    host.runFrames(3);
    EXPECT_EQ(timer->currentCount(), 0);
}

TEST(Timer, MayBeReplacedByItsOwnHandler)
{
    TestHost host;
    auto timer = make<Timer>(10, 1);
    EventRecorder completions(*timer, Event::COMPLETE, [&](Event&) {
        // Drops the test's reference to the old timer while that timer is still sending its event.
        timer = make<Timer>(10);
        timer->start();
    });
    timer->start();
    host.runFrames(1);
    // The new timer does not count the frame in which it was started.
    EXPECT_EQ(timer->currentCount(), 0);
    host.runFrames(1);
    EXPECT_EQ(timer->currentCount(), 1);
}
