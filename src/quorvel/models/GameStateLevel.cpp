#include "quorvel/models/GameStateLevel.h"

#include "framework/util/SerializationUtility.h"

namespace quorvel {

Ref<ICloneable> GameStateLevel::clone() const
{
    return SerializationUtility::deserialize<GameStateLevel>(serializeToObject());
}

Record GameStateLevel::serializeToObject(const Value& /*context*/) const
{
    return {{"id", id},
            {"slices", slices},
            {"bestSlices", bestSlices},
            {"areaRatio", areaRatio},
            {"bestAreaRatio", bestAreaRatio}};
}

void GameStateLevel::deserializeFromObject(const Value& record, const Value& /*context*/)
{
    id = record["id"].textOr("");
    slices = record["slices"].integerOr(0);
    bestSlices = record["bestSlices"].integerOr(slices);
    areaRatio = record["areaRatio"].numberOr(0);
    bestAreaRatio = record["bestAreaRatio"].numberOr(areaRatio);
}

} // namespace quorvel
