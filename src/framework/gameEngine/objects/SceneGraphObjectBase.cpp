/*
 * Adds visibility and colour to the transform that TransformObject keeps. Each state method calls
 * its base first and then handles its own two entries, so one record describes the whole object.
 */
#include "framework/gameEngine/objects/SceneGraphObjectBase.h"

#include "framework/gameEngine/graphics/ColorConcatenation.h"
#include "framework/util/SerializationUtility.h"

namespace framework::inline gameEngine {

void SceneGraphObjectBase::initialize(const Value& state)
{
    TransformObject::initialize(state);
    // Without a state only the transform returns to its defaults; visible and colorTransform stay
    // as they are.
    if (state.isNull())
        return;
    visible = state["visible"].booleanOr(true);
    colorTransform = SerializationUtility::deserializeColorTransform(state["colorTransform"]);
}

void SceneGraphObjectBase::restoreState(const Value& state)
{
    TransformObject::restoreState(state);
    if (state.isNull())
        return;
    // A missing "visible" keeps the current value here, whereas initialize() falls back to true.
    // The colour transform has no such fallback and is always replaced by what the record yields.
    visible = state["visible"].booleanOr(visible);
    colorTransform = SerializationUtility::deserializeColorTransform(state["colorTransform"]);
}

Record SceneGraphObjectBase::getState() const
{
    Record state = TransformObject::getState();
    state.set("visible", visible);
    state.set("colorTransform", SerializationUtility::serializeColorTransform(colorTransform));
    return state;
}

std::optional<Rectangle> SceneGraphObjectBase::getDrawBounds(const std::optional<Matrix>& matrix)
{
    return Rectangle::at(matrix ? matrix->map(position()) : position());
}

std::optional<ColorTransform>
SceneGraphObjectBase::getConcatenatedColorTransform(const std::optional<ColorTransform>& parent) const
{
    return concatenate(colorTransform, parent);
}

} // namespace framework::inline gameEngine
