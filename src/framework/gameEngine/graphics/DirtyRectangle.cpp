/*
 * Gathers the rectangles drawn in a frame and, when it is finished, unites them with those of the
 * frame before, so that places just left are repainted too. Kept rectangles join in only when
 * their number at a place differs between the two frames.
 */
#include "framework/gameEngine/graphics/DirtyRectangle.h"

#include "platform/geometry/PixelRect.h"

#include <algorithm>
#include <utility>

namespace framework::inline gameEngine {

void DirtyRectangle::add(const Rectangle& bounds)
{
    _bounds = unite(_bounds, bounds);
}

void DirtyRectangle::finishFrame()
{
    // Both calls add to _bounds, so they must come before it is taken below.
    addMissing(_kept, _lastKept);
    addMissing(_lastKept, _kept);
    _lastKept = _kept;
    _kept.clear();

    const Rectangle bounds = std::exchange(_bounds, std::nullopt).value_or(Rectangle{});
    if (_lastBounds)
        _area = PixelRect::around(_lastBounds->united(bounds)).toRectangle();
    _lastBounds = bounds;
}

void DirtyRectangle::reset()
{
    _area.reset();
    _lastBounds.reset();
}

void DirtyRectangle::addMissing(const std::vector<Rectangle>& wanted, const std::vector<Rectangle>& present)
{
    // Counted, since one of two things in the same place may go.
    for (const Rectangle& bounds : wanted) {
        // With two kept here in the last frame and one now, 1 < 2 adds the place.
        if (std::ranges::count(present, bounds) < std::ranges::count(wanted, bounds))
            add(bounds);
    }
}

} // namespace framework::inline gameEngine
