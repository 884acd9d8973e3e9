/*
 * Tests a point against the hit area when there is one, passing through global coordinates, so the
 * two objects may sit anywhere in the tree.
 */
#include "platform/display/Sprite.h"

namespace platform {

bool Sprite::isHitAt(Point point) const
{
    if (!_hitArea)
        return covers(point);
    // A hit area whose transform has no inverse, such as one scaled to nothing, takes no hits.
    const auto toHitArea = _hitArea->globalTransform().inverted();
    return toHitArea && _hitArea->covers(toHitArea->map(localToGlobal(point)));
}

} // namespace platform
