/*
 * Cuts an outline into two rings of ids by joining stretches of the outline with the slice's ids,
 * taken one way for one piece and the other way for its counterpart.
 */
#include "quorvel/game/SliceHelper.h"

#include "platform/object/Numbers.h"

namespace quorvel {

namespace {

std::vector<int> join(std::initializer_list<std::span<const int>> parts)
{
    std::vector<int> joined;
    for (const std::span<const int> part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

} // namespace

std::array<std::vector<int>, 2> SliceHelper::sliceShape(std::span<const int> outlineIDs, std::span<const int> sliceIDs,
                                                        double startPosition, double endPosition)
{
    const int count = static_cast<int>(outlineIDs.size());
    const auto ids = [&](int from, int until) { return outlineIDs.subspan(from, until - from); };
    const int beforeStart = floorToInteger(startPosition);
    // The last edge ends at vertex 0, so with four points an end at 3.5 gives 0, not 4.
    const int afterEnd = ceilToInteger(endPosition) % count;

    std::vector<int> forward(sliceIDs.begin(), sliceIDs.end());
    std::vector<int> backward(sliceIDs.rbegin(), sliceIDs.rend());
    // With both ends on one edge and the start further along, as from 1.7 to 1.3, the slice runs
    // against the outline, so its two directions change places.
    if (beforeStart == floorToInteger(endPosition) && startPosition > endPosition)
        std::swap(forward, backward);

    if (beforeStart > afterEnd)
        return {join({ids(afterEnd, beforeStart + 1), forward}),
                join({backward, ids(beforeStart + 1, count), ids(0, afterEnd)})};
    if (beforeStart == afterEnd)
        return {join({ids(0, beforeStart), backward, ids(beforeStart + 1, count)}),
                join({ids(beforeStart, beforeStart + 1), forward})};
    // Of four points, 0.5 to 2.5 gives 0, slice, 3 and 1, 2, reversed slice.
    return {join({ids(0, beforeStart + 1), forward, ids(afterEnd, count)}),
            join({ids(beforeStart + 1, afterEnd), backward})};
}

} // namespace quorvel
