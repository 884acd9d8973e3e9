#pragma once

#include "framework/IInitializable.h"
#include "framework/gameEngine/objects/ITransformObject.h"
#include "platform/geometry/Matrix.h"
#include "platform/object/Value.h"

namespace framework::inline gameEngine {

/// Turns, then scales along the parent's axes, then moves. Its state record holds "position", "scale" and "rotation".
class TransformObject : public virtual IInitializable, public virtual ITransformObject {
public:
    double x() const final { return _position.x; }
    double y() const final { return _position.y; }
    Point position() const { return _position; }
    double scaleX() const final { return _scale.x; }
    double scaleY() const final { return _scale.y; }
    double rotation() const final { return _rotation; }

    void setX(double x) final { change(_position.x, x); }
    void setY(double y) final { change(_position.y, y); }
    void setPosition(Point position) { change(_position, position); }
    void setScaleX(double scale) final { change(_scale.x, scale); }
    void setScaleY(double scale) final { change(_scale.y, scale); }
    void setRotation(double radians) final { change(_rotation, radians); }

    /// From the object's coordinates to its parent's.
    Matrix transform() const;
    void updateTransform() const;

    /// The offset, then the object's own transform, then the parent's.
    Matrix getConcatenatedTransform(const std::optional<Matrix>& parent, Point offset = {}) const;

    /// What the state leaves out is reset by initialize() and kept by restoreState().
    void initialize(const Value& state = {}) override;
    void deinitialize() override {}
    virtual void restoreState(const Value& state);
    virtual Record getState() const;

private:
    template <class T>
    void change(T& component, T value)
    {
        component = value;
        _transformChanged = true;
    }

    void readTransform(const Value& state);

    Point _position;
    Point _scale{1, 1};
    double _rotation = 0;
    mutable Matrix _transform;
    mutable bool _transformChanged = false;
};

} // namespace framework::inline gameEngine
