/*
 * Plays a small level with one flying ball to see how a game object, its physics body and the
 * level's physics world stay in step. The records from ballLevel define all three. The tests play
 * the level, change the object or its body, and read back position, radius and the number of
 * shapes in the world.
 */
#include "framework/gameEngine/physics/simple/PhysicsBehavior.h"

#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/gameEngine/physics/simple/PhysicsLevelBehavior.h"
#include "framework/util/SerializationUtility.h"
#include "platform/object/Class.h"
#include "support/framework/Physics.h"
#include "support/framework/SmallGame.h"

using namespace framework;

namespace {

/// One ball, of radius 50 at a fifth of its size, that flies up and to the right.
SmallGameOptions ballLevel(bool worldIsActive)
{
    const Record body{{"shapes", Array{Record{{"type", classOf<CircleShape>()}, {"radius", 50}}}}};
    const Record physics{
        {"id", "physics"}, {"type", classOf<PhysicsBehavior>()}, {"configuration", Record{{"body", body}}}};
    const Record world{{"id", "physics"}, {"type", classOf<PhysicsLevelBehavior>()}, {"active", worldIsActive}};
    // The key "physics" under "behaviors" matches the id of the object's behaviour above, which is
    // how the velocity reaches it.
    const Record state{{"position", point(50, 50)},
                       {"scale", point(0.2, 0.2)},
                       {"rotation", 1},
                       {"behaviors", Record{{"physics", Record{{"velocity", point(90, -90)}}}}}};
    const Record ball{{"id", "ball"}, {"objectID", "ball"}, {"state", state}};
    return {.level = {{"behaviors", Array{world}}, {"objects", Array{ball}}},
            .objects = {Record{{"id", "ball"}, {"behaviors", Array{physics}}}}};
}

int shapesInTheWorld(const SmallGame& game)
{
    std::vector<IPhysicsShape*> shapes;
    return game.level().getBehaviorByType<IPhysicsLevelBehavior>()->getShapesInBounds({0, 0, 500, 500}, shapes);
}

} // namespace

TEST(PhysicsBehavior, TheObjectFollowsItsBodyWhileTheBehaviourIsActive)
{
    SmallGame game(ballLevel(true));
    game.play();
    game.host.runFrames();
    GameObject& ball = *game.level().sceneGraph->getObject("ball");
    // Three units at 90 per second are a thirtieth of a second, covered by play and runFrames
    // together.
    EXPECT_TRUE(isNear(ball.position(), {53, 47}));
    EXPECT_EQ(ball.rotation(), 1);
    EXPECT_EQ(shapesInTheWorld(game), 1);

    ball.deactivateBehavior("physics");
    ball.setPosition({200, 300});
    game.host.runFrames();
    EXPECT_EQ(shapesInTheWorld(game), 0);

    ball.activateBehavior("physics");
    game.host.runFrames();
    // The position set while the behaviour was off wins over the body's old one, and no movement
    // is added to it.
    EXPECT_EQ(ball.position(), (Point{200, 300}));
    EXPECT_EQ(shapesInTheWorld(game), 1);
}

TEST(PhysicsBehavior, AnObjectFromThePoolStartsAfreshInTheNextWorld)
{
    SmallGame game(ballLevel(true));
    game.play();
    const auto bodyOfBall = [&]() -> IPhysicsBody& {
        return game.level().sceneGraph->getObject("ball")->getBehaviorByType<IPhysicsBehavior>()->body();
    };
    // Holding a reference keeps the body's address from being reused, so the pointer comparison
    // below proves that the same body came back.
    const Ref<IPhysicsBody> body = refTo(bodyOfBall());
    body->setScale({0.32, 0.32});
    body->velocity = {7, 7};

    game.play();
    EXPECT_EQ(&bodyOfBall(), body.get());
    // The radius is 50 * 0.2 from the level's state, not the 16 that a scale of 0.32 gives.
    // Likewise, the step of 1.5 below fits the velocity 90, not 7.
    EXPECT_DOUBLE_EQ(body->getShapeByType<CircleShape>()->radius(), 10);
    EXPECT_TRUE(isNear(body->position, {51.5, 48.5}));
    EXPECT_EQ(shapesInTheWorld(game), 1);
}

TEST(PhysicsBehavior, NeedsAnActiveWorld)
{
    // The world is still listed in the level; being inactive is enough to make play fail.
    SmallGame game(ballLevel(false));
    EXPECT_EQ(errorMessageOf([&] { game.play(); }), "Physics level behavior not set");
}
