/*
 * Checks how a level state runs its behaviours: the order in which it switches, updates and ends
 * them, and the events it sends meanwhile. The rules defined here append the calls they receive to
 * one shared list, and the tests compare that list with an expected sequence. The fixture turns
 * plain records into a level setup and configures the level with it; start also initialises the
 * level and then empties the list, so that what follows is seen on its own.
 */
#include "framework/gameEngine/levels/LevelState.h"

#include "framework/events/ValueEvent.h"
#include "framework/gameEngine/events/TimeEvent.h"
#include "framework/gameEngine/levels/LevelBehaviorBase.h"
#include "framework/gameEngine/levels/LevelSetup.h"
#include "framework/util/SerializationUtility.h"
#include "support/EventRecorder.h"
#include "support/TestHost.h"
#include "support/Testing.h"
#include "support/framework/Services.h"

#include <gmock/gmock.h>

using namespace framework;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

/// Notes its calls. Its update deactivates the behaviour that its configuration names under "stops".
class Rule : public LevelBehaviorBase, public virtual IUpdateable, public virtual IConfigurable {
public:
    using LevelBehaviorBase::LevelBehaviorBase;

    void configure(const Value& configuration) override { _stops = configuration["stops"].asText(); }

    void activate(const Value& state) override
    {
        LevelBehaviorBase::activate(state);
        note("activate");
    }

    void deactivate() override
    {
        LevelBehaviorBase::deactivate();
        note("deactivate");
    }

    void restoreState(const Value& state) override
    {
        LevelBehaviorBase::restoreState(state);
        note("restore");
    }

    // The note comes before the deactivation, so a rule that stops another shows up as its own
    // update followed by the other's deactivation.
    void update(double /*seconds*/) override
    {
        note("update");
        owner().deactivateBehavior(_stops);
    }

protected:
    void note(const std::string& call) { calls.push_back(call + " " + id()); }

private:
    std::string _stops;
};

class DisposableRule : public Rule, public virtual IDisposable {
public:
    using Rule::Rule;

    // The text depends on the scene graph, so a level that let go of its scene before disposing
    // its behaviours would fail the comparison.
    void dispose() override { note(levelState().sceneGraph ? "dispose" : "dispose without a scene"); }
};

Record rule(const char* id, const Value& configuration = {})
{
    return {{"id", id}, {"type", classOf<Rule>()}, {"configuration", configuration}};
}

class LevelStateTest : public testing::Test {
protected:
    LevelStateTest() { startServices(host); }

    void configure(const Array& behaviors)
    {
        // The setup is kept in the fixture because start asks it for the initial state.
        setup = SerializationUtility::deserialize<LevelSetup>(Record{{"behaviors", behaviors}});
        level->configure(setup);
    }

    void start(const Array& behaviors)
    {
        configure(behaviors);
        level->initialize(setup->initialState());
        calls.clear();
    }

    // Members are destroyed in reverse order, so the level and its setup go before the host.
    TestHost host;
    Ref<LevelSetup> setup;
    Ref<LevelState> level = make<LevelState>();
};

TEST_F(LevelStateTest, SwitchesOnlyTheBehavioursThatHaveAnEntry)
{
    configure({rule("on"), rule("off"), rule("unnamed"), rule("running"), rule("stopping")});
    level->activateBehavior("running");
    level->activateBehavior("stopping");
    calls.clear();

    const Record active{{"active", true}};
    level->initialize(
        Record{{"behaviors", Record{{"stopping", Record{}}, {"running", active}, {"off", Record{}}, {"on", active}}}});

    // The order is that of the configuration, not of the state record. "on" was inactive and gets
    // activated; "running" was active already and is merely restored; "stopping" has an entry
    // without the flag, so it is restored first and then stopped; "unnamed" has no entry and is
    // left alone.
    EXPECT_THAT(
        calls, ElementsAre("activate on", "restore off", "restore running", "restore stopping", "deactivate stopping"));
}

TEST_F(LevelStateTest, UpdatesTheBehavioursThatAreActiveAtTheirTurnAndThenAnnouncesTheStep)
{
    start({rule("first", Record{{"stops", "second"}}), rule("second"), rule("third")});
    EventRecorder steps(*level, TimeEvent::UPDATE, [](TimeEvent&) { calls.emplace_back("step"); });
    level->setStatus(LevelStatus::LOST);

    level->update(0.25);

    // "second" is stopped before its turn comes and so gets no update, while the lost status holds
    // nothing back.
    EXPECT_THAT(calls, ElementsAre("update first", "deactivate second", "update third", "step"));
    EXPECT_EQ(level->elapsedTime.totalSeconds, 0.25);
}

TEST_F(LevelStateTest, AnnouncesEverySetOfTheStatus)
{
    // Listening begins before start, so the first of the two events comes from the initialisation.
    EventRecorder changes(*level, ValueEvent::VALUE_CHANGED);
    start({});
    level->setStatus(LevelStatus::ACTIVE);

    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.events[1].propertyName, "status");
    EXPECT_EQ(changes.events[1].newValue, Value(LevelStatus::ACTIVE));
    EXPECT_TRUE(changes.events[1].oldValue.isNull());
}

TEST_F(LevelStateTest, EndsEachBehaviourOnceAndThenStandsStill)
{
    start({rule("idle"), Record{{"id", "costly"}, {"type", classOf<DisposableRule>()}}, rule("busy")});
    level->deactivateBehavior("idle");
    calls.clear();

    level->dispose();
    level->dispose();
    level->update(1);

    // A disposable behaviour is disposed instead of deactivated, "idle" had already been stopped,
    // and the second dispose adds nothing.
    EXPECT_THAT(calls, ElementsAre("dispose costly", "deactivate busy"));
    EXPECT_THAT(level->behaviors(), IsEmpty());
    EXPECT_EQ(level->elapsedTime.totalSeconds, 0);
}

TEST_F(LevelStateTest, DeinitialisingDeactivatesEvenTheInactive)
{
    configure({rule("idle")});
    // The level was configured but not initialised, so the rule has not been activated when it is
    // told to stop.
    level->deinitialize();
    EXPECT_THAT(calls, ElementsAre("deactivate idle"));
}

} // namespace
