#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/objects/BehaviorBase.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// Has an object drop, spin and fade into a colour, and removes it when nothing else is left of it.
class FallAwayBehavior : public BehaviorBase, public virtual IConfigurable, public virtual IUpdateable {
public:
    using BehaviorBase::BehaviorBase;

    void configure(const Value& configuration) override;

    /// Without "velocity" it starts at rest; without "rotationalVelocity" it spins at random.
    void activate(const Value& state = {}) override;
    void deactivate() override;
    void update(double seconds) override;

private:
    double randomSpin() const;
    ColorTransform fade() const;

    Point _gravity;
    double _minRotationalVelocity = 0;
    double _maxRotationalVelocity = 0;
    double _fadeRate = 0;
    std::uint32_t _fadeColor = 0;

    Point _velocity;
    double _rotationalVelocity = 0;
    /// From 0 to 1.
    double _fadePosition = 0;
};

} // namespace quorvel
