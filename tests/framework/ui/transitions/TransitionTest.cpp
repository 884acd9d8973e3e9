/*
 * Steps fades by hand, without a stage or a frame clock: time passes only when a test calls update
 * on its TransitionManager. The helper adds the fade's class to a record and lets createTransition
 * build it; once added, a transition sets its target's alpha until it ends and the manager drops
 * it.
 */
#include "framework/ui/transitions/AlphaFadeTransition.h"
#include "framework/ui/transitions/TransitionManager.h"
#include "platform/display/Container.h"
#include "platform/object/Class.h"
#include "support/EventRecorder.h"
#include "support/Testing.h"

using namespace framework;
using enum TransitionDirection;

namespace {

Ref<Transition> fade(DisplayObject& target, TransitionDirection direction, Record record = {})
{
    record.set("type", classOf<AlphaFadeTransition>());
    return TransitionManager::createTransition(record, target, direction);
}

TEST(AlphaFadeTransition, ShowsItsStartAtOnceAndThenMovesWithEachStepAfterItsDelay)
{
    // Without a duration a fade takes one second. With 0.4 seconds a step of 0.25 reaches 0.625,
    // and the next stops at 1 instead of passing it. The step that uses up the delay already moves
    // the fade: after 0.75 seconds of delay the third step shows 0.5. A fade out removes its
    // target even where the record says false.
    const struct {
        TransitionDirection direction;
        Record record;
        std::vector<double> alphas;
        bool removesTarget;
    } cases[] = {
        {IN, {}, {0, 0.25, 0.5, 0.75, 1}, false},
        {IN, {{"duration", 0.4}, {"removeTargetOnComplete", true}}, {0, 0.625, 1}, true},
        {OUT, {{"duration", 0.5}, {"removeTargetOnComplete", false}}, {1, 0.5, 0}, true},
        {IN, {{"duration", 0.5}, {"delay", 0.75}}, {0, 0, 0, 0.5, 1}, false},
        {OUT, {{"duration", 0}, {"delay", 0.5}}, {1, 1, 0}, true},
    };
    for (const auto& [direction, record, alphas, removesTarget] : cases) {
        SCOPED_TRACE(Value(record).toString());
        Container parent;
        const auto target = make<Container>();
        // An alpha that no case expects, so the first value seen must come from the transition.
        target->setAlpha(0.3);
        parent.addChild(target);
        TransitionManager manager;
        manager.add(fade(*target, direction, record));

        std::vector<double> seen{target->alpha()};
        // The bound of ten ends the loop if a transition never completes.
        while (manager.transitionCount() > 0 && seen.size() < 10) {
            manager.update(0.25);
            seen.push_back(target->alpha());
        }
        EXPECT_EQ(seen, alphas);
        EXPECT_EQ(target->parent() == nullptr, removesTarget);
    }
}

TEST(TransitionManager, SkipsNoTransitionAndAnnouncesOnceWhenItRunsEmpty)
{
    Container target;
    TransitionManager manager;
    // The plain transition completes in its first step and leaves the list during the update. The
    // fade behind it must still get its 0.5 seconds.
    const auto plain = make<Transition>(target, IN);
    EventRecorder plainCompletions(*plain, Event::COMPLETE);
    EventRecorder completions(manager, Event::COMPLETE);
    manager.add(plain);
    manager.add(fade(target, IN));

    manager.update(0.5);
    EXPECT_EQ(plainCompletions.count(), 1);
    EXPECT_EQ(target.alpha(), 0.5);
    EXPECT_EQ(completions.count(), 0);

    manager.update();
    manager.update();
    // The manager announces the end of the whole batch, not of each transition.
    EXPECT_EQ(completions.count(), 1);
}

TEST(TransitionManager, FinishesTheTargetsWhenClearedButNotWhenAbandoned)
{
    Container target;
    TransitionManager manager;
    manager.add(fade(target, IN));
    // Abandoning leaves the target where the fade has put it, at its start of 0. Clearing, below,
    // moves it to the end value first.
    manager.abandon();
    EXPECT_EQ(target.alpha(), 0);

    manager.add(fade(target, IN));
    manager.clear();
    EXPECT_EQ(target.alpha(), 1);
    EXPECT_EQ(manager.transitionCount(), 0);
}

TEST(TransitionManager, RefusesARecordWithoutATransitionClass)
{
    Container target;
    // Both a missing type and a class that is no transition are refused when the transition is
    // created.
    EXPECT_THROW(TransitionManager::createTransition(Record{}, target, IN), Error);
    EXPECT_THROW(TransitionManager::createTransition(Record{{"type", classOf<Container>()}}, target, IN), Error);
}

} // namespace
