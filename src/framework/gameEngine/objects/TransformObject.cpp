/*
 * Keeps position, scale and rotation as separate values and builds the matrix from them on demand.
 * Reading a state only marks the matrix as outdated; transform() rebuilds it at the next request.
 */
#include "framework/gameEngine/objects/TransformObject.h"

#include "framework/util/SerializationUtility.h"

namespace framework::inline gameEngine {

Matrix TransformObject::transform() const
{
    updateTransform();
    return _transform;
}

void TransformObject::updateTransform() const
{
    if (!_transformChanged)
        return;
    // Scaling follows rotation and so acts along the parent's axes: after a quarter turn, a point
    // from the x axis is stretched by _scale.y.
    _transform = Matrix::rotation(_rotation).then({_scale.x, 0, 0, _scale.y, _position.x, _position.y});
    _transformChanged = false;
}

Matrix TransformObject::getConcatenatedTransform(const std::optional<Matrix>& parent, Point offset) const
{
    // The offset is in the object's own coordinates: offset (1, 0) at scale 2, unrotated at (10,
    // 0), puts the origin at (12, 0).
    const Matrix own = Matrix::translation(offset).then(transform());
    return parent ? own.then(*parent) : own;
}

void TransformObject::initialize(const Value& state)
{
    _position = {};
    _scale = {1, 1};
    _rotation = 0;
    readTransform(state);
}

void TransformObject::restoreState(const Value& state)
{
    readTransform(state);
}

Record TransformObject::getState() const
{
    return {{"position", SerializationUtility::serializePoint(_position)},
            {"rotation", _rotation},
            {"scale", SerializationUtility::serializePoint(_scale)}};
}

void TransformObject::readTransform(const Value& state)
{
    _position = SerializationUtility::deserializePoint(state["position"]).value_or(_position);
    _scale = SerializationUtility::deserializePoint(state["scale"]).value_or(_scale);
    _rotation = state["rotation"].numberOr(_rotation);
    _transformChanged = true;
}

} // namespace framework::inline gameEngine
