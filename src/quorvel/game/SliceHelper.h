#pragma once

#include "framework/collections/CollectionUtility.h"
#include "quorvel/Prelude.h"

#include <array>
#include <span>

namespace quorvel {

/// Splits an outline by the ids of its points, so that whatever else belongs to a point can follow it.
class SliceHelper {
public:
    /// The ids of the two pieces, each wound like the outline. The positions are those of ShapeSliceData.
    static std::array<std::vector<int>, 2> sliceShape(std::span<const int> outlineIDs, std::span<const int> sliceIDs,
                                                      double startPosition, double endPosition);

    /// For each wanted id, the item or extra item that has it. One that none has is passed over.
    template <class Items, class ExtraItems>
    static Items getItemsByID(const Items& items, std::span<const int> itemIDs, const ExtraItems& extraItems,
                              std::span<const int> extraIDs, std::span<const int> wantedIDs)
    {
        Items found;
        for (const int id : wantedIDs) {
            if (const int index = CollectionUtility::indexOf(itemIDs, id); index >= 0)
                found.push_back(items[index]);
            else if (const int extraIndex = CollectionUtility::indexOf(extraIDs, id); extraIndex >= 0)
                found.push_back(extraItems[extraIndex]);
        }
        return found;
    }
};

} // namespace quorvel
