#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/physics/IPhysicsBody.h"
#include "framework/util/IBehaviorOwner.h"

#include <vector>

namespace framework::inline gameEngine {

class PhysicsBody : public virtual IConfigurable, public virtual IPhysicsBody {
public:
    explicit PhysicsBody(IBehaviorOwner* bodyOwner = nullptr) : owner(bodyOwner) {}
    ~PhysicsBody() override;

    /// The game object whose behaviour made the body, if any.
    IBehaviorOwner* owner;

    /// Has no effect: nothing turns a body.
    double angularVelocity = 0;

    /// Takes a PhysicsBodyConfiguration, or the record of one, which may add "position" and "velocity".
    void configure(const Value& configuration) override;

    Point scale() const override { return _scale; }
    void setScale(Point scale) override;

    std::span<const Ref<IPhysicsShape>> shapes() const override { return _shapes; }
    void addShape(Ref<IPhysicsShape> shape) override;
    void removeShape(IPhysicsShape& shape) override;

    std::uint32_t contactGroup() const override { return _filter.group; }
    std::uint32_t contactGroupMask() const override { return _filter.mask; }
    std::optional<Rectangle> getBoundingBox() const override;
    void accelerate(double dx, double dy) override { velocity += {dx, dy}; }

private:
    void removeAllShapes();

    std::vector<Ref<IPhysicsShape>> _shapes;
    Point _scale{1, 1};
    ContactFilter _filter{0, 0};
    mutable std::optional<Rectangle> _bounds;
};

} // namespace framework::inline gameEngine
