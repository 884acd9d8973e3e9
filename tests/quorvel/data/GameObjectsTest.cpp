#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "quorvel/ui/Theme.h"
#include "support/quorvel/PlayedLevel.h"

using namespace quorvel;

TEST(GameObjects, DrawAFallingPieceBehindTheShapeAndTheBallsInFrontOfIt)
{
    constexpr std::uint32_t RED = 0xCC0000;
    PlayedLevel game({squareLevel({ballAt({100, 150})})});
    game.drag({{-10, 50}, {210, 50}});
    game.host.runSeconds(1);

    // By now the piece has dropped to where its middle covers this point of the shape.
    ASSERT_TRUE(game.state().sceneGraph->getFirstObjectByType("removedShape"));
    EXPECT_EQ(game.colorAt({100, 120}), RED);
    EXPECT_EQ(game.colorAt({100, 150}), Theme::INK) << "the ball";
}
