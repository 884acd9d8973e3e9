/*
 * Holds the current game and turns finished levels into summaries and saved records. saveLevel()
 * gathers the summary from the level's behaviors, then compares a win with the level's record and
 * updates both. Scores are worked out from slices and area whenever they are needed. A game has to
 * be started or loaded before records are read or written, because the state is null until then.
 */
#include "quorvel/models/GameModel.h"

#include "framework/gameEngine/events/GameEvent.h"
#include "framework/gameEngine/levels/LevelSetup.h"
#include "framework/gameEngine/levels/LevelState.h"
#include "framework/gameEngine/levels/StageSetup.h"
#include "framework/gameEngine/models/ILevelSetupModel.h"
#include "framework/gameEngine/objects/GameObject.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/mvc/ModelFactory.h"
#include "platform/Application.h"
#include "platform/object/Numbers.h"
#include "quorvel/game/levelBehaviors/ILevelProgressBehavior.h"
#include "quorvel/game/levelBehaviors/StatsBehavior.h"
#include "quorvel/game/levelConfiguration/LevelGoalsConfiguration.h"
#include "quorvel/game/levelConfiguration/LevelLockConfiguration.h"
#include "quorvel/game/objectBehaviors/IShapeBehavior.h"
#include "quorvel/models/LevelSummary.h"

#include <algorithm>

namespace quorvel {

namespace {

// Runs stage by stage in playing order, which levelLocked() relies on. The pointers do not own the
// levels.
std::vector<const LevelSetup*> allLevels()
{
    std::vector<const LevelSetup*> levels;
    for (const Ref<StageSetup>& stage : ModelFactory::getModel<ILevelSetupModel>()->getStages()) {
        for (const Ref<LevelSetup>& level : stage->levels)
            levels.push_back(level.get());
    }
    return levels;
}

bool isRecorded(const LevelSetup& level)
{
    const auto* lock = level.getConfigurationSection<LevelLockConfiguration>();
    return lock && lock->stateSaved;
}

bool locksLaterLevels(const LevelSetup& level)
{
    // isRecorded() has to come first, as it also establishes that the configuration section
    // exists.
    return isRecorded(level) && level.getConfigurationSection<LevelLockConfiguration>()->required;
}

// A level without goals is worth 0 and therefore scores 0.
int pointsOf(const LevelSetup& level, int slices, double areaRatio)
{
    const auto* goals = level.getConfigurationSection<LevelGoalsConfiguration>();
    return GameModel::getLevelPoints(goals ? goals->points : 0, slices, areaRatio);
}

GameStateLevel* findRecord(const GameState& game, std::string_view levelID)
{
    const auto found = std::ranges::find(game.levels, levelID, &GameStateLevel::id);
    return found == game.levels.end() ? nullptr : found->get();
}

// Slices, area and points are compared separately, so the record's bests can come from different
// wins. A 0 in the record means no value yet, and the first win replaces it. The new-best flags
// are raised for recorded levels alone.
void recordWin(const LevelSetup& level, LevelSummary& summary, GameStateLevel& record)
{
    const bool recorded = isRecorded(level);
    if (record.bestSlices == 0 || summary.sliceCount < record.bestSlices) {
        summary.sliceCountNewBest = recorded;
        record.bestSlices = summary.sliceCount;
    }
    if (record.bestAreaRatio == 0 || summary.remainingArea < record.bestAreaRatio) {
        summary.remainingAreaNewBest = recorded;
        record.bestAreaRatio = summary.remainingArea;
    }

    // Has to be worked out before the record is overwritten. In a level worth 1000, an old win
    // with 4 slices and 0.2 of the area left gives 200, and a new one with 2 slices and 0.5 left
    // gives 250. The new pair is stored, while the best area stays 0.2.
    const int oldPoints = pointsOf(level, record.slices, record.areaRatio);
    summary.points = recorded ? pointsOf(level, summary.sliceCount, summary.remainingArea) : 0;
    if (oldPoints == 0 || summary.points > oldPoints) {
        summary.pointsNewBest = recorded;
        record.slices = summary.sliceCount;
        record.areaRatio = summary.remainingArea;
    }
}

// If a behavior is absent, its values stay at the summary's defaults.
Ref<LevelSummary> summarize(const std::string& levelID, const LevelState& levelState)
{
    auto summary = make<LevelSummary>();
    summary->levelID = levelID;
    summary->status = levelState.status();
    if (const auto* stats = levelState.getBehaviorByType<StatsBehavior>()) {
        summary->sliceCount = stats->sliceCount();
        summary->slices = stats->slices;
    }
    if (const auto* progress = levelState.getBehaviorByType<ILevelProgressBehavior>())
        summary->remainingArea = progress->currentProgress();
    return summary;
}

} // namespace

int GameModel::getLevelPoints(int points, int slices, double areaRatio)
{
    if (slices > 0 && areaRatio > 0 && points > 0)
        return floorToInteger(std::max(1.0, points * (1 - areaRatio) / slices));
    return 0;
}

void GameModel::configure(const Value& configuration)
{
    _shapeObjectID = configuration["shapeObjectID"].textOr("");
}

Ref<IGameState> GameModel::createNewGameState(const std::string& /*gameTypeID*/)
{
    return make<GameState>();
}

IGameState& GameModel::startNewGame(const std::string& gameTypeID)
{
    const Ref<IGameState> game = createNewGameState(gameTypeID);
    game->id = GUID::create();
    game->created = Application::current().now();
    game->playCount = 1;
    // Comes after the fields are set, since it sends GAME_LOADED and listeners should find a
    // complete game.
    loadGameState(game);
    return *_gameState;
}

void GameModel::loadGameState(Ref<IGameState> game)
{
    _gameState = Value(std::move(game)).asObject<GameState>();
    dispatchEvent(GameEvent(GameEvent::GAME_LOADED));
}

Ref<ILevelSummary> GameModel::saveLevel(const std::string& levelID, const LevelState& levelState)
{
    Ref<LevelSummary> summary = summarize(levelID, levelState);
    // A level that was not won leaves the records untouched and its summary without points.
    if (summary->status != LevelStatus::WON)
        return summary;

    const LevelSetup* level = ModelFactory::getModel<ILevelSetupModel>()->getLevel(levelID);
    if (!level)
        throw Error("Level not found: " + levelID);
    // The blank record gives recordWin() zeros to compare with, and from here on the level counts
    // as completed.
    if (isRecorded(*level) && !levelCompleted(levelID))
        setLevelState(make<GameStateLevel>(levelID));
    if (GameStateLevel* record = getLevelState(levelID))
        recordWin(*level, *summary, *record);

    const GameObject* shapeObject = levelState.sceneGraph->getObject(_shapeObjectID);
    // Without the object or its behavior, the end shape stays empty.
    if (const auto* shape = shapeObject ? shapeObject->getBehaviorByType<IShapeBehavior>() : nullptr)
        summary->endShapePoints = shape->points();
    return summary;
}

bool GameModel::levelLocked(std::string_view levelID) const
{
    // Stops at the level itself, so neither it nor later levels can lock it. An unknown id is
    // checked against every level.
    for (const LevelSetup* level : allLevels()) {
        if (level->id == levelID)
            return false;
        if (locksLaterLevels(*level) && !levelCompleted(level->id))
            return true;
    }
    return false;
}

GameStateLevel* GameModel::getLevelState(std::string_view levelID) const
{
    return findRecord(*_gameState, levelID);
}

void GameModel::setLevelState(Ref<GameStateLevel> level)
{
    auto& levels = _gameState->levels;
    if (const auto old = std::ranges::find(levels, level->id, &GameStateLevel::id); old != levels.end())
        *old = std::move(level);
    else
        levels.push_back(std::move(level));
}

int GameModel::getGamePoints(const IGameState& game) const
{
    // Summing as a double keeps many large scores from overflowing an int along the way.
    double total = 0;
    for (const LevelSetup* level : allLevels()) {
        if (const GameStateLevel* record = findRecord(dynamic_cast<const GameState&>(game), level->id))
            total += pointsOf(*level, record->slices, record->areaRatio);
    }
    return roundToInteger(total);
}

// Replaces existing records too, even better ones. Each value is above 0 because 0 would score
// nothing and read as not yet set: a level worth 1000 then scores 500.
void GameModel::completeGame()
{
    for (const LevelSetup* level : allLevels()) {
        if (!isRecorded(*level))
            continue;
        auto record = make<GameStateLevel>(level->id);
        record->slices = record->bestSlices = 1;
        record->areaRatio = record->bestAreaRatio = 0.5;
        setLevelState(std::move(record));
    }
}

} // namespace quorvel
