/*
 * Defines the four effects that the slice line names when a slice breaks, is blocked, is invalid
 * or is completed. The identifiers must match those in the slice line's graphic behaviour in
 * GameObjects.
 */
#include "quorvel/data/Effects.h"

#include "framework/gameEngine/effects/AnimationEffect.h"
#include "framework/util/SerializationUtility.h"
#include "platform/object/Class.h"
#include "quorvel/game/effects/SliceBreakEffect.h"
#include "quorvel/game/effects/SliceInvalidEffect.h"

#include <numbers>

namespace quorvel {

namespace {

// The highest depth among the game objects is 3, that of the slice line, so new objects have to
// stay below 10.
constexpr int ABOVE_ALL_OBJECTS = 10;

Record effect(std::string_view id, const Class& type, const Record& configuration)
{
    return {{"id", id}, {"type", type}, {"depth", ABOVE_ALL_OBJECTS}, {"configuration", configuration}};
}

} // namespace

const Array& Effects::effects()
{
    // An invalid and a completed slice share one class and differ only in configuration: the
    // completed one clears its dashes half as fast again, 1200 against 800, and reverses their
    // offset. The rotational speed limit is one full turn in radians.
    static const Array definitions{effect("sliceBreak", classOf<SliceBreakEffect>(),
                                          {{"gravity", point(0, 100)},
                                           {"maxDashSpeedX", 60},
                                           {"maxDashSpeedY", 120},
                                           {"maxDashRotationalSpeed", 2 * std::numbers::pi}}),
                                   effect("sliceBlocked", classOf<AnimationEffect>(),
                                          {{"resourceID", "quorvel.assets.graphics.SliceBlocked"}, {"cache", true}}),
                                   effect("sliceInvalid", classOf<SliceInvalidEffect>(), {{"dashDisappearRate", 800}}),
                                   effect("sliceComplete", classOf<SliceInvalidEffect>(),
                                          {{"dashDisappearRate", 1200}, {"reverseDashOffset", true}})};
    return definitions;
}

} // namespace quorvel
