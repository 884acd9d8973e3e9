/*
 * Feeds small object records to a scene model and compares the text of what it resolves. One test
 * covers inheritance through a base type, the other applies one edit at a time to the same
 * two-element list. Results are compared as text, so the order of the fields counts too.
 */
#include "framework/mvc/SceneModel.h"
#include "support/Testing.h"

#include <gmock/gmock.h>

using namespace framework;

namespace {

Ref<SceneModel> modelOf(const Record& objects)
{
    auto model = make<SceneModel>();
    model->configure(Record{{"objects", objects}});
    return model;
}

} // namespace

TEST(SceneModel, BuildsAnObjectOnACopyOfItsBase)
{
    // The derived entry replaces size as a whole, so h from the base is gone rather than merged,
    // while look is inherited and then edited through the path look, hue.
    const auto model =
        modelOf({{"base", Record{{"size", Record{{"w", 1}, {"h", 2}}}, {"look", Record{{"hue", 3}}}}},
                 {"derived", Record{{"baseType", "base"},
                                    {"size", Record{{"w", 4}}},
                                    {"properties", Array{Record{{"key", Array{"look", "hue"}}, {"value", 5}}}}}}});
    // Fetched before the derived data, so that the check for hue 3 would notice an edit that
    // reached into the base.
    const Value base = model->getSceneObjectTypeData("base");

    const Value derived = model->getSceneObjectTypeData("derived");
    EXPECT_EQ(derived.toString(), "{size: {w: 4}, look: {hue: 5}, baseType: base}");
    EXPECT_EQ(base["look"]["hue"], 3);
    EXPECT_EQ(model->getSceneObjectData("derived", false), derived);

    // A base type is also resolved in a record nested inside an array.
    const Value nested = model->getFullSceneObjectData(Array{Record{{"part", Record{{"baseType", "derived"}}}}});
    EXPECT_EQ(nested.asArray()[0]["part"]["look"]["hue"], 5);
    EXPECT_EQ(errorMessageOf([&] { model->getSceneObjectTypeData("other"); }), "Scene object data not found: other");
}

TEST(SceneModel, AppliesEachKindOfEdit)
{
    // Serves as a list element and also as a key, where it picks the element whose fields match,
    // here the one with id 2.
    const Record second{{"id", 2}};
    const auto write = [](const Value& key) { return Record{{"key", key}, {"value", 9}}; };
    // An edit without a value removes its target, whereas a null value, as in the second case, is
    // still written.
    const auto remove = [](const Value& key) { return Record{{"key", key}}; };
    // Removing index 0 leaves a null, so the other element keeps its position, while removing by
    // null (the last element) or by a matching record shortens the list. Writing to index 3 of two
    // elements fills index 2 with null. A path that matches nothing, or the key 7, changes
    // nothing.
    const std::pair<Record, std::string> cases[] = {
        {write("list"), "{list: 9}"},
        {Record{{"key", "list"}, {"value", nullptr}}, "{list: null}"},
        {remove("list"), "{}"},
        {write(Array{"list", second, "id"}), "{list: [{id: 1}, {id: 9}]}"},
        {remove(Array{"list", 0, "id"}), "{list: [{}, {id: 2}]}"},
        {write(Array{"list", 3}), "{list: [{id: 1}, {id: 2}, null, 9]}"},
        {remove(Array{"list", 0}), "{list: [null, {id: 2}]}"},
        {write(Array{"list", nullptr}), "{list: [{id: 1}, {id: 2}, 9]}"},
        {remove(Array{"list", nullptr}), "{list: [{id: 2}]}"},
        {write(Array{"list", second}), "{list: [{id: 1}, 9]}"},
        {remove(Array{"list", second}), "{list: [{id: 1}]}"},
        {write(Array{"list", Record{{"id", 3}}}), "{list: [{id: 1}, {id: 2}]}"},
        {write(Array{"missing", "id"}), "{list: [{id: 1}, {id: 2}]}"},
        {write(7), "{list: [{id: 1}, {id: 2}]}"},
    };

    const Array list{Record{{"id", 1}}, second};
    for (const auto& [edit, expected] : cases) {
        const Record raw{{"list", list}, {"properties", Array{edit}}};
        EXPECT_EQ(modelOf({})->getFullSceneObjectData(raw).toString(), expected) << Value(edit).toString();
    }
}
