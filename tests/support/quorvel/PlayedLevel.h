#pragma once

#include "framework/gameEngine/levels/LevelState.h"
#include "framework/gameEngine/objects/GameObject.h"
#include "framework/gameEngine/physics/IPhysicsBody.h"
#include "quorvel/data/LevelCatalogue.h"
#include "quorvel/game/events/SliceEvents.h"
#include "support/TestHost.h"
#include "support/Testing.h"

namespace quorvel {

class ISliceableShapeBehavior;
class StatsBehavior;

/// A red square of side 200 that cannot be won, and a U of that size whose arms and base are 60 wide.
LevelDesign squareLevel(std::vector<BallDesign> balls = {}, std::vector<int> unsliceableEdges = {});
LevelDesign uLevel(std::vector<BallDesign> balls = {}, std::vector<int> unsliceableEdges = {});

/// Of radius 10.
BallDesign ballAt(Point position, Point velocity = {});

struct PlayedLevelOptions {
    TestHostOptions host;
    /// Of the drawing alone.
    double magnification = 1;
    Array moreModels;
};

/// The game's services, models and content, with a play controller that never ends a level, and no screens.
/// Positions are in the shape's coordinates.
class PlayedLevel : public virtual Object {
public:
    /// Plays the first of the levels.
    explicit PlayedLevel(const std::vector<LevelDesign>& levels, const PlayedLevelOptions& options = {});
    ~PlayedLevel() override;

    void play(std::string_view levelID);

    void press(Point position) { host.touchDown(toStage(position)); }
    void move(Point position) { host.touchMove(toStage(position)); }
    void release(Point position) { host.touchUp(toStage(position)); }

    /// A press at the first position, one move to each of the others, and a release. No frame runs meanwhile.
    void drag(const std::vector<Point>& path);

    Point toStage(Point position) const { return position + shapeObject().position(); }
    std::uint32_t colorAt(Point position) const;

    LevelState& state() const;
    GameObject& shapeObject() const;
    ISliceableShapeBehavior& shape() const;
    const std::vector<Point>& outline() const;
    double area() const;
    StatsBehavior& stats() const;
    std::vector<IPhysicsBody*> balls() const;

    TestHost host;

    /// How each slice of this level has ended, as in "cut 0,50 200,50", "canceled 0,50 80,50" or "Invalid 0,50 200,50".
    std::vector<std::string> answers;

private:
    void note(std::string_view answer, const SliceEvent& event);
    void onCompleted(const SliceEvent& event) { note("cut", event); }
    void onCanceled(const SliceEvent& event) { note("canceled", event); }
    void onFailed(const SliceFailedEvent& event) { note(nameOf(event.sliceFailure.tag), event); }
};

} // namespace quorvel
