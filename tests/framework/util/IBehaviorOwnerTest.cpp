/*
 * Looks up and switches behaviours through IBehaviorOwner, using an owner that offers nothing but
 * a list. The behaviours count their switches, so a test can tell a call that was held back from
 * one that got through.
 */
#include "framework/util/IBehaviorOwner.h"
#include "support/AllocationCounter.h"
#include "support/Testing.h"

#include <gmock/gmock.h>

using namespace framework;
using testing::ElementsAre;

namespace {

struct Counted : virtual IBehavior {
    explicit Counted(std::string name) : name(std::move(name)) {}

    const std::string& id() const override { return name; }
    // Any switch flips the state, whichever method it came from. A second activation let through
    // would therefore make the behaviour inactive again.
    bool active() const override { return switches % 2 == 1; }
    void activate(const Value& /*state*/) override { ++switches; }
    void deactivate() override { ++switches; }
    Record getState() const override { return {}; }
    void restoreState(const Value& /*state*/) override {}

    std::string name;
    int switches = 0;
};

struct Owner : virtual IBehaviorOwner {
    std::span<const Ref<IBehavior>> behaviors() const override { return list; }

    Ref<Counted> first = make<Counted>("first");
    Ref<Counted> second = make<Counted>("second");
    // Shares the two behaviours above and must be declared after them, because members are
    // initialised in that order.
    std::vector<Ref<IBehavior>> list{first, second};
};

} // namespace

TEST(IBehaviorOwner, LetsTheFirstBehaviourOfATypeDecideWithoutAllocating)
{
    Owner owner;
    owner.activateBehavior("second");

    const AllocationCounter allocations;
    // Lookups want an active behaviour unless told otherwise. The first of the type is inactive,
    // and the search does not go on to the active second one.
    EXPECT_EQ(owner.getBehaviorByType<Counted>(), nullptr);
    EXPECT_EQ(owner.getBehaviorByType<Counted>(false), owner.first.get());
    EXPECT_EQ(allocations.count(), 0);

    EXPECT_THAT(owner.getAllBehaviorsByType<Counted>(), ElementsAre(owner.second.get()));
    EXPECT_THAT(owner.getAllBehaviorsByType<Counted>(false), ElementsAre(owner.first.get(), owner.second.get()));
}

TEST(IBehaviorOwner, SwitchesOnlyWhatIsThereAndNotYetSwitched)
{
    Owner owner;
    // The repeated call is held back because the behaviour is already active, and an unknown ID is
    // ignored.
    for (const char* id : {"second", "second", "missing"})
        owner.activateBehavior(id);
    EXPECT_EQ(owner.second->switches, 1);

    for (const char* id : {"first", "second", "second", "missing"})
        owner.deactivateBehavior(id);
    // It was never active, so deactivating it does not reach it.
    EXPECT_EQ(owner.first->switches, 0);
    EXPECT_EQ(owner.second->switches, 2);
}
