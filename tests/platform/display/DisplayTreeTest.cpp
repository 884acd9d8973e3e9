/*
 * Checks the tree of containers: how objects measure themselves, which events they send when they
 * come and go, and how clips change their children from frame to frame. Several tests change the
 * tree or the listeners from inside a listener, because the walk that sends the events must
 * survive that. Objects that need frames or a stage get a TestHost, while measuring works without
 * one.
 */
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "support/EventRecorder.h"
#include "support/TestHost.h"
#include "support/Testing.h"

using namespace platform;

namespace {

TEST(DisplayObject, MeasuresItselfInAnySpaceHiddenChildrenIncluded)
{
    const auto top = make<Container>();
    auto& group = top->place("group", make<Container>(), {100, 50});
    auto& other = top->place("other", make<Container>(), {10, 10});
    auto& box = group.place("box", make<Shape>(), {5, 5});
    box.graphics().beginFill(0);
    box.graphics().drawRect({0, 0, 20, 10});
    box.setVisible(false);
    // The hidden box makes the group 20 wide, so a width of 40 doubles its horizontal scale.
    group.setWidth(40);

    EXPECT_EQ(group.scaleX(), 2);
    // The group's scale applies to the box's offset too: 100 + 5 * 2 = 110, while y stays at 50 +
    // 5.
    EXPECT_EQ(box.getBounds(*top), (Rectangle{110, 55, 40, 10}));
    EXPECT_EQ(box.getBounds(other), (Rectangle{100, 45, 40, 10}));
    EXPECT_EQ(other.getBounds(*top), (Rectangle{10, 10, 0, 0}));
    // The way back through the same scale: (112 - 110) / 2 = 1.
    EXPECT_EQ(box.globalToLocal({112, 56}), (Point{1, 1}));
}

TEST(Container, AnnouncesArrivalsAndDeparturesWhileTheChildIsOnTheStage)
{
    TestHost host;
    const auto parent = make<Container>();
    auto& child = parent->place("child", make<Container>());
    // The stage is already set when the event arrives. The child hears of the stage although only
    // its parent was added.
    EventRecorder heard(child, Event::ADDED_TO_STAGE, [&](Event&) { EXPECT_EQ(child.stage(), &host.stage()); });
    heard.listenTo(child, Event::REMOVED_FROM_STAGE);
    // These are sent for the parent and bubble up to the root.
    heard.listenTo(host.root(), Event::ADDED);
    heard.listenTo(host.root(), Event::REMOVED);

    host.root().addChild(parent);
    host.stage().setFocus(&child);
    parent->removeFromParent();

    EXPECT_EQ(heard.types(), (std::vector<std::string>{"added", "addedToStage", "removed", "removedFromStage"}));
    EXPECT_EQ(child.stage(), nullptr);
    EXPECT_EQ(host.stage().focus(), nullptr);
    // The parent holds the child, so adding it below the child would close a circle.
    EXPECT_THROW(child.addChild(parent), Error);
}

TEST(Container, StaysWholeWhenListenersRebuildTheTree)
{
    TestHost host;
    const auto parent = make<Container>();
    const auto late = make<Container>();
    auto& doomed = parent->place("doomed", make<Container>());
    EventRecorder lateArrivals(*late, Event::ADDED_TO_STAGE);
    // Changes the children while their arrival on the stage is still being announced. The late
    // child must hear of it exactly once, neither skipped nor told twice.
    EventRecorder rebuilder(*parent, Event::ADDED_TO_STAGE, [&](Event&) {
        doomed.removeFromParent();
        parent->addChild(late);
    });
    // A second removal from inside the first must do nothing and send no further event.
    EventRecorder hasty(*parent, Event::REMOVED_FROM_STAGE, [&](Event&) { parent->removeFromParent(); });

    host.root().addChild(parent);
    parent->removeFromParent();

    EXPECT_EQ(lateArrivals.count(), 1);
    EXPECT_EQ(hasty.count(), 1);
    EXPECT_EQ(parent->childCount(), 1);
    EXPECT_EQ(host.root().childCount(), 0);
}

// Children placed directly stand on every frame, and those given to addFrame only on theirs. One
// lamp serves two frames; naming it last works because a child is looked up by its current name.
void layOutSignal(Clip& clip)
{
    const auto lamp = make<Shape>();
    clip.place("post", make<Shape>());
    clip.addFrame("dark");
    clip.addFrame("", {lamp});
    clip.addFrame("lit", {lamp});
    clip.place("glass", make<Shape>());
    lamp->setName("lamp");
}

TEST(Clip, PlaysItsFramesInALoopUntilStopped)
{
    TestHost host;
    const auto clip = make<Clip>(layOutSignal);
    EXPECT_EQ(clip->findChild("lamp"), nullptr);

    host.runFrames();
    EXPECT_EQ(clip->currentFrameLabel(), "");
    // The lamp comes in just above the post, not on top of everything.
    EXPECT_EQ(clip->getChildIndex(clip->child("lamp")), 1);
    host.runFrames(2);
    // Frames 2, 3 and then 1 again. Here child throws for the missing lamp, where findChild
    // returned null.
    EXPECT_EQ(clip->currentFrameLabel(), "dark");
    EXPECT_EQ(errorMessageOf([&] { clip->child("lamp"); }), "Child not found: lamp");

    clip->gotoAndStop("lit");
    host.runFrames();
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_THROW(clip->gotoAndStop("blinking"), Error);
}

TEST(FrameBroadcast, ReachesThoseWhoListenedWhenTheFrameBeganWithTheListenersOfTheirTurn)
{
    TestHost host;
    const auto first = make<Shape>();
    const auto second = make<Shape>();
    const auto newcomer = make<Shape>();
    EventRecorder<Event> replaced;
    EventRecorder<Event> replacement;
    EventRecorder<Event> late;
    // Must listen before the replaced recorder does, so that its turn comes first. None of these
    // shapes is on a stage; the frame event reaches them anyway.
    EventRecorder meddler(*first, Event::ENTER_FRAME, [&](Event&) {
        second->removeEventListener(Event::ENTER_FRAME, &replaced, &EventRecorder<Event>::record);
        replacement.listenTo(*second, Event::ENTER_FRAME);
        late.listenTo(*newcomer, Event::ENTER_FRAME);
    });
    replaced.listenTo(*second, Event::ENTER_FRAME);

    host.runFrames(2);

    EXPECT_EQ(replaced.count(), 0);
    // The second shape was due when the frame began, and its listeners are looked up at its turn,
    // so the replacement hears both frames. Listening again in the second frame adds no further
    // call. The newcomer was not yet due in the first frame.
    EXPECT_EQ(replacement.count(), 2);
    EXPECT_EQ(late.count(), 1);
}

TEST(Application, HandsAnEscapedErrorToTheHostAndGoesOn)
{
    TestHost host;
    EventRecorder faulty(host.root(), Event::ENTER_FRAME, [](Event&) { throw Error("Oops"); });

    EXPECT_EQ(errorMessageOf([&] { host.runFrames(); }), "Oops");
    EXPECT_EQ(errorMessageOf([&] { host.runFrames(); }), "Oops");
    // The error leaves the listener in place, so the next frame calls it again.
    EXPECT_EQ(faulty.count(), 2);
}

} // namespace
