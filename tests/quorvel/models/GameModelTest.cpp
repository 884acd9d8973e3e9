/*
 * Checks how wins turn into points and records, which levels are open, and how stored games are
 * read back. The tests that use a current game set up a PlayedLevel with its designs first and
 * then call startGame. To play, finish makes the cuts and hands the resulting state to the same
 * GameModel that the test holds. Most records are compared as one string from storedLevels, so a
 * wrong value in a field that the test doesn't mention by itself still fails.
 */
#include "quorvel/models/GameModel.h"

#include "framework/mvc/ModelFactory.h"
#include "framework/util/SerializationUtility.h"
#include "quorvel/models/LevelSummary.h"
#include "support/quorvel/PlayedLevel.h"

#include <algorithm>
#include <climits>
#include <gmock/gmock.h>

using namespace quorvel;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

// The reference stays useful after finish because finish asks ModelFactory for the model again and
// must get this same instance.
GameModel& startGame()
{
    GameModel& model = *ModelFactory::getModel<GameModel>();
    model.startNewGame();
    return model;
}

/// A ball at its left edge makes the left piece stay.
LevelDesign scoredSquare(std::string id, bool stateSaved = true)
{
    LevelDesign level = squareLevel({ballAt({15, 100})});
    level.id = std::move(id);
    // Reaching the goal exactly is a win: the square is 200 wide, so a cut at x 100 leaves a ratio
    // of 0.5.
    level.goal = 0.5;
    level.points = 100;
    level.stateSaved = stateSaved;
    return level;
}

// Each cut is a vertical drag from y -10 to 210, beyond both ends of the 200 high square, so it
// crosses the whole shape. As the left piece stays, a cut at x leaves x / 200 of the area.
Ref<LevelSummary> finish(PlayedLevel& game, const std::string& levelID, const std::vector<double>& cuts)
{
    game.play(levelID);
    for (const double x : cuts)
        game.drag({{x, -10}, {x, 210}});
    return refAs<LevelSummary>(ModelFactory::getModel<GameModel>()->saveLevel(levelID, game.state()));
}

std::string storedLevels(const IGameState& game)
{
    return game.serializeToObject()["levels"].toString();
}

} // namespace

TEST(GameModel, ScoresAWin)
{
    // Points are the worth times the removed share, divided by the slices and rounded down: 100 *
    // 0.75 / 2 gives 37. A win that counts earns at least 1, as with 200 slices. No worth, no
    // positive slice count, or a ratio that is zero, negative or NaN gives 0.
    const struct {
        int worth, slices;
        double areaRatio;
        int points;
    } cases[] = {{100, 1, 0.3, 70},   {100, 2, 0.25, 37}, {100, 3, 0.3, 23}, {100, 200, 0.29, 1},
                 {100, 0, 0.3, 0},    {100, 1, 0, 0},     {0, 1, 0.3, 0},    {100, INT_MIN, 0.3, 0},
                 {100, 1, -1e300, 0}, {100, 1, 1e308, 1}, {100, 1, NAN, 0},  {INT_MAX, 1, 1e-300, INT_MAX}};
    for (const auto& [worth, slices, areaRatio, points] : cases)
        EXPECT_EQ(GameModel::getLevelPoints(worth, slices, areaRatio), points) << slices << " " << areaRatio;
}

TEST(GameModel, KeepsTheBestOfEachKind)
{
    // The third win leaves 30 / 200 = 0.15 after three slices, so it scores 85 / 3, rounded down
    // to 28. Equalling a record is no new best: the second win again takes three slices for 16
    // points, and only its smaller area counts. The fourth win's cut at 0 runs along the edge and
    // removes nothing, but still counts as a slice, hence 50 / 2 = 25.
    const struct {
        std::vector<double> cuts;
        int points;
        bool fewestSlices, leastArea, mostPoints;
        int total;
    } wins[] = {{{150, 120, 100}, 16, true, true, true, 16},
                {{150, 120, 99}, 16, false, true, false, 16},
                {{150, 120, 30}, 28, false, true, true, 28},
                {{0, 100}, 25, true, false, false, 28},
                {{50}, 75, true, false, true, 75}};

    PlayedLevel game({scoredSquare("scored")});
    const GameModel& model = startGame();
    for (const auto& [cuts, points, fewestSlices, leastArea, mostPoints, total] : wins) {
        const Ref<LevelSummary> summary = finish(game, "scored", cuts);
        EXPECT_THAT(std::tuple(summary->points, summary->sliceCountNewBest, summary->remainingAreaNewBest,
                               summary->pointsNewBest),
                    FieldsAre(points, fewestSlices, leastArea, mostPoints));
        EXPECT_EQ(summary->endShapePoints, game.outline());
        // The total counts a level once, by its highest-scoring win, so the fourth win's 25 points
        // leave it at 28.
        EXPECT_EQ(model.getGamePoints(*model.currentGameState()), total);
    }
    // slices and areaRatio belong together and describe the win with the most points, here the
    // last one. The best values are kept separately, so 0.15 survives from the third win; scoring
    // them together would give 85 instead of 75.
    EXPECT_EQ(storedLevels(*model.currentGameState()),
              "[{id: scored, slices: 1, bestSlices: 1, areaRatio: 0.25, bestAreaRatio: 0.15}]");
}

TEST(GameModel, RecordsNeitherALossNorALevelThatIsNotSaved)
{
    PlayedLevel game({scoredSquare("scored"), scoredSquare("practice", false)});
    const GameModel& model = startGame();

    // The first cut leaves 0.25 in both levels. The second goes through the ball's position at x
    // 15 and loses, or along the edge at x 0 and wins.
    for (const auto& [levelID, lastCut, status] :
         {std::tuple{"scored", 15.0, LevelStatus::LOST}, {"practice", 0.0, LevelStatus::WON}}) {
        const Ref<LevelSummary> summary = finish(game, levelID, {50, lastCut});
        EXPECT_THAT(std::tuple(summary->status, summary->sliceCount, summary->remainingArea, summary->points),
                    FieldsAre(status, 2, 0.25, 0));
        // Both cuts are counted, but only the one that divided the shape is listed.
        EXPECT_THAT(summary->slices, ElementsAre(Slice{{50, 0}, {50, 200}}));
        EXPECT_FALSE(summary->sliceCountNewBest || summary->remainingAreaNewBest || summary->pointsNewBest);
        EXPECT_EQ(summary->endShapePoints.empty(), status == LevelStatus::LOST);
    }
    EXPECT_EQ(storedLevels(*model.currentGameState()), "[]");
}

TEST(GameModel, UnlocksTheBuiltInLevelsInTurn)
{
    const std::vector<LevelDesign> levels(levelCatalogue().begin(), levelCatalogue().end());
    const PlayedLevel game(levels);
    GameModel& model = startGame();
    const auto openCount = [&] {
        return std::ranges::count_if(levels, [&](const LevelDesign& level) { return !model.levelLocked(level.id); });
    };

    // Two levels are open before the first state is set, and each of the first 14 states opens one
    // more. The fifteenth opens five at once, from 16 to 21.
    for (int next = 1; next <= 15; ++next) {
        EXPECT_EQ(openCount(), next + 1);
        model.setLevelState(make<GameStateLevel>(levels[next].id));
    }
    EXPECT_EQ(openCount(), 21);
    EXPECT_TRUE(model.levelLocked("unknown"));

    // Completing the game lifts the lock even for an ID that no level has, but doesn't mark the
    // tutorial as completed.
    model.completeGame();
    EXPECT_EQ(openCount(), 22);
    EXPECT_FALSE(model.levelLocked("unknown") || model.levelCompleted("Tutorial"));
    EXPECT_EQ(model.getGamePoints(*model.currentGameState()), 2700);
}

TEST(GameState, ReadsOlderAndDamagedRecords)
{
    // The third case is a record keyed by level ID instead of an array; the key becomes the id. A
    // count that is fractional or too large for an int reads as 0, and so does a ratio that isn't
    // a number. A missing or unusable best value falls back to the plain one, as for b, where 2.5
    // gives way to 4.
    const struct {
        Value stored;
        std::string_view read;
    } cases[] = {
        {{}, "[]"},
        {"nonsense", "[]"},
        {Record{{"a", Record{{"slices", 3}, {"areaRatio", 0.25}}}},
         "[{id: a, slices: 3, bestSlices: 3, areaRatio: 0.25, bestAreaRatio: 0.25}]"},
        {Array{Record{{"id", "a"}, {"slices", 1e30}, {"bestSlices", 2}, {"areaRatio", "half"}, {"bestAreaRatio", 0.5}}},
         "[{id: a, slices: 0, bestSlices: 2, areaRatio: 0, bestAreaRatio: 0.5}]"},
        {Array{Record{{"id", "a"}, {"slices", 2.5}}, Record{{"id", "b"}, {"slices", 4}, {"bestSlices", 2.5}}},
         "[{id: a, slices: 0, bestSlices: 0, areaRatio: 0, bestAreaRatio: 0}, "
         "{id: b, slices: 4, bestSlices: 4, areaRatio: 0, bestAreaRatio: 0}]"}};

    const TestHost host;
    for (const auto& [stored, read] : cases) {
        const auto game = SerializationUtility::deserialize<GameState>(Record{{"levels", stored}});
        const Ref<GameState> copy = cloneOf(game);
        // Changing the original after cloning shows that the copy has level objects of its own.
        for (const Ref<GameStateLevel>& level : game->levels)
            level->slices = 99;
        EXPECT_EQ(storedLevels(*copy), read);
    }
}

TEST(GameModel, LetsAWinReplaceStoredResultsThatCannotBe)
{
    PlayedLevel game({scoredSquare("scored")});
    GameModel& model = startGame();
    // Taken as they are, -5 slices and a hugely negative ratio would beat any real win, so the
    // records could never improve. They have to count as no result, which leaves 0 points now and
    // lets the next win replace all four values.
    model.setLevelState(SerializationUtility::deserialize<GameStateLevel>(
        Record{{"id", "scored"}, {"slices", -5}, {"areaRatio", -1e300}}));
    EXPECT_EQ(model.getGamePoints(*model.currentGameState()), 0);

    finish(game, "scored", {50});

    EXPECT_EQ(storedLevels(*model.currentGameState()),
              "[{id: scored, slices: 1, bestSlices: 1, areaRatio: 0.25, bestAreaRatio: 0.25}]");
}
