/*
 * Walks paths of names, indices and selectors through records, arrays and typed objects, first
 * reading, then writing, and then covers copying, merging and class queries. Values pass from
 * dynamic records into real C++ members through the property table of the sample class.
 * Throughout, a read that finds nothing gives null, whereas a step of the wrong kind throws.
 */
#include "framework/util/ObjectUtility.h"
#include "framework/instrumentation/LogLevel.h"
#include "framework/util/SerializationUtility.h"
#include "framework/util/TypeUtility.h"
#include "platform/object/Class.h"
#include "platform/object/PropertyTable.h"
#include "support/Testing.h"

#include <gmock/gmock.h>

using namespace framework;

namespace samples {

// Offers two writable fields and a count that can only be read, to cover both kinds of table
// entry.
struct Outline : virtual Object {
    const PropertyTable& propertyTable() const override
    {
        static const PropertyTable table{
            Object::propertyTable(),
            {field<&Outline::name>("name"), field<&Outline::corners>("corners"), property<&Outline::count>("count")}};
        return table;
    }

    int count() const { return static_cast<int>(corners.size()); }

    std::string name;
    std::vector<Point> corners;
};

// Inherits the property table and serves as the subclass in type comparisons.
struct Triangle : Outline {};

} // namespace samples

using samples::Outline;
using samples::Triangle;

TEST(ObjectUtility, ReadsThroughNamesIndicesAndSelectors)
{
    const auto outline = make<Outline>();
    outline->name = "kite";
    outline->corners = {{3, 4}};
    const Record root{{"list", Array{Record{{"type", classOf<Triangle>()}, {"n", 1}},
                                     Record{{"type", classOf<Outline>()}, {"n", 2}, {"gap", nullptr}}, outline}}};

    // An empty path gives the root. A record as a step picks the first item that matches all its
    // entries: an empty one matches the first item, and a null entry needs the key to be present,
    // so "gap" skips to the second. Selectors also match typed objects, as "kite" does. Once a
    // step yields null the rest is not looked at, which is why 1.5 raises no error here.
    const std::pair<Array, Value> cases[] = {
        {{}, root},
        {{"list", 1, "n"}, 2},
        {{"list", 3}, {}},
        {{"list", -1}, {}},
        {{"missing", 1.5}, {}},
        {{"list", Record{}, "n"}, 1},
        {{"list", Record{{"type", classOf<Outline>()}}, "n"}, 2},
        {{"list", Record{{"gap", nullptr}}, "n"}, 2},
        {{"list", Record{{"type", classOf<Outline>()}, {"n", 1}}}, {}},
        {{"list", Record{{"name", "kite"}}, "corners", 0, "y"}, 4},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(ObjectUtility::getProperty(root, path), expected) << Value(path).toString();
}

TEST(ObjectUtility, WritesFieldsAndItemsButCreatesNothingOnTheWay)
{
    const Value root = Record{{"list", Array{Record{{"id", "a"}}}}};

    EXPECT_TRUE(ObjectUtility::setProperty(root, {"list", Record{{"id", "a"}}, "size"}, 5));
    // The list has one item, so writing at index 2 fills index 1 with null.
    EXPECT_TRUE(ObjectUtility::setProperty(root, {"list", 2}, 7));
    // Null as the last step means append.
    EXPECT_TRUE(ObjectUtility::setProperty(root, {"list", nullptr}, 8));
    // Missing parents are not created; the write reports false and leaves the root as it was.
    EXPECT_FALSE(ObjectUtility::setProperty(root, {"missing", "size"}, 9));
    EXPECT_FALSE(ObjectUtility::setProperty({}, {"size"}, 9));
    EXPECT_EQ(root.toString(), "{list: [{id: a, size: 5}, null, 7, 8]}");
}

TEST(ObjectUtility, WritesIntoTheTypedListsAndPointsOfAnObject)
{
    const auto outline = make<Outline>();
    // The point goes into a std::vector<Point>, so it is converted on the way. The next write must
    // change that element in place, not a copy of it.
    ObjectUtility::setProperty(outline, {"corners", nullptr}, point(1, 2));
    ObjectUtility::setProperty(outline, {"corners", 0, "y"}, 9);
    EXPECT_THAT(outline->corners, testing::ElementsAre(Point{1, 9}));
}

TEST(ObjectUtility, RefusesAStepThatDoesNotFit)
{
    const Record root{{"list", Array{1, 2}}, {"outline", make<Outline>()}};
    const auto reading = [&](const Array& path) {
        return errorMessageOf([&] { ObjectUtility::getProperty(root, path); });
    };
    const auto writing = [&](const Array& path) {
        return errorMessageOf([&] { ObjectUtility::setProperty(root, path, 0); });
    };

    // Null is refused for reading because it only makes sense for appending to a list. A negative
    // index reads as null but cannot be written, and a selector cannot be the last step of a
    // write.
    EXPECT_EQ(reading({0}), "Unknown key value type: 0");
    EXPECT_EQ(reading({"list", 1.5}), "Unknown key value type: 1.5");
    EXPECT_EQ(reading({"list", nullptr}), "Unknown key value type: null");
    EXPECT_EQ(writing({nullptr}), "Unknown key value type: null");
    EXPECT_EQ(writing({"list", -1}), "Unknown key value type: -1");
    EXPECT_EQ(writing({"list", Record{}}), "Unknown key value type: {}");
    EXPECT_EQ(writing({"outline", "colour"}), "Cannot set property 'colour' of samples::Outline");
    // The property exists but has no setter, and gives the same message as an unknown name.
    EXPECT_EQ(writing({"outline", "count"}), "Cannot set property 'count' of samples::Outline");
}

TEST(ObjectUtility, CopiesRecordsAndArraysAndSharesTheRest)
{
    const Value original = Record{{"list", Array{Record{{"n", 1}}}}, {"outline", make<Outline>()}};

    const Value deep = ObjectUtility::cloneValue(original);
    // Writes to the copy, to show that the nested list and its record are no longer those of the
    // original.
    ObjectUtility::setProperty(deep, {"list", 0, "n"}, 2);
    EXPECT_EQ(original["list"].toString(), "[{n: 1}]");
    EXPECT_EQ(deep["outline"], original["outline"]);

    const Value shallow = ObjectUtility::cloneValue(original["list"], false);
    // Arrays compare by identity here, so unequal means a new array and the equal items below are
    // shared ones.
    EXPECT_NE(shallow, original["list"]);
    EXPECT_EQ(shallow.asArray()[0], original["list"].asArray()[0]);
}

TEST(ObjectUtility, MergesIntoANewRecord)
{
    const Record first{{"a", "text"}, {"b", 2}};
    // The later record wins for "b", and its null for "c" is kept as an entry.
    const Record merged = ObjectUtility::mergeObjects(first, Record{{"b", Record{}}, {"c", nullptr}});
    EXPECT_EQ(ObjectUtility::traceObject(merged), R"({ a: "text", b: {  }, c: null })");
    EXPECT_EQ(ObjectUtility::traceObject(first), R"({ a: "text", b: 2 })");
}

TEST(TypeUtility, TellsClassesInstancesAndEnumerationsApart)
{
    EXPECT_TRUE(TypeUtility::isSubClass(classOf<Triangle>(), classOf<Outline>()));
    // A class is not its own subclass.
    EXPECT_FALSE(TypeUtility::isSubClass(classOf<Outline>(), classOf<Outline>()));
    EXPECT_FALSE(TypeUtility::implementsInterface(classOf<Outline>(), classOf<IObjectSerializable>()));

    // Text and arrays count as instances, while numbers, plain records, classes, functions and
    // enumeration values do not.
    for (const Value& instance : Array{"text", Array{1, 2}, make<Outline>()})
        EXPECT_TRUE(TypeUtility::isClassInstance(instance)) << instance.toString();
    for (const Value& other : Array{nullptr, 1, true, Record{}, classOf<Outline>(), &point, LogLevel::INFO})
        EXPECT_FALSE(TypeUtility::isClassInstance(other)) << other.toString();

    EXPECT_TRUE(TypeUtility::isEnumType(classOf<LogLevel>()));
    EXPECT_FALSE(TypeUtility::isEnumType(classOf<Outline>()));
    // Values come in a fixed order, with INFO third.
    EXPECT_EQ(TypeUtility::getEnumValues(classOf<LogLevel>())[2], Value(LogLevel::INFO));
    EXPECT_EQ(TypeUtility::getObjectClassName(classOf<TypeUtility>()), "framework.util::TypeUtility");
    // The actual class is named, not that of the reference.
    EXPECT_EQ(TypeUtility::getObjectClassName(Ref<Outline>(make<Triangle>())), "samples::Triangle");
}
