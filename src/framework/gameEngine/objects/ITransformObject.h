/*
 * Lets callers read and change position, scale and rotation without knowing the class behind them.
 * It stores nothing itself; an implementing class supplies the values, with angles in radians both
 * ways.
 */
#pragma once

#include "framework/Prelude.h"
#include "platform/object/Object.h"

namespace framework::inline gameEngine {

class ITransformObject : public virtual Object {
public:
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual double scaleX() const = 0;
    virtual double scaleY() const = 0;
    /// In radians.
    virtual double rotation() const = 0;

    virtual void setX(double x) = 0;
    virtual void setY(double y) = 0;
    virtual void setScaleX(double scale) = 0;
    virtual void setScaleY(double scale) = 0;
    virtual void setRotation(double radians) = 0;
};

} // namespace framework::inline gameEngine
