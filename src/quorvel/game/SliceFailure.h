#pragma once

#include "platform/geometry/Point.h"
#include "quorvel/Prelude.h"

#include <array>

namespace framework::inline gameEngine {
class IPhysicsShape;
}

namespace quorvel {

/// Why a slice was refused.
struct SliceFailure {
    enum class Kind {
        /// The line meets a ball, which loses the level.
        Broken,
        /// An end lies on an edge that cannot be sliced.
        Blocked,
        /// Both pieces would hold balls.
        Invalid,
        NoArea,
        OutsideShape
    };

    Kind tag;
    /// Of Broken: the ball's.
    const IPhysicsShape* shape = nullptr;
    /// Of Blocked: the end that is.
    Point point;

    static constexpr SliceFailure Broken(const IPhysicsShape& ball) { return {Kind::Broken, &ball, {}}; }
    static constexpr SliceFailure Blocked(Point end) { return {Kind::Blocked, nullptr, end}; }
    static const SliceFailure Invalid;
    static const SliceFailure NoArea;
    static const SliceFailure OutsideShape;

    bool operator==(const SliceFailure&) const = default;
};

inline constexpr SliceFailure SliceFailure::Invalid{Kind::Invalid, nullptr, {}};
inline constexpr SliceFailure SliceFailure::NoArea{Kind::NoArea, nullptr, {}};
inline constexpr SliceFailure SliceFailure::OutsideShape{Kind::OutsideShape, nullptr, {}};

constexpr auto namesOf(SliceFailure::Kind)
{
    return std::array{"Broken", "Blocked", "Invalid", "NoArea", "OutsideShape"};
}

} // namespace quorvel
