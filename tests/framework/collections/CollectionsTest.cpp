/*
 * Pins down the order, lookups, refusals and walks of the linked list and the stack, and the
 * helpers that work over collections. filledWith() pushes numbers in and contentOf() reads them
 * back as a vector, so a test can compare the whole content at once. Refused calls are checked by
 * their message.
 */
#include "framework/collections/CollectionUtility.h"
#include "framework/collections/LinkedList.h"
#include "framework/collections/Stack.h"
#include "support/AllocationCounter.h"
#include "support/TestHost.h"
#include "support/Testing.h"

using namespace framework;

namespace {

using Numbers = std::vector<int>;

template <class Collection>
Collection filledWith(const Numbers& numbers)
{
    Collection collection;
    for (const int number : numbers)
        collection.push(number);
    return collection;
}

Numbers contentOf(const auto& collection)
{
    return {collection.begin(), collection.end()};
}

} // namespace

TEST(LinkedList, InsertsAndFindsByIndexAndByFirstOccurrence)
{
    // The value comes first, then the index or the neighbour. Step by step: 7 7 1 7, then 7 7 1 7
    // 2 (an index equal to the length appends), 3 7 7 1 7 2, 3 7 4 7 1 7 2, and 5 in front.
    auto list = filledWith<LinkedList<int>>({7, 7, 7});
    list.insert(1, 2);
    list.insert(2, 4);
    list.insertBefore(3, 7);
    list.insertAfter(4, 7);
    list.unshift(5);
    EXPECT_EQ(contentOf(list), (Numbers{5, 3, 7, 4, 7, 1, 7, 2}));

    EXPECT_EQ(list.get(3), 4);
    EXPECT_EQ(list.indexOf(7), 2);
    EXPECT_EQ(list.indexOf(9), -1);
    EXPECT_EQ(list.getPrevious(7), 3);
    EXPECT_EQ(list.getNext(7), 4);
    // 5 is the first and 2 the last, so neither has that neighbour and both results are empty.
    EXPECT_FALSE(list.getPrevious(5) || list.getNext(2));

    list.removeAll([](int number) { return number == 7; });
    EXPECT_EQ(list.shift(), 5);
    EXPECT_EQ(list.pop(), 2);
    EXPECT_EQ(contentOf(list), (Numbers{3, 4, 1}));
    list.clear();
    // An empty list answers with empty results and does not throw.
    EXPECT_FALSE(list.pop() || list.shift() || list.first() || list.last());
}

TEST(LinkedList, RefusesWhatItDoesNotHoldAndStaysAsItWas)
{
    auto list = filledWith<LinkedList<int>>({1});
    EXPECT_EQ(errorMessageOf([&] { list.insert(0, -1); }), "Index out of range");
    // With one element, index 1 would still append; 2 is the first that is too high. get() already
    // refuses 1.
    EXPECT_EQ(errorMessageOf([&] { list.insert(0, 2); }), "Index out of range");
    EXPECT_EQ(errorMessageOf([&] { list.get(1); }), "Index out of range");
    EXPECT_EQ(errorMessageOf([&] { list.insertAfter(0, 9); }), "Value not found in list: 9");
    EXPECT_EQ(errorMessageOf([&] { list.getNext(9); }), "Node not found: 9");
    EXPECT_FALSE(list.remove(9));
    EXPECT_EQ(contentOf(list), Numbers{1});
}

TEST(LinkedList, AWalkSurvivesTheRemovalOfWhatItReturned)
{
    auto list = filledWith<LinkedList<int>>({1, 2, 3});
    Numbers seen;
    auto walk = list.iterator();
    while (const auto number = walk.next()) {
        seen.push_back(*number);
        // The node just returned is gone before the walk asks for the next one.
        list.remove(*number);
    }
    EXPECT_EQ(seen, (Numbers{1, 2, 3}));
}

TEST(LinkedList, ReusesFreedNodesButLetsGoOfTheirValues)
{
    const auto object = make<Object>();
    LinkedList<Ref<Object>> list;
    list.push(object);
    // Two entries, so that clear() frees two nodes for the two insertions counted below.
    list.push(object);
    list.clear();
    // Just the local reference is left, so the freed nodes hold none.
    EXPECT_EQ(object.use_count(), 1);

    const AllocationCounter allocations;
    list.push(object);
    list.unshift(object);
    EXPECT_EQ(allocations.count(), 0);
}

TEST(Stack, KeepsItsOrderAndChecksItsIndices)
{
    auto stack = filledWith<Stack<int>>({1, 2, 3, 2, 4});
    // Takes out the first 2 and leaves 1 3 2 4.
    EXPECT_TRUE(stack.remove(2));
    EXPECT_EQ(stack.pop(), 4);
    stack.set(0, 9);
    EXPECT_EQ(contentOf(stack), (Numbers{9, 3, 2}));
    EXPECT_EQ(errorMessageOf([&] { stack.set(3, 0); }), "Index out of bounds");
    EXPECT_EQ(errorMessageOf([&] { stack.get(-1); }), "Index out of bounds");
}

TEST(Stack, AWalkReachesWhatIsPushedOnTheWayAndNotWhatIsPopped)
{
    auto stack = filledWith<Stack<int>>({1, 2});
    auto walk = stack.iterator();
    EXPECT_EQ(walk.next(), 1);
    stack.pop();
    // The walk stands at index 1, which the pop has emptied. The push fills it again, and the same
    // walk goes on.
    EXPECT_FALSE(walk.next());
    stack.push(3);
    EXPECT_EQ(walk.next(), 3);
}

TEST(CollectionUtility, WorksOverAnyCollection)
{
    const auto list = filledWith<LinkedList<int>>({1, 5, 9});
    EXPECT_EQ(CollectionUtility::indexOf(list, 4), -1);
    // The comparison gets the sought value first: 4 < 1 fails, 4 < 5 holds at index 1.
    EXPECT_EQ(CollectionUtility::indexOf(list, 4, std::less<>()), 1);
    EXPECT_EQ(CollectionUtility::mapArray(list, std::negate<>()), (Numbers{-1, -5, -9}));
    EXPECT_EQ(CollectionUtility::mapArray(Value(Array{1, 2}), std::mem_fn(&Value::asInteger)), (Numbers{1, 2}));
    EXPECT_EQ(errorMessageOf([] { CollectionUtility::mapArray(Value(), std::identity()); }), "Array cannot be null");

    Numbers numbers{0, 10};
    CollectionUtility::insertItems(numbers, list, 1);
    EXPECT_EQ(numbers, (Numbers{0, 1, 5, 9, 10}));

    TestHost host;
    host.queueRandom({0.79});
    // 0.79 * 5 = 3.95 is cut to index 3, which holds 9; rounding would pick 10.
    EXPECT_EQ(CollectionUtility::randomItem(numbers), 9);
    EXPECT_FALSE(CollectionUtility::randomItem(Numbers{}));
}
