/*
 * Describes the game's objects as records: the shape to be sliced, the slice line, the piece that
 * falls away, the ball and a message picture. Each record joins behaviours, graphics, a depth and,
 * where others need to find the object, a tag; shared helpers build the physics parts. Depths run
 * from -1 for the message through the removed piece, the shape and the ball to 3 for the slice
 * line. Behaviours find graphics and other objects by identifier, so these strings have to agree
 * across the records.
 */
#include "quorvel/data/GameObjects.h"

#include "framework/gameEngine/graphics/BitmapGraphic.h"
#include "framework/gameEngine/graphics/ShapeGraphic.h"
#include "framework/gameEngine/graphics/SpriteGraphic.h"
#include "framework/gameEngine/physics/simple/CircleShape.h"
#include "framework/gameEngine/physics/simple/PhysicsBehavior.h"
#include "framework/util/SerializationUtility.h"
#include "quorvel/data/ContactGroups.h"
#include "quorvel/data/Definitions.h"
#include "quorvel/data/GameObjectTags.h"
#include "quorvel/game/objectBehaviors/FallAwayBehavior.h"
#include "quorvel/game/objectBehaviors/ResolveBallCollisionsBehavior.h"
#include "quorvel/game/objectBehaviors/ScaleBehavior.h"
#include "quorvel/game/objectBehaviors/ShapeGraphicBehavior.h"
#include "quorvel/game/objectBehaviors/SliceLineGraphicBehavior.h"
#include "quorvel/game/objectBehaviors/SliceObstaclesBehavior.h"
#include "quorvel/game/objectBehaviors/SliceShapeBehavior.h"
#include "quorvel/game/objectBehaviors/SliceableEdgesBehavior.h"
#include "quorvel/game/objectBehaviors/SliceableShapeBehavior.h"
#include "quorvel/game/objectBehaviors/physics/InvertedPolygonShape.h"

namespace quorvel {

namespace {

// Makes the calls to physics readable; it ends up as nothing more than the "isStatic" flag.
enum class Body { STATIC, MOVING };

/// It comes first in an object's list, so that the other behaviours find the body in the world.
Record physics(Body body, const Record& shape)
{
    return definition("physics", classOf<PhysicsBehavior>(),
                      Record{{"body", Record{{"isStatic", body == Body::STATIC}, {"shapes", Array{shape}}}}});
}

// Defines a behaviour that starts switched off, so that its rule applies only in levels that
// activate it.
Record leftToTheLevel(Record behavior)
{
    behavior.set("active", false);
    return behavior;
}

// Used both for the slice line's own body and as the test shape of the obstacle rule, so both look
// for the same contacts. It is an open line, and as a sensor it notices obstacles without pushing
// them. Its mask leaves out SHAPE, so it does not answer to the shape being cut.
Record sensorLine()
{
    return {{"type", classOf<PolygonShape>()},
            {"closedShape", false},
            {"contactGroup", ContactGroups::SLICE_LINE},
            {"contactGroupMask", ContactGroups::OBSTACLE},
            {"isSensor", true}};
}

// The name "shape" is used at three levels: for the object, which the slice line and GameModel
// look up, for the outline within the body, and for the graphic that "targetGraphicID" points to.
// Changing one does not change the others.
Record shape()
{
    const Record outline{{"id", "shape"},
                         {"type", classOf<InvertedPolygonShape>()},
                         {"contactGroup", ContactGroups::SHAPE},
                         {"contactGroupMask", ContactGroups::OBSTACLE}};

    // The edge rule comes after the obstacle rule, so a blocked slice does not lose the level.
    const Array behaviors{
        physics(Body::STATIC, outline), definition("sliceableShape", classOf<SliceableShapeBehavior>(), Record()),
        definition("shapeGraphic", classOf<ShapeGraphicBehavior>(), Record{{"targetGraphicID", "shape"}}),
        leftToTheLevel(definition("sliceObstacles", classOf<SliceObstaclesBehavior>(),
                                  Record{{"testShape", sensorLine()}, {"obstacleTag", GameObjectTags::OBSTACLE}})),
        leftToTheLevel(definition("sliceableEdges", classOf<SliceableEdgesBehavior>(),
                                  Record{{"edgeColor", 0xFFFFFF}, {"edgeWidth", 4}}))};
    const Record graphic =
        definition("shape", classOf<ShapeGraphic>(), Record{{"cache", true}, {"smoothing", false}, {"isStatic", true}});
    // Tags and contact groups number the same words differently: SHAPE is 2 as a tag but 1 as a
    // contact group, and OBSTACLE is 1 as a tag but 2 as a group. Mixing them up would compile and
    // select the wrong objects.
    return {{"id", "shape"},
            {"depth", 1},
            {"tagsMask", GameObjectTags::SHAPE},
            {"behaviors", behaviors},
            {"graphics", Array{graphic}}};
}

// The look and sounds of a slice. A dash of 22 and a gap of 10 repeat every 32 units, so a line of
// 320 holds ten dashes. The sounds are listed by rising "minLength", starting at 0 so that short
// slices are covered too; a length of 100 lies between the limits of the medium and the long
// sound. The effect identifiers have to exist in Effects.
Record sliceLineLook()
{
    return {{"graphicID", "line"},
            {"lineColor", 0xFFFFFF},
            {"lineSpaceLength", 10},
            {"lineDashLength", 22},
            {"lineThickness", 10},
            {"sliceSounds", Array{Record{{"minLength", 0}, {"sound", "quorvel.assets.sounds.SliceShort"}},
                                  Record{{"minLength", 75}, {"sound", "quorvel.assets.sounds.SliceMedium"}},
                                  Record{{"minLength", 150}, {"sound", "quorvel.assets.sounds.SliceLong"}}}},
            {"secretSliceSound", "quorvel.assets.sounds.SliceSecret"},
            {"sliceBrokenSoundID", "quorvel.assets.sounds.SliceBroken"},
            {"sliceBrokenEffectID", "sliceBreak"},
            {"sliceInvalidSoundID", "quorvel.assets.sounds.SliceInvalid"},
            {"sliceInvalidEffectID", "sliceInvalid"},
            {"sliceBlockedSoundID", "quorvel.assets.sounds.SliceBlocked"},
            {"sliceBlockedEffectID", "sliceBlocked"},
            {"sliceCompleteEffectID", "sliceComplete"}};
}

Record sliceLine()
{
    // The graphic behaviour reaches the "line" graphic through its "graphicID"; the bitmap itself
    // is given no configuration here.
    const Array behaviors{physics(Body::MOVING, sensorLine()),
                          definition("sliceShape", classOf<SliceShapeBehavior>(),
                                     Record{{"shapeObjectID", "shape"}, {"slicePadding", 20}}),
                          definition("sliceLineGraphic", classOf<SliceLineGraphicBehavior>(), sliceLineLook())};
    return {{"id", "sliceLine"},
            {"depth", 3},
            {"tagsMask", GameObjectTags::SLICE_LINE},
            {"behaviors", behaviors},
            {"graphics", Array{definition("line", classOf<BitmapGraphic>())}}};
}

// The piece cut off the shape. It has no physics behaviour and no tag, so it takes no part in
// collisions and the obstacle rule does not pick it up; its motion comes from the fall-away
// behaviour alone.
Record removedShape()
{
    const Record fall{{"minRotationalVelocity", 0.2},
                      {"maxRotationalVelocity", 0.5},
                      {"gravity", point(0, 200)},
                      {"fadeRate", 0.5},
                      {"fadeColor", 0x333333}};
    // Unlike the graphic of the shape itself, this one is not marked as static, because the piece
    // turns and falls.
    const Record graphic = definition("shape", classOf<ShapeGraphic>(), Record{{"cache", true}, {"smoothing", false}});
    return {{"id", "removedShape"},
            {"depth", 0},
            {"behaviors", Array{definition("fallAway", classOf<FallAwayBehavior>(), fall)}},
            {"graphics", Array{graphic}}};
}

// A moving obstacle. Its mask is 2 | 1 | 4 = 7, so it meets other balls, the shape and the slice
// line. Both the shape and the line name OBSTACLE in their own masks, so each pair agrees from
// both sides.
Record ball()
{
    const Record circle{
        {"type", classOf<CircleShape>()},
        {"radius", 50},
        {"contactGroup", ContactGroups::OBSTACLE},
        {"contactGroupMask", ContactGroups::OBSTACLE | ContactGroups::SHAPE | ContactGroups::SLICE_LINE}};
    const Array behaviors{physics(Body::MOVING, circle),
                          definition("resolveCollisions", classOf<ResolveBallCollisionsBehavior>()),
                          definition("scale", classOf<ScaleBehavior>())};
    const Record graphic = definition("shape", classOf<SpriteGraphic>(),
                                      Record{{"resourceID", "quorvel.assets.graphics.Ball"},
                                             {"cache", true},
                                             {"pixelSnapping", true},
                                             {"smoothing", false}});
    // The OBSTACLE tag is what the shape's "sliceObstacles" behaviour is told to look for.
    return {{"id", "ball"},
            {"depth", 2},
            {"tagsMask", GameObjectTags::OBSTACLE},
            {"behaviors", behaviors},
            {"graphics", Array{graphic}}};
}

// A picture without behaviours. Its depth of -1 puts it behind every other object, even the
// removed piece at 0.
Record endLevel6Message()
{
    const Record graphic =
        definition("", classOf<BitmapGraphic>(), Record{{"resourceID", "quorvel.assets.levels.EndLevel6Message"}});
    return {{"id", "endLevel6Message"}, {"depth", -1}, {"graphics", Array{graphic}}};
}

} // namespace

const Array& GameObjects::objects()
{
    // Built once, on the first call. An object made by a new helper has to be added to this list
    // to become part of the configuration.
    static const Array definitions{shape(), sliceLine(), removedShape(), ball(), endLevel6Message()};
    return definitions;
}

} // namespace quorvel
