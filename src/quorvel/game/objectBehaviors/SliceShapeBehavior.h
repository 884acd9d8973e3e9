#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/objects/BehaviorBase.h"
#include "framework/input/InputEvent.h"
#include "platform/object/WeakRef.h"
#include "quorvel/game/SliceFailure.h"

namespace framework::inline gameEngine {
class IPhysicsLevelBehavior;
class LevelState;
class PolygonShape;
struct Contact;
} // namespace framework::inline gameEngine

namespace quorvel {

class ISliceableShapeBehavior;

/// Turns the player's drag into slices, and sends the events of SliceEvents.h. The slice that is being drawn is a
/// sensor in the physics world, so that a ball can break it.
///
/// Its object must stand where the shape's does, so that both have the same coordinates.
class SliceShapeBehavior : public BehaviorBase, public virtual IConfigurable {
public:
    using BehaviorBase::BehaviorBase;

    /// So far beyond b, on the ray from a through b.
    static Point getExtendedPoint(Point a, Point b, double length);
    static bool pointsMatch(Point a, Point b);

    void configure(const Value& configuration) override;
    void activate(const Value& state = {}) override;
    void deactivate() override;

    /// Positions are in the level's coordinates.
    void startSlice(Point position);
    void moveSlice(Point position);
    void endSlice();

private:
    void findShape();
    void onInputAction(const InputEvent& event);
    void onInputActionEnded(const InputEvent& event);
    void onContact(const Contact& contact);

    void findCrossings(Point from, Point to);
    void findCrossingsInOrder(Point from, Point to, std::vector<Point>& crossings);
    void lookBehindFinger(Point from, Point to);
    bool settleStartOnOutline(Point from, Point to);
    Point dropRunAlongOutline(Point start, std::vector<Point>& crossings) const;
    void prependLineCrossings(Point start, Point finger);
    bool cutPairs();
    Point wayOut(Point start, Point end);
    bool isOnOutline(Point point) const;
    bool isWithin(Point point) const;
    void drawSlice(Point start, Point finger);
    void dropSlice();
    void announceFailure(std::span<const Point> slicePoints, SliceFailure failure);

    std::string _shapeObjectID;
    int _slicePadding = 0;

    WeakRef<LevelState> _levelState;
    WeakRef<IPhysicsLevelBehavior> _physicsLevelBehavior;
    WeakRef<ISliceableShapeBehavior> _shapeBehavior;
    PolygonShape* _sliceShape = nullptr;

    /// Where the finger was last followed to, while it is down.
    std::optional<Point> _currentPosition;
    /// The start of the slice that is being drawn.
    std::optional<Point> _lastIntersection;

    /// Members so that their storage is reused.
    std::vector<Point> _crossings;
    std::vector<Point> _lineCrossings;
};

} // namespace quorvel
