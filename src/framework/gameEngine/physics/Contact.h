#pragma once

#include "framework/gameEngine/physics/IPhysicsShape.h"

#include <limits>

namespace framework::inline gameEngine {

/// One side of a contact, as it was when the contact was tested: later changes to the body do not reach it.
struct ContactShape {
    IPhysicsShape* shape = nullptr;
    /// The positions of the shape's body before and after the step's movement.
    Point startPosition;
    Point endPosition;
    Point velocity;
};

/// A listener finds its own body on the shape side, and the normal as seen from there.
struct Contact {
    ContactShape shape;
    ContactShape otherShape;
    /// Set by the checker that finds the contact, which says what its length means.
    std::optional<Point> normal;
    /// The fraction of the step at which the shapes first touched. NaN unless a swept checker found the contact.
    double timeOfImpact = std::numeric_limits<double>::quiet_NaN();
};

/// Tells whether the two sides touch, and only then sets the normal. One that serves queries must accept its two
/// classes of shape on either side.
using ContactChecker = bool (*)(Contact& contact);

} // namespace framework::inline gameEngine
