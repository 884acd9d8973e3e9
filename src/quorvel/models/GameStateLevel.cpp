/*
 * Turns one level's results into a record and back, checking the numbers on the way in. clone()
 * takes the same route, so a new field has to be added to both directions to survive a copy.
 */
#include "quorvel/models/GameStateLevel.h"

#include "framework/util/SerializationUtility.h"

namespace quorvel {

namespace {

int countOr(const Value& stored, int fallback)
{
    const int count = stored.wholeIntegerOr(fallback);
    return count >= 0 ? count : fallback;
}

double ratioOr(const Value& stored, double fallback)
{
    const double ratio = stored.numberOr(fallback);
    // NaN fails both comparisons and so gives the fallback.
    return ratio >= 0 && ratio <= 1 ? ratio : fallback;
}

} // namespace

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
    slices = countOr(record["slices"], 0);
    // Needs the slices read just before: a record with 5 slices and no best gets 5.
    bestSlices = countOr(record["bestSlices"], slices);
    areaRatio = ratioOr(record["areaRatio"], 0);
    bestAreaRatio = ratioOr(record["bestAreaRatio"], areaRatio);
}

} // namespace quorvel
