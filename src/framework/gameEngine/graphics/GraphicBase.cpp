/*
 * Holds what the graphics have in common: reading and writing their appearance, and combining the
 * owner's matrix and colour transform with their own. Subclasses build their draw() on
 * drawOptions() and their getDrawBounds() on boundsUnder(), so that both apply the same
 * concatenated transform.
 */
#include "framework/gameEngine/graphics/GraphicBase.h"

#include "framework/gameEngine/graphics/ColorConcatenation.h"
#include "framework/util/SerializationUtility.h"

namespace framework::inline gameEngine {

namespace {

/// A raster is up to a pixel larger than its drawing, and a copy lands up to half a pixel off.
constexpr double SNAPPING_MARGIN = 1.5;

} // namespace

void GraphicBase::initialize(const Value& state)
{
    TransformObject::initialize(state);
    readAppearance(state);
}

void GraphicBase::restoreState(const Value& state)
{
    TransformObject::restoreState(state);
    readAppearance(state);
}

void GraphicBase::readAppearance(const Value& state)
{
    // A null state changes nothing, but a record resets what it lacks: without "visible" the
    // graphic becomes visible, and a missing or unknown blend mode name gives NORMAL.
    if (state.isNull())
        return;
    visible = state["visible"].booleanOr(true);
    blendMode = enumNamed<BlendMode>(state["blendMode"].textOr("")).value_or(BlendMode::NORMAL);
    colorTransform = SerializationUtility::deserializeColorTransform(state["colorTransform"]);
}

Record GraphicBase::getState() const
{
    Record state = TransformObject::getState();
    state.set("visible", visible);
    state.set("blendMode", nameOf(blendMode));
    state.set("colorTransform", SerializationUtility::serializeColorTransform(colorTransform));
    return state;
}

std::optional<Rectangle> GraphicBase::getDrawBounds(const std::optional<Matrix>& /*matrix*/)
{
    throw Error("Not implemented");
}

std::optional<ColorTransform>
GraphicBase::getConcatenatedColorTransform(const std::optional<ColorTransform>& owner) const
{
    return concatenate(colorTransform, owner);
}

bool GraphicBase::isPlain(const Matrix& ownerMatrix, const std::optional<ColorTransform>& ownerColor) const
{
    // The graphic's own transform may only move it, because the raster is made for the owner's
    // scale. The colour transforms are tested for presence, so even a neutral one from the owner
    // makes this false.
    return blendMode == BlendMode::NORMAL && ownerMatrix.isAxisAligned() && transform().isTranslation() &&
           !ownerColor && !colorTransform;
}

DrawOptions GraphicBase::drawOptions(const Matrix& ownerMatrix, const std::optional<ColorTransform>& ownerColor,
                                     Point offset, bool smoothing) const
{
    // A missing colour transform becomes a default one here. A caller that must know whether there
    // is one has to ask getConcatenatedColorTransform().
    return {.matrix = getConcatenatedTransform(ownerMatrix, offset),
            .colorTransform = getConcatenatedColorTransform(ownerColor).value_or(ColorTransform{}),
            .blendMode = blendMode,
            .smoothing = smoothing};
}

Rectangle GraphicBase::boundsUnder(const std::optional<Matrix>& ownerMatrix, const Rectangle& content) const
{
    // The margin is added after mapping, so it is measured in target pixels whatever the scale.
    // Without a matrix nothing is snapped, and the content is returned as it is.
    return ownerMatrix ? getConcatenatedTransform(ownerMatrix).map(content).grown(SNAPPING_MARGIN) : content;
}

} // namespace framework::inline gameEngine
