/*
 * Moves a whole level definition to and from a record, passing the context down to the parts that
 * need it, such as the objects that look up their definitions there. Configuration sections are of
 * classes that the engine does not know, so each record also names its class, from which reading
 * creates the section. LevelState later takes the behaviours, the camera and the bounds from here.
 */
#include "framework/gameEngine/levels/LevelSetup.h"

#include "framework/gameEngine/levels/BackgroundSetup.h"
#include "framework/gameEngine/levels/CameraSetup.h"
#include "framework/gameEngine/levels/LevelObject.h"
#include "framework/gameEngine/objects/BehaviorSetup.h"
#include "framework/util/SerializationUtility.h"
#include "platform/object/Class.h"
#include "platform/object/PropertyTable.h"

namespace framework::inline gameEngine {

namespace {

Array serializeSections(const std::vector<Ref<IConfiguration>>& sections, const Value& context)
{
    Array records;
    for (const Ref<IConfiguration>& section : sections) {
        Record record = section->serializeToObject(context);
        // Set after the section has written its own fields, so an entry of its own called "type"
        // would be replaced.
        record.set("type", Class::of(*section));
        records.push(record);
    }
    return records;
}

std::vector<Ref<IConfiguration>> deserializeSections(const Value& records, const Value& context)
{
    std::vector<Ref<IConfiguration>> sections;
    for (const Value& record : records.items()) {
        // The class in the record decides what is created; the new section then reads its fields
        // from the same record. The order is kept, which matters because getConfigurationSection()
        // returns the first match.
        sections.push_back(record["type"].asClass().create<IConfiguration>());
        sections.back()->deserializeFromObject(record, context);
    }
    return sections;
}

} // namespace

Record LevelSetup::initialState() const
{
    return BehaviorSetup::initialStateOf(behaviors);
}

Record LevelSetup::serializeToObject(const Value& context) const
{
    return {{"id", id},
            {"name", name},
            {"objects", SerializationUtility::serializeArray(objects, context)},
            {"backgrounds", SerializationUtility::serializeArray(backgrounds, context)},
            {"foregrounds", SerializationUtility::serializeArray(foregrounds, context)},
            {"behaviors", SerializationUtility::serializeArray(behaviors, context)},
            {"camera", camera ? camera->serializeToObject() : Value()},
            {"bounds", SerializationUtility::serializeRectangle(bounds)},
            {"configurationSections", serializeSections(configurationSections, context)}};
}

void LevelSetup::deserializeFromObject(const Value& record, const Value& context)
{
    id = record["id"].textOr("");
    name = record["name"].textOr("");
    objects = SerializationUtility::deserializeArray<LevelObject>(record["objects"], context);
    backgrounds = SerializationUtility::deserializeArray<BackgroundSetup>(record["backgrounds"], context);
    foregrounds = SerializationUtility::deserializeArray<BackgroundSetup>(record["foregrounds"], context);
    behaviors = SerializationUtility::deserializeArray<BehaviorSetup>(record["behaviors"], context);
    camera = record["camera"].isNull() ? nullptr : SerializationUtility::deserialize<CameraSetup>(record["camera"]);
    // Bounds that yield no rectangle become a default one, so the field always has a value.
    bounds = SerializationUtility::deserializeRectangle(record["bounds"]).value_or(Rectangle{});
    configurationSections = deserializeSections(record["configurationSections"], context);
}

const PropertyTable& LevelSetup::propertyTable() const
{
    using Self = LevelSetup;
    static const PropertyTable table{Object::propertyTable(),
                                     {field<&Self::id>("id"), field<&Self::name>("name"),
                                      field<&Self::objects>("objects"), field<&Self::backgrounds>("backgrounds"),
                                      field<&Self::foregrounds>("foregrounds"), field<&Self::behaviors>("behaviors"),
                                      field<&Self::camera>("camera"), field<&Self::bounds>("bounds"),
                                      field<&Self::configurationSections>("configurationSections")}};
    return table;
}

} // namespace framework::inline gameEngine
