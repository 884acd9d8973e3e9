/*
 * Stores objects in the pools of ObjectPoolManager and takes them out again by class and key. The
 * pools are static and outlast a test, so what one test leaves behind is there for the next; the
 * first test relies on finding no Ball or Thing but its own.
 */
#include "framework/util/ObjectPoolManager.h"

#include "support/AllocationCounter.h"
#include "support/Testing.h"

using namespace framework;

namespace {

struct Thing : virtual Object {};
struct Named : virtual Object {};

// The second base lies at another address than the whole.
struct Ball : Named, Thing {};

} // namespace

TEST(ObjectPoolManager, HandsOutTheLatestFirstFromThePoolOfThatClassAndKey)
{
    // Held as Thing, the pointer differs from that of the Ball, so handing it out as Ball has to
    // convert it correctly.
    const Ref<Thing> first = make<Ball>();
    const Ref<Thing> second = make<Ball>();
    const Ref<Ball> keyed = make<Ball>();
    ObjectPoolManager::storeObject(first);
    ObjectPoolManager::storeObject(second);
    // A null reference is ignored and must not be handed out later.
    ObjectPoolManager::storeObject(Ref<Thing>());
    ObjectPoolManager::storeObject<Thing>(keyed, "ball");

    // Without a key an object is pooled under its actual class, so the two stored as Thing are
    // found as Ball. With a key the type named in the call decides, so the keyed one is found as
    // Thing.
    EXPECT_FALSE(ObjectPoolManager::getObject<Thing>());
    EXPECT_FALSE(ObjectPoolManager::getObject<Thing>("shape"));
    EXPECT_FALSE(ObjectPoolManager::getObject<Ball>("ball"));
    EXPECT_EQ(ObjectPoolManager::getObject<Thing>("ball"), keyed);
    EXPECT_EQ(ObjectPoolManager::getObject<Ball>(), second);
    EXPECT_EQ(ObjectPoolManager::getObject<Ball>(), first);
    EXPECT_FALSE(ObjectPoolManager::getObject<Ball>());
}

TEST(ObjectPoolManager, ClearingDropsEveryPoolOfOneClass)
{
    ObjectPoolManager::storeObject(make<Thing>());
    ObjectPoolManager::storeObject(make<Thing>(), "ball");
    ObjectPoolManager::storeObject(make<Ball>());
    // Both pools of Thing go, with and without a key, while that of the derived Ball stays.
    ObjectPoolManager::clearObjects<Thing>();

    EXPECT_FALSE(ObjectPoolManager::getObject<Thing>());
    EXPECT_FALSE(ObjectPoolManager::getObject<Thing>("ball"));
    EXPECT_TRUE(ObjectPoolManager::getObject<Ball>());
}

TEST(ObjectPoolManager, AWarmPoolAllocatesNothingAndSetsTheGeometryItReuses)
{
    // Long enough that copying it into a std::string for the lookup would allocate and be counted.
    const std::string_view key = "a key too long to fit inside a string";
    ObjectPoolManager::storeObject(make<Ball>(), key);
    ObjectPoolManager::storeObject(ObjectPoolManager::createPoint(9, 9));
    ObjectPoolManager::storeObject(ObjectPoolManager::createRectangle(9, 9, 9, 9));

    const AllocationCounter allocations;
    ObjectPoolManager::storeObject(ObjectPoolManager::getObject<Ball>(key), key);
    // The pooled point still holds 9 and 9, so the defaults have to be written over it.
    EXPECT_EQ(*ObjectPoolManager::createPoint(), Point{});
    EXPECT_EQ(*ObjectPoolManager::createRectangle(1, 2, 3, 4), (Rectangle{1, 2, 3, 4}));
    EXPECT_EQ(allocations.count(), 0);
}
