/*
 * Checks what a player sees and hears of a slice by swiping in a played level and reading back
 * pixels, scene objects, sounds and effects. Most tests build a level, swipe, run a set number of
 * frames and compare. The number matters, because falling, fading and wiping are judged at one
 * exact moment, worked out at 60 frames a second.
 */
#include "framework/gameEngine/effects/Effect.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/media/SoundManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/CursorManager.h"
#include "platform/display/Container.h"
#include "platform/drawing/BitmapData.h"
#include "platform/object/Class.h"
#include "quorvel/models/SecretsModel.h"
#include "support/quorvel/PlayedLevel.h"

#include <gmock/gmock.h>

using namespace quorvel;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::uint32_t BACKGROUND = 0x333333;
constexpr std::uint32_t RED = 0xCC0000;
constexpr std::uint32_t WHITE = 0xFFFFFF;

/// The sounds that have begun since the last call, and the effects that there are.
std::vector<std::string> takeFeedback(const PlayedLevel& game)
{
    std::vector<std::string> names;
    for (const std::string name : {"Short", "Medium", "Long", "Secret", "Broken", "Invalid", "Blocked"}) {
        if (SoundManager::soundIsPlaying(*ResourceManager::getSound("quorvel.assets.sounds.Slice" + name)))
            names.push_back(name);
    }
    // Stopping the sounds makes the next call report only newer ones. Effects are left alone, so
    // one that is still running is listed again.
    SoundManager::stopSoundEffects();
    for (auto effects = game.state().sceneGraph->effects(); const Effect* effect = effects.next();)
        names.push_back(effect->typeID);
    return names;
}

} // namespace

TEST(ShapeDrawing, FillsAPlainShapeWhollyAtAnyScaleAndMarksItsUnsliceableEdges)
{
    // Edge 7 joins the last of the eight points to the first, which is the left side. At a scale
    // of 1.5 the outline, 200 wide, covers 300 pixels, so x = 299 is inside and x = 300 is not.
    LevelDesign level = uLevel({}, {7});
    level.scale = 1.5;
    PlayedLevel game({level});
    game.host.runFrames();

    for (const Point inside : {Point{80, 100}, Point{299, 0}, Point{299, 299}, Point{150, 210}})
        EXPECT_EQ(game.colorAt(inside), RED);
    EXPECT_EQ(game.colorAt({150, 100}), BACKGROUND);
    EXPECT_EQ(game.colorAt({-2, 150}), WHITE);
    EXPECT_EQ(game.colorAt({300, 150}), BACKGROUND);
}

TEST(ShapeDrawing, KeepsThePictureInPlaceOnBothPieces)
{
    LevelDesign level = levelCatalogue()[1];
    level.balls.clear();
    level.unsliceableEdges = {0};
    PlayedLevel game({level});
    game.host.runFrames();
    const Ref<BitmapData> before = game.host.window().clone();

    game.drag({{-10, 120}, {310, 120}});
    GameObject& piece = *game.state().sceneGraph->getFirstObjectByType("removedShape");
    // Without its fall the piece stays where it was cut off, so the two pieces together must give
    // the earlier picture.
    piece.deactivateBehavior("fallAway");
    game.host.runSeconds(1);

    EXPECT_EQ(piece.position(), game.toStage({150, 60}));
    EXPECT_TRUE(samePixels(game.host.window(), *before));
}

TEST(FallingPiece, SpinsDropsAndFadesIntoTheBackground)
{
    PlayedLevel game({squareLevel()});
    for (const auto& [direction, spin] : {std::pair{0.75, -0.35}, std::pair{0.5, 0.35}}) {
        game.play("square");
        // The first number picks the direction of the spin: 0.75 turns it negative, while 0.5
        // still counts as positive.
        game.host.queueRandom({direction, 0.5});
        game.drag({{50, -10}, {50, 210}});
        const GameSceneGraph& scene = *game.state().sceneGraph;
        const GameObject& piece = *scene.getFirstObjectByType("removedShape");

        game.host.runFrames(45);
        EXPECT_NEAR(piece.rotation(), spin * 0.75, 1e-9);
        // The strip's middle starts at (25, 100). A speed that gains 200 a second before each of
        // 45 moves adds 200 * (1 + 2 + ... + 45) / 3600 = 57.5.
        EXPECT_TRUE(isNear(piece.position(), game.toStage({25, 157.5})));
        // After 0.75 of 2 seconds the piece keeps 0.625 of its opacity. RED has no blue, so the
        // blue channel holds the background's share alone.
        EXPECT_NEAR(game.colorAt({25, 157}) >> 16, 0xCC * 0.625 + 0x33 * 0.375, 1);
        EXPECT_NEAR(game.colorAt({25, 157}) & 0xFF, 0x33 * 0.375, 1);

        // That makes 119 frames, one short of 2 seconds. The piece is looked up again because the
        // reference must not be used once it is gone.
        game.host.runFrames(74);
        EXPECT_TRUE(scene.getFirstObjectByType("removedShape"));
        game.host.runFrames(2);
        EXPECT_FALSE(scene.getFirstObjectByType("removedShape"));
    }
}

TEST(SliceLine, IsDashedFromItsStartAndWipedAwayInTheFingersDirection)
{
    PlayedLevel game({squareLevel()});
    game.press({-10, 150});
    game.move({140, 150});
    game.move({110, 150});
    game.host.runFrames();
    // From the start at x = -10, dashes 22 long with gaps of 10 begin at 0, 32, 64 and 96. The
    // last is cut short at 110, where the finger came back to.
    for (const auto& [position, color] : {std::pair{Point{0, 145}, WHITE},
                                          {{21, 154}, WHITE},
                                          {{22, 150}, RED},
                                          {{32, 150}, WHITE},
                                          {{10, 155}, RED},
                                          {{109, 150}, WHITE},
                                          {{110, 150}, RED}})
        EXPECT_EQ(game.colorAt(position), color) << testing::PrintToString(position);

    game.release({210, 150});
    game.host.runFrames(2);
    // After two frames the wipe has passed 38 but not 42, while 58 lies in the gap from 54 to 64.
    // Row 147 belongs to the larger piece above the cut, which stays in place and shows red where
    // a dash is gone.
    for (const auto& [x, color] : {std::pair{10.0, RED}, {38, RED}, {42, WHITE}, {58, RED}, {66, WHITE}, {196, WHITE}})
        EXPECT_EQ(game.colorAt({x, 147}), color) << x;
}

TEST(SliceLine, AnswersEachEndWithItsSoundAndEffects)
{
    // The first three cuts measure 74.9, 75 and 150 inside the square, so 75 is already Medium and
    // 150 already Long. The line x = 150 hits a ball and x = 120 parts the two. Edge 1, on the
    // right, is blocked: ending there adds sliceInvalid, starting there does not.
    const struct {
        std::vector<Point> path;
        std::vector<std::string> feedback;
    } cases[] = {{{{-4.5, 65.9}, {49.5, -6}}, {"Short", "sliceComplete"}},
                 {{{-45, 120}, {90, -60}}, {"Medium", "sliceComplete"}},
                 {{{-90, 240}, {180, -120}}, {"Long", "sliceComplete"}},
                 {{{-10, 20}, {50, 20}}, {"sliceInvalid"}},
                 {{{0, -20}, {0, 220}}, {}},
                 {{{150, -10}, {150, 210}}, {"Broken", "sliceBreak"}},
                 {{{120, -10}, {120, 210}}, {"Invalid", "sliceInvalid"}},
                 {{{210, 20}, {-10, 20}}, {"Blocked", "sliceBlocked"}},
                 {{{-10, 20}, {210, 20}}, {"Blocked", "sliceBlocked", "sliceInvalid"}}};

    PlayedLevel game({squareLevel({ballAt({90, 150}), ballAt({150, 150})}, {1})});
    for (const auto& [path, feedback] : cases) {
        // Starting afresh also clears the effects of the case before, which takeFeedback would
        // otherwise list again.
        game.play("square");
        game.drag(path);
        EXPECT_EQ(takeFeedback(game), feedback);
    }
}

TEST(SliceLine, BurstsIntoDashesThatFlyOffFromWhereTheyWere)
{
    PlayedLevel game({squareLevel({ballAt({15, 50})})});
    game.host.queueRandom({0.25, 0.75, 0.375});

    // Long enough for one dash, which sets off at (30, -60) and a quarter of a turn a second.
    game.drag({{-10, 50}, {30, 50}});
    game.host.runFrames(60);

    // The dash covered x = 0 to 22, hence the 11. In 60 frames it moves 30 across and 60 up, less
    // a fall of 100 * 61 / 120, and its quarter turn makes 22 by 10 into 10 by 22.
    const Rectangle dash = game.state().sceneGraph->effects().next()->getDrawBounds(std::nullopt).value();
    EXPECT_TRUE(isNear(dash.center(), game.toStage({11 + 30, 50 - 60 + 100 * 61.0 / 120})));
    EXPECT_TRUE(isNear(Point{dash.width, dash.height}, Point{10, 22}));
}

TEST(SliceLine, LeavesNoTraceOnceItsEffectsAreOver)
{
    PlayedLevel game({squareLevel({ballAt({90, 150}), ballAt({150, 150})}, {1})},
                     {.host = {.width = 600, .height = 1000}, .magnification = 1.25});
    game.host.runFrames();
    const Ref<BitmapData> before = game.host.window().clone();

    // In turn these end inside the square, hit a ball, part the two balls and end at the blocked
    // edge. None of them cuts, so the shape must look as before.
    for (const std::vector<Point>& path : {std::vector<Point>{{-10, 20}, {80, 47.3}},
                                           {{133, -10}, {152, 210}},
                                           {{110, -10}, {123, 210}},
                                           {{-10, 60}, {210, 21}}}) {
        game.press(path.front());
        game.move((path.front() + path.back()) / 2);
        game.host.runFrames(3);
        game.release(path.back());
    }
    game.host.runSeconds(6);

    SoundManager::stopSoundEffects();
    EXPECT_THAT(takeFeedback(game), IsEmpty());
    EXPECT_TRUE(samePixels(game.host.window(), *before));
}

TEST(SecretCursor, IsToggledByItsKeysAndChangesTheSoundOfASlice)
{
    // The codes 65, 66, 65 are the keys A, B, A. The unlocking sound is one that takeFeedback
    // knows, so it is reported as "Blocked".
    const Record secrets{{"type", classOf<SecretsModel>()},
                         {"secretCursorKeys", Array{65, 66, 65}},
                         {"secretCursorID", "secret"},
                         {"secretCursorUnlockedSound", "quorvel.assets.sounds.SliceBlocked"}};
    PlayedLevel game({squareLevel()}, {.moreModels = {secrets}});
    const auto cursor = make<Container>();
    game.host.root().addChild(cursor);
    CursorManager::initialize(cursor);
    const auto type = [&](std::string_view keys) {
        for (const char key : keys)
            game.host.pressKey(key);
    };

    // C spoils the first try, but the A and B after it begin a new one that a single A completes.
    type("ABCAB");
    EXPECT_FALSE(cursor->visible());
    type("A");
    EXPECT_TRUE(cursor->visible());
    game.drag({{-10, 20}, {210, 20}});
    EXPECT_THAT(takeFeedback(game), ElementsAre("Secret", "Blocked", "sliceComplete"));

    // The A that ended the last sequence also begins this one, so B and A are enough.
    type("BA");
    EXPECT_FALSE(cursor->visible());
    game.drag({{-10, 40}, {210, 40}});
    // Switching off plays no unlocking sound. The first cut's effect is still there, so
    // sliceComplete comes twice.
    EXPECT_THAT(takeFeedback(game), ElementsAre("Long", "sliceComplete", "sliceComplete"));
}
