#pragma once

#include "framework/configuration/IConfiguration.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// The section of a level that says what part it plays in the player's progress. Without it, a level plays none.
class LevelLockConfiguration : public virtual IConfiguration {
public:
    /// Later levels are locked until this one is won, provided that its state is saved.
    bool required = false;
    /// The menu's list ends at the first hidden level that is locked.
    bool hidden = false;
    /// Wins are scored and recorded.
    bool stateSaved = false;

    Ref<ICloneable> clone() const override;
    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
};

} // namespace quorvel
