#pragma once

#include "framework/gameEngine/physics/Contact.h"

namespace framework::inline gameEngine {

/// Contact checkers that look only at where the step ends. Their normal is the depth of the overlap: moving the
/// circle by its negative leaves the two shapes just touching.
class OverlapContactCheckers {
public:
    /// Whether the two bounding boxes overlap or touch.
    static bool checkContactShapeBounds(Contact& contact);

    /// Circles that just touch are not in contact. The normal is that of the shape side.
    static bool checkCircleCircleContact(Contact& contact);

    /// The normal is the circle's, on either side. A circle just beyond the last point of an open polygon is not
    /// in contact: see Polygon::edgeCandidate().
    static bool checkCirclePolygonContact(Contact& contact);
};

} // namespace framework::inline gameEngine
