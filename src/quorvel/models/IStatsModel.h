#pragma once

#include "framework/gameEngine/levels/ILevelSummary.h"
#include "framework/mvc/IModel.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// A service that collects the results of won levels. A build need not have one.
class IStatsModel : public virtual IModel {
public:
    virtual bool available() const = 0;

    /// The summary is a LevelSummary.
    virtual void saveLevelStats(const ILevelSummary& summary) = 0;
};

} // namespace quorvel
