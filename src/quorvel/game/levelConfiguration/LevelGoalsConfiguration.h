#pragma once

#include "framework/configuration/IConfiguration.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// The section of a level that says how it is won and what that is worth.
class LevelGoalsConfiguration : public virtual IConfiguration {
public:
    /// The level is won when this share of the starting area, or less, remains.
    double maxRemainingArea = 0;
    /// A record without it reads as false.
    bool progressVisible = true;
    int points = 0;

    Ref<ICloneable> clone() const override;
    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
};

} // namespace quorvel
