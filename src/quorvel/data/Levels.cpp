/*
 * Turns the level designs of the catalogue into the records that a templated level is built from.
 * One shared template holds the objects, behaviours and settings common to the levels, and each
 * design becomes a list of key and value pairs that are laid over it. A key is a path into the
 * template, so the ids, section classes and nesting used here in the keys must agree with those in
 * the template functions. Settings left at their defaults are skipped, which works because the
 * template takes those values from the same default design.
 */
#include "quorvel/data/Levels.h"

#include "framework/collections/CollectionUtility.h"
#include "framework/gameEngine/backgrounds/ColorBackground.h"
#include "framework/gameEngine/cameras/StaticCamera.h"
#include "framework/gameEngine/input/LevelInputBehavior.h"
#include "framework/gameEngine/physics/simple/CircleShape.h"
#include "framework/gameEngine/physics/simple/OverlapContactCheckers.h"
#include "framework/gameEngine/physics/simple/PreciseContactCheckers.h"
#include "framework/gameEngine/physics/simple/RectangleShape.h"
#include "framework/util/SerializationUtility.h"
#include "quorvel/data/Definitions.h"
#include "quorvel/data/LevelCatalogue.h"
#include "quorvel/game/levelBehaviors/CenterObjectsBehavior.h"
#include "quorvel/game/levelBehaviors/LevelProgressBehavior.h"
#include "quorvel/game/levelBehaviors/RemovedShapesBehavior.h"
#include "quorvel/game/levelBehaviors/ShapePhysicsLevelBehavior.h"
#include "quorvel/game/levelBehaviors/StatsBehavior.h"
#include "quorvel/game/levelConfiguration/LevelGoalsConfiguration.h"
#include "quorvel/game/levelConfiguration/LevelLockConfiguration.h"
#include "quorvel/game/objectBehaviors/physics/ContactCheckers.h"
#include "quorvel/game/objectBehaviors/physics/InvertedPolygonShape.h"

namespace quorvel {

namespace {

/// The template's settings are those of a design that names none.
const LevelDesign& plainDesign()
{
    static const LevelDesign design;
    return design;
}

// The type arguments stand in the order of the shapes in the checker's name, so a mixed pair lists
// the circle first.
template <class Shape1, class Shape2>
Record contactRow(ContactChecker checker)
{
    return {{"type1", classOf<Shape1>()}, {"type2", classOf<Shape2>()}, {"checker", checker}};
}

Record physicsWorld()
{
    const Array precise{
        contactRow<CircleShape, CircleShape>(&PreciseContactCheckers::checkCircleCircleContact),
        contactRow<RectangleShape, RectangleShape>(&PreciseContactCheckers::checkRectangleRectangleContact),
        contactRow<CircleShape, InvertedPolygonShape>(&ContactCheckers::checkPreciseCircleInvertedPolygonContact),
        contactRow<CircleShape, PolygonShape>(&PreciseContactCheckers::checkCirclePolygonContact)};
    // The backup covers the circle pairs only; two rectangles have a precise checker but no row
    // here.
    const Array overlap{
        contactRow<CircleShape, CircleShape>(&OverlapContactCheckers::checkCircleCircleContact),
        contactRow<CircleShape, InvertedPolygonShape>(&ContactCheckers::checkOverlapCircleInvertedPolygonContact),
        contactRow<CircleShape, PolygonShape>(&OverlapContactCheckers::checkCirclePolygonContact)};
    return {{"gravity", point(0, 0)}, {"contactCheckers", precise}, {"backupContactCheckers", overlap}};
}

Array templateBehaviors()
{
    // The id "centerObjects" is also a step in the key with which levelRecord sets the scale, so
    // it must be changed in both places. "shape" and "sliceLine" name the entries of
    // templateObjects.
    return {definition("input", classOf<LevelInputBehavior>()),
            definition("stats", classOf<StatsBehavior>(), Record{{"sliceObjectTypeID", "sliceLine"}}),
            definition("removedShapes", classOf<RemovedShapesBehavior>(),
                       Record{{"removedShapeTypeID", "removedShape"}, {"shapeObjectTypeID", "shape"}}),
            definition("physics", classOf<ShapePhysicsLevelBehavior>(), physicsWorld()),
            definition("centerObjects", classOf<CenterObjectsBehavior>(), Record{{"objects", Array{"shape"}}}),
            definition("progress", classOf<LevelProgressBehavior>(),
                       Record{{"shapeObjectTypeID", "shape"}, {"sliceLineObjectTypeID", "sliceLine"}})};
}

Array templateObjects()
{
    // sliceableShape starts out empty because each level brings its own points through
    // shapePointsKey. The alpha is read from the default design, so that a level which skips it
    // gets the value it was compared with.
    const Record shapeBehaviors{{"sliceableShape", Record()},
                                {"shapeGraphic", Record{{"graphicAlpha", plainDesign().pictureAlpha}}}};
    return {Record{{"id", "shape"}, {"objectID", "shape"}, {"state", Record{{"behaviors", shapeBehaviors}}}},
            Record{{"id", "sliceLine"}, {"objectID", "sliceLine"}}};
}

Array templateSections()
{
    // maxRemainingArea has no entry because levelRecord writes it for each level, even when it
    // equals the default.
    const LevelDesign& plain = plainDesign();
    return {Record{{"type", classOf<LevelGoalsConfiguration>()},
                   {"progressVisible", plain.progressVisible},
                   {"points", plain.points}},
            Record{{"type", classOf<LevelLockConfiguration>()},
                   {"required", plain.required},
                   {"hidden", plain.hidden},
                   {"stateSaved", plain.stateSaved}}};
}

// Sections carry no id, so the path picks one by its class: the record in the middle matches the
// section whose "type" is Section.
template <class Section>
Array sectionKey(std::string_view name)
{
    return {"configurationSections", Record{{"type", classOf<Section>()}}, name};
}

/// Into the states of the shape's behaviours.
template <class... Steps>
Array shapeKey(Steps... steps)
{
    // A record in a path selects an entry of an array, here the object with the id "shape";
    // strings go down by name. shapeKey("sliceableShape", "points") thus gives a path of six
    // steps.
    return {"objects", Record{{"id", "shape"}}, "state", "behaviors", steps...};
}

// The scale applies to a radius of 50 and is the same on both axes, so a ball of 0.2 has radius 10
// before the level's own scale magnifies it.
Record ballRecord(const BallDesign& ball)
{
    const Record physics{{"velocity", SerializationUtility::serializePoint(ball.velocity)}};
    const Record state{{"position", SerializationUtility::serializePoint(ball.position)},
                       {"scale", point(ball.scale, ball.scale)},
                       {"behaviors", Record{{"physics", physics}}}};
    return {{"id", ball.id}, {"objectID", "ball"}, {"state", state}};
}

} // namespace

const Record& Levels::levelTemplate()
{
    static const Record level{{"camera", Record{{"type", classOf<StaticCamera>()}, {"configuration", Record()}}},
                              {"objects", templateObjects()},
                              {"behaviors", templateBehaviors()},
                              {"backgrounds", Array{Record{{"type", classOf<ColorBackground>()},
                                                           {"configuration", Record{{"color", 0x333333}}}}}},
                              {"configurationSections", templateSections()}};
    return level;
}

const Array& Levels::stages()
{
    // One stage takes in the whole catalogue, including the tutorial and the hidden levels.
    static const Array list{
        Record{{"id", "main"},
               {"name", "Main"},
               {"levels", Array::from(CollectionUtility::mapArray(levelCatalogue(), &levelRecord))}}};
    return list;
}

// Square, for example, yields eight properties: scale 1.5, goal 0.3, points 100, picture, colour,
// outline, the active obstacles and one ball. Its lock settings and alpha equal the defaults and
// are left out.
Record Levels::levelRecord(const LevelDesign& design)
{
    Array properties;
    const auto set = [&](const Array& key, const Value& value) {
        properties.push(Record{{"key", key}, {"value", value}});
    };
    // Takes a pointer to a member so that one lambda can compare any setting with its default.
    // Exact comparison of doubles is enough, since both sides are written constants and not
    // results of arithmetic.
    const auto setIfChanged = [&](const Array& key, auto setting) {
        if (design.*setting != plainDesign().*setting)
            set(key, design.*setting);
    };

    // The template gives centerObjects no scale, so a design of scale 1 leaves it unset
    // altogether.
    setIfChanged({"behaviors", Record{{"id", "centerObjects"}}, "configuration", "scale"}, &LevelDesign::scale);
    set(sectionKey<LevelGoalsConfiguration>("maxRemainingArea"), design.goal);
    setIfChanged(sectionKey<LevelGoalsConfiguration>("points"), &LevelDesign::points);
    setIfChanged(sectionKey<LevelGoalsConfiguration>("progressVisible"), &LevelDesign::progressVisible);
    setIfChanged(sectionKey<LevelLockConfiguration>("required"), &LevelDesign::required);
    setIfChanged(sectionKey<LevelLockConfiguration>("hidden"), &LevelDesign::hidden);
    setIfChanged(sectionKey<LevelLockConfiguration>("stateSaved"), &LevelDesign::stateSaved);
    if (!design.picture.empty())
        set(shapeKey("shapeGraphic", "graphic"), design.pictureResourceID());
    setIfChanged(shapeKey("shapeGraphic", "graphicAlpha"), &LevelDesign::pictureAlpha);
    set(shapeColorKey(), design.color);
    set(shapePointsKey(), SerializationUtility::serializePoints(design.outline));
    // Trapezoid's {3}, for example, is the edge from its last point (0, 300) back to (0, 0), the
    // upright left side.
    if (!design.unsliceableEdges.empty())
        set(shapeKey("sliceableEdges"), Record{{"unsliceableEdges", Array::from(design.unsliceableEdges)}});
    // Switched on once for the level, however many balls it has; a level without balls, such as
    // Tutorial, does not get the entry.
    if (!design.balls.empty())
        set(shapeKey("sliceObstacles"), Record{{"active", true}});
    // The path ends in null instead of a record that matches an id, because ids may repeat: UTurn
    // has two balls called "ball2" and needs both.
    for (const BallDesign& ball : design.balls)
        set({"objects", nullptr}, ballRecord(ball));
    return {{"id", design.id}, {"name", design.id}, {"properties", properties}};
}

Array Levels::shapePointsKey()
{
    return shapeKey("sliceableShape", "points");
}

Array Levels::shapeColorKey()
{
    return shapeKey("shapeGraphic", "color");
}

} // namespace quorvel
