/*
 * Pins down the contract of event delivery: who hears an event, in which order, and what may
 * change while handlers run. Listeners are either object methods, such as those of the small
 * counting and dialog classes here, or recorders that run a callback on a given dispatcher. Each
 * test registers its listeners, dispatches, and then reads what the handlers left behind in a
 * counter, a string or a static flag.
 */
#include "platform/events/EventDispatcher.h"

#include "platform/display/Container.h"
#include "platform/object/WeakRef.h"
#include "support/AllocationCounter.h"
#include "support/EventRecorder.h"
#include "support/Testing.h"

using namespace platform;

namespace {

class Counter : public virtual Object {
public:
    void increment() { ++count; }

    int count = 0;
};

class Dialog : public virtual Object {
public:
    explicit Dialog(Ref<Dialog>& owner) : _owner(owner)
    {
        button->addEventListener(Event::CHANGE, this, &Dialog::close);
    }

    const Ref<EventDispatcher> button = make<EventDispatcher>();
    static inline bool usableAfterClosing = false;

private:
    // The owner's reference is the last one outside the delivery, so after the reset this object
    // survives only if the dispatcher holds its listener during the call. The line after it reads
    // a member through a fresh reference to prove that.
    void close()
    {
        _owner.reset();
        usableAfterClosing = refTo(*this)->button->hasEventListener(Event::CHANGE);
    }

    Ref<Dialog>& _owner;
};

TEST(EventDispatcher, KeepsOneOfEqualListenersAndSkipsDeadOnes)
{
    EventDispatcher source;
    auto counter = make<Counter>();
    source.addEventListener(Event::CHANGE, counter.get(), &Counter::increment);
    source.addEventListener(Event::CHANGE, counter.get(), &Counter::increment);
    source.dispatchEvent(Event(Event::CHANGE));
    source.dispatchEvent(Event(Event::COMPLETE));
    EXPECT_EQ(counter->count, 1);

    // The source must not keep its listener alive: once the only reference is gone, the
    // registration no longer counts, and dispatching again must not call it.
    counter.reset();
    EXPECT_FALSE(source.hasEventListener(Event::CHANGE));
    source.dispatchEvent(Event(Event::CHANGE));
}

TEST(EventDispatcher, DeliversToTheListenersThatItHadAtTheStart)
{
    EventDispatcher source;
    Counter removed;
    Counter added;
    // Registered before the removed counter, so it runs first. That counter is still reached in
    // the first round, while the added one waits for the second.
    EventRecorder first(source, Event::CHANGE, [&](Event&) {
        source.removeEventListener(Event::CHANGE, &removed, &Counter::increment);
        source.addEventListener(Event::CHANGE, &added, &Counter::increment);
    });
    source.addEventListener(Event::CHANGE, &removed, &Counter::increment);

    source.dispatchEvent(Event(Event::CHANGE));
    EXPECT_EQ(std::pair(removed.count, added.count), std::pair(1, 0));
    source.dispatchEvent(Event(Event::CHANGE));
    EXPECT_EQ(std::pair(removed.count, added.count), std::pair(1, 1));
}

TEST(EventDispatcher, RunsThroughCaptureTargetAndBubbleByPriority)
{
    const auto top = make<Container>();
    auto& middle = top->place("middle", make<Container>());
    auto& target = middle.place("target", make<Container>());
    std::string order;
    const auto note = [&](char letter) { return [&order, letter](Event&) { order += letter; }; };
    // The letters spell the expected order, but registration runs nearly backwards, so a delivery
    // in mere registration order would fail. On the target, c and d tie at the default priority
    // and keep their order, and e comes last with -1.
    EventRecorder g(*top, Event::CHANGE, note('g'));
    EventRecorder f(middle, Event::CHANGE, note('f'));
    EventRecorder e(target, Event::CHANGE, note('e'), {.priority = -1});
    EventRecorder c(target, Event::CHANGE, note('c'));
    EventRecorder d(target, Event::CHANGE, note('d'));
    EventRecorder b(middle, Event::CHANGE, note('b'), {.useCapture = true});
    EventRecorder a(*top, Event::CHANGE, note('a'), {.useCapture = true});

    target.dispatchEvent(Event(Event::CHANGE, {.bubbles = true}));
    EXPECT_EQ(std::exchange(order, ""), "abcdefg");
    // Without bubbling the capture phase still runs, so a and b stay while f and g fall away.
    target.dispatchEvent(Event(Event::CHANGE));
    EXPECT_EQ(std::exchange(order, ""), "abcde");

    // Priority 1 runs this before f on the same container. Stopping there still lets f finish, but
    // keeps the event from reaching g.
    EventRecorder stopper(middle, Event::CHANGE, &Event::stopPropagation, {.priority = 1});
    target.dispatchEvent(Event(Event::CHANGE, {.bubbles = true}));
    EXPECT_EQ(order, "abcdef");
}

TEST(EventDispatcher, LetsOnlyACancelableEventBeCancelled)
{
    EventDispatcher source;
    EventRecorder objector(source, Event::CHANGE, &Event::preventDefault);
    EXPECT_TRUE(source.dispatchEvent(Event(Event::CHANGE)));
    EXPECT_FALSE(source.dispatchEvent(Event(Event::CHANGE, {.cancelable = true})));
}

TEST(EventDispatcher, LetsAHandlerDestroyItsOwnOwner)
{
    Ref<Dialog> dialog;
    // The constructor gets a reference to the variable that is still null here. It only stores
    // that reference, and the variable is filled before any event is sent.
    dialog = make<Dialog>(dialog);
    const WeakRef<Dialog> watched = dialog.get();

    dialog->button->dispatchEvent(Event(Event::CHANGE));

    EXPECT_TRUE(Dialog::usableAfterClosing);
    EXPECT_FALSE(watched);
}

TEST(EventDispatcher, AllocatesNothingToDeliver)
{
    const auto parent = make<Container>();
    auto& child = parent->place("child", make<Container>());
    Counter counter;
    parent->addEventListener(Event::CHANGE, &counter, &Counter::increment);

    // Counting starts after all set-up, so only the dispatch itself is measured.
    const AllocationCounter allocations;
    child.dispatchEvent(Event(Event::CHANGE, {.bubbles = true}));
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_EQ(counter.count, 1);
}

} // namespace
