/*
 * Merges a new rectangle with one it overlaps, or with the eighth when the eight places are full
 * and the first seven lie clear of it.
 */
#include "platform/display/Damage.h"

namespace platform {

void Damage::add(PixelRect area)
{
    if (area.empty())
        return;
    for (std::size_t index = 0; index < _count; ++index) {
        const bool outOfRoom = index + 1 == _areas.size();
        if (outOfRoom || !area.intersected(_areas[index]).empty()) {
            area = area.united(_areas[index]);
            _areas[index] = _areas[--_count];
            // The union may touch rectangles already passed, so the search starts over; with one
            // fewer stored each time, it ends.
            return add(area);
        }
    }
    _areas[_count++] = area;
}

} // namespace platform
