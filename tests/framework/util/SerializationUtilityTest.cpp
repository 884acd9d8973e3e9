/*
 * Checks how lists, geometry and classes turn into plain records and back. Weight divides its
 * grams by the unit passed as context when it is written, and multiplies by the unit when it is
 * read. Scales is no configuration itself but names Weight as its configuration type, a name that
 * deserializeConfiguration follows and deserializeArray does not.
 */
#include "framework/util/SerializationUtility.h"
#include "framework/configuration/IConfiguration.h"
#include "platform/object/Class.h"
#include "support/Testing.h"

#include <gmock/gmock.h>

using namespace framework;

namespace samples {

/// Its context is the unit of its record form.
struct Weight : virtual IConfiguration {
    Ref<ICloneable> clone() const override
    {
        auto copy = make<Weight>();
        copy->grams = grams;
        return copy;
    }

    Record serializeToObject(const Value& unit) const override { return {{"weight", grams / unit.asNumber()}}; }
    void deserializeFromObject(const Value& record, const Value& unit) override
    {
        // The inverse of serializeToObject: a record of 2 read with unit 1000 gives 2000 grams,
        // which written with unit 10 gives 200.
        grams = record["weight"].asNumber() * unit.asNumber();
    }

    double grams = 0;
};

struct Scales {
    static const Class& configurationType() { return classOf<Weight>(); }
};

} // namespace samples

using samples::Scales;
using samples::Weight;

TEST(SerializationUtility, ReadsAndWritesListsWithTheirContext)
{
    const Array records{Record{{"weight", 2}}, Record{{"weight", 3}}};

    Array weights = SerializationUtility::deserializeArray(records, classOf<Weight>(), 1000);
    // An entry that is no configuration goes through serializeArray as it is.
    weights.push("other");
    EXPECT_EQ(Value(SerializationUtility::serializeArray(weights, 10)).toString(),
              "[{weight: 200}, {weight: 300}, other]");

    EXPECT_EQ(SerializationUtility::deserializeArray<Weight>(records, 1000).at(1)->grams, 3000);
    // Scales is not an IConfiguration, so the entry stays the very record it was.
    EXPECT_EQ(SerializationUtility::deserializeArray(records, classOf<Scales>())[1], records[1]);
    EXPECT_TRUE(SerializationUtility::deserializeArray({}, classOf<Weight>()).empty());
}

TEST(SerializationUtility, GivesGeometryARecordForm)
{
    // A missing coordinate reads as 0, but a missing record reads as no point at all.
    EXPECT_EQ(SerializationUtility::deserializePoint(Record{{"x", 5}}), (Point{5, 0}));
    EXPECT_EQ(SerializationUtility::deserializePoint({}), std::nullopt);
    EXPECT_EQ(SerializationUtility::serializePoint(std::nullopt), Value());

    const Rectangle rectangle{1, 2, 3, 4};
    EXPECT_EQ(SerializationUtility::deserializeRectangle(SerializationUtility::serializeRectangle(rectangle)),
              rectangle);

    const ColorTransform transform{2, 3, 4, 5, 6, 7, 8, 9};
    const Value record = SerializationUtility::serializeColorTransform(transform);
    // The four multipliers come first, so 6 is the red offset and 7 the green one.
    EXPECT_EQ(record["greenOffset"], 7);
    EXPECT_EQ(SerializationUtility::deserializeColorTransform(record), transform);
    EXPECT_EQ(SerializationUtility::deserializeColorTransform(Record{{"redOffset", 1}}),
              ColorTransform{.redOffset = 1});
}

TEST(SerializationUtility, ReplacesClassesByMarkersAndBack)
{
    const TypeMarkers markers{.aliases = Record{{"w", classOf<Weight>()}}};
    const Array tree{classOf<Weight>(), Record{{"nested", Array{classOf<Scales>(), 1}}}};

    // The tree is changed in place although it is const, because an Array shares its entries.
    // Weight has an alias and becomes an __alias marker; Scales has none and falls back to its
    // full name.
    SerializationUtility::replaceTypes(tree, markers);
    EXPECT_EQ(Value(tree).toString(), "[{__alias: w}, {nested: [{__type: samples.Scales}, 1]}]");

    SerializationUtility::replaceTypeAliases(tree, markers);
    EXPECT_EQ(tree[0], classOf<Weight>());
    EXPECT_EQ(tree[1]["nested"].asArray()[0], classOf<Scales>());
}

TEST(SerializationUtility, RefusesAMarkerThatNamesNoClass)
{
    const auto reading = [](const Record& marker, const TypeMarkers& markers) {
        return errorMessageOf([&] { SerializationUtility::replaceTypeAliases(Array{marker}, markers); });
    };
    EXPECT_EQ(reading({{"__type", "no.Such"}}, {}), "Type not found: 'no.Such'");
    // An empty alias table makes an unknown alias an error, while no table at all lets the marker
    // pass.
    EXPECT_EQ(reading({{"__alias", "x"}}, {.aliases = Record{}}), "Type alias not found: 'x'");
    EXPECT_EQ(reading({{"__alias", "x"}}, {}), "no error");
}

TEST(IConfiguration, IsTypedOnlyForAClassThatNamesItsType)
{
    const Value record = Record{{"weight", 2}};

    const Value typed = deserializeConfiguration(&classOf<Scales>(), record, 1000);
    const Value copy = cloneConfiguration(typed);
    // Zeroing the original shows that the copy holds its own 2 * 1000 grams.
    typed.asObject<Weight>()->grams = 0;
    EXPECT_EQ(serializeConfiguration(copy, 1)["weight"], 2000);

    const Value plain = deserializeConfiguration(&classOf<Weight>(), record);
    // Weight names no configuration type, so the result is a plain record with the same content.
    // The two are unequal because records compare by identity, which proves that a copy was made.
    EXPECT_NE(plain, record);
    EXPECT_EQ(plain["weight"], 2);
    EXPECT_EQ(deserializeConfiguration(&classOf<Scales>(), {}), Value());
}
