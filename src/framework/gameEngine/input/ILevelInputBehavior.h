#pragma once

#include "framework/util/IBehavior.h"
#include "platform/geometry/Point.h"

namespace platform {
class DisplayObject;
}

namespace framework::inline gameEngine {

/// Turns pointer and keys into the actions of the selected control scheme, sent as InputEvents on the level state.
class ILevelInputBehavior : public virtual IBehavior {
public:
    /// Input anywhere on the target's stage counts. Positions are in the coordinate object's coordinates, or else in
    /// the stage's. A press or a release that was missed is made up for at once.
    virtual void startMonitoring(DisplayObject& target, DisplayObject* coordinateSystem = nullptr) = 0;

    /// Ends the actions that are held.
    virtual void stopMonitoring() = 0;

    /// Where the pointer is, for the action of a move and for that of a press that lasts.
    virtual std::optional<Point> getActionPosition(int action) const = 0;
    virtual bool actionIsActive(int action) const = 0;

    /// Whether any input of the scheme gives the action.
    virtual bool actionExists(int action) const = 0;
};

} // namespace framework::inline gameEngine
