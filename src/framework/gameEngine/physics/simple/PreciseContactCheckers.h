#pragma once

#include "framework/gameEngine/physics/Contact.h"

namespace framework::inline gameEngine {

/// Contact checkers that follow both shapes through the whole step and report when they first touch.
class PreciseContactCheckers {
public:
    /// Whether the two bounding boxes, each stretched over its movement, overlap or touch.
    static bool checkContactShapeBounds(Contact& contact);

    /// The normal runs from the other circle's centre to that of the shape side, at the moment of impact.
    static bool checkCircleCircleContact(Contact& contact);

    /// The circle may be on either side. The normal is the edge turned a quarter, or the way from a corner to the
    /// circle's centre.
    static bool checkCirclePolygonContact(Contact& contact);

    /// The same without the test of the bounds, and taking the polygon as closed or open whatever it says itself.
    static bool sweepCircleAgainstOutline(Contact& contact, bool closed);

    /// The normal is (1, 0) or (0, 1). Rectangles that touch or overlap at the start have no impact.
    static bool checkRectangleRectangleContact(Contact& contact);

    /// Not available: these throw for shapes that pass the test of the bounds.
    static bool checkCircleRectangleContact(Contact& contact);
    static bool checkRectanglePolygonContact(Contact& contact);
    static bool checkPolygonPolygonContact(Contact& contact);
};

} // namespace framework::inline gameEngine
