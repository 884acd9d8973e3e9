#pragma once

#include "framework/ICloneable.h"
#include "framework/IObjectSerializable.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// The saved results of one level. Points are not saved, so that they follow a change of the level's worth.
class GameStateLevel : public virtual ICloneable, public virtual IObjectSerializable {
public:
    explicit GameStateLevel(std::string id = {}) : id(std::move(id)) {}

    std::string id;

    /// Both of the win that scored best.
    int slices = 0;
    double areaRatio = 0;

    /// Each the least of any win; 0 for none yet.
    int bestSlices = 0;
    double bestAreaRatio = 0;

    Ref<ICloneable> clone() const override;
    Record serializeToObject(const Value& context = {}) const override;

    /// A record from before the best values were kept has its best-scoring win for them. A value that no win can
    /// give counts as missing.
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
};

} // namespace quorvel
