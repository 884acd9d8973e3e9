#pragma once

#include "framework/ICloneable.h"
#include "framework/IObjectSerializable.h"
#include "framework/util/GUID.h"

namespace framework::inline gameEngine {

/// One saved game. Times are in milliseconds since the epoch.
class IGameState : public virtual ICloneable, public virtual IObjectSerializable {
public:
    std::optional<GUID> id;
    /// The kind of game; empty for none.
    std::string gameTypeID;
    double created = 0;
    std::optional<double> lastSaved;
    int playCount = 0;
    /// Where the game was last read from or saved to. It is not stored.
    std::string saveLocation;
};

} // namespace framework::inline gameEngine
