#pragma once

#include "framework/mvc/IModel.h"
#include "platform/geometry/Point.h"
#include "quorvel/Prelude.h"

namespace quorvel {

/// What a level's shape looks like, for screens that do not load the level. An unknown level gives nothing.
class ILevelShapeModel : public virtual IModel {
public:
    /// As designed, before the level is scaled and centred.
    virtual const std::vector<Point>* getLevelShapePoints(std::string_view levelID) const = 0;
    virtual std::optional<std::uint32_t> getLevelShapeColor(std::string_view levelID) const = 0;
};

} // namespace quorvel
