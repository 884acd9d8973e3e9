/*
 * Runs real levels of the game for tests: it starts the services from an altered copy of the
 * configuration, opens a level, sends touches and reads the result. The constructor starts
 * services, sound and scenes in that order and then calls play(), which a test may call again to
 * change level. Listeners on the slice line add a text to the answers for each outcome. The
 * accessors look their objects up anew at each call, so a pointer or reference kept from one level
 * should not be used after the next has been loaded.
 */
#include "support/quorvel/PlayedLevel.h"

#include "framework/gameEngine/controllers/PlayControllerBase.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/gameEngine/physics/IPhysicsBehavior.h"
#include "framework/gameEngine/views/PlayViewBase.h"
#include "framework/math/Polygon.h"
#include "framework/media/SoundManager.h"
#include "framework/mvc/SceneModel.h"
#include "framework/mvc/ViewManager.h"
#include "framework/util/ObjectUtility.h"
#include "platform/object/Class.h"
#include "platform/object/Numbers.h"
#include "quorvel/data/Configuration.h"
#include "quorvel/data/GameObjectTags.h"
#include "quorvel/data/Levels.h"
#include "quorvel/game/CurrentLevel.h"
#include "quorvel/game/levelBehaviors/StatsBehavior.h"
#include "quorvel/game/objectBehaviors/ISliceableShapeBehavior.h"
#include "quorvel/models/TemplatedLevelSetupModel.h"
#include "support/framework/Services.h"

namespace quorvel {

namespace {

class MagnifyingController : public PlayControllerBase {
public:
    void configure(const Value& data) override { _magnification = data["magnification"].asNumber(); }

protected:
    // The scaling comes after the base transform, so the offsets set there grow too: at
    // magnification 2, what the base puts at (90, 250) is drawn at (180, 500).
    void updateDrawTransform(Matrix& transform) override
    {
        PlayControllerBase::updateDrawTransform(transform);
        transform = transform.then(Matrix::scaling(_magnification, _magnification));
    }

private:
    double _magnification = 1;
};

Record configurationFor(const std::vector<LevelDesign>& levels, const PlayedLevelOptions& options)
{
    // The changes below go into a clone, so the shared configuration stays as it was for the next
    // level that is set up.
    Record tree = ObjectUtility::cloneValue(Configuration::tree()).asRecord();
    // The record returned has to share its contents with the tree, because the callers change the
    // tree by calling set() on it.
    const auto entryOf = [&](const Class& model) {
        return ObjectUtility::getProperty(tree, {"models", Record{{"type", model}}}).asRecord();
    };

    Array records;
    for (const LevelDesign& level : levels)
        records.push(Levels::levelRecord(level));
    // This replaces the stages of the game, so only the levels passed in can be played.
    entryOf(classOf<TemplatedLevelSetupModel>()).set("stages", Array{Record{{"id", "main"}, {"levels", records}}});

    const Record play{{"type", classOf<PlayViewBase>()},
                      {"controllerType", classOf<MagnifyingController>()},
                      {"magnification", options.magnification}};
    Record scenes = entryOf(classOf<SceneModel>());
    // The scene "main" holds nothing but an empty view, which gives the destructor a place to go
    // that has no level in it.
    scenes.set("scenes",
               Record{{"main", Record{{"views", Array{"empty"}}}}, {"play", Record{{"views", Array{"play"}}}}});
    scenes.set("views", Record{{"empty", Record{{"type", classOf<View>()}}}, {"play", play}});

    for (const Value& model : options.moreModels)
        tree["models"].asArray().push(model);
    return tree;
}

std::string textOf(Point point)
{
    // Rounding to hundredths keeps tiny errors of calculation out of the expected texts: 33.3333
    // becomes 3333 hundredths and is written as 33.33.
    const auto rounded = [](double number) { return numberToText(roundHalfUp(number * 100) / 100); };
    return rounded(point.x).append(",").append(rounded(point.y));
}

} // namespace

LevelDesign squareLevel(std::vector<BallDesign> balls, std::vector<int> unsliceableEdges)
{
    return {.id = "square",
            .color = 0xCC0000,
            .outline = {{0, 0}, {200, 0}, {200, 200}, {0, 200}},
            .unsliceableEdges = std::move(unsliceableEdges),
            .balls = std::move(balls)};
}

LevelDesign uLevel(std::vector<BallDesign> balls, std::vector<int> unsliceableEdges)
{
    LevelDesign level = squareLevel(std::move(balls), std::move(unsliceableEdges));
    level.id = "horseshoe";
    // The gap between the arms opens at y = 0 and ends at y = 140. A horizontal line at y = 50
    // therefore meets the outline four times, at x = 0, 60, 140 and 200.
    level.outline = {{0, 0}, {60, 0}, {60, 140}, {140, 140}, {140, 0}, {200, 0}, {200, 200}, {0, 200}};
    return level;
}

BallDesign ballAt(Point position, Point velocity)
{
    return {"ball", 0.2, position, velocity};
}

// The list of levels must not be empty, since its front is played at once.
PlayedLevel::PlayedLevel(const std::vector<LevelDesign>& levels, const PlayedLevelOptions& options) : host(options.host)
{
    startServices(host, configurationFor(levels, options));
    SoundManager::initialize();
    startScenes(host);
    play(levels.front().id);
}

PlayedLevel::~PlayedLevel()
{
    // The members still exist while this body runs, so the play scene is left before the host and
    // the answers are destroyed.
    ViewManager::loadScene("main");
}

void PlayedLevel::play(std::string_view levelID)
{
    // The scene has to be loaded first: the slice line looked up below belongs to the new level,
    // and so each load needs its listeners added again. Clearing the answers after the load also
    // drops any that came in while the old level was being left.
    ViewManager::loadScene("play", Record{{"levelID", levelID}});
    answers.clear();
    GameObject& line = *state().sceneGraph->getObject("sliceLine");
    line.addEventListener(SliceEvent::SLICE_COMPLETED, this, &PlayedLevel::onCompleted);
    line.addEventListener(SliceEvent::SLICE_CANCELED, this, &PlayedLevel::onCanceled);
    line.addEventListener(SliceFailedEvent::SLICE_FAILED, this, &PlayedLevel::onFailed);
}

// The path needs at least one point. With just one, the press is followed directly by the release;
// otherwise the last point gets both a move and the release.
void PlayedLevel::drag(const std::vector<Point>& path)
{
    press(path.front());
    for (const Point position : std::span(path).subspan(1))
        move(position);
    release(path.back());
}

std::uint32_t PlayedLevel::colorAt(Point position) const
{
    const Point pixel = toStage(position);
    // Rounding down picks the pixel that contains the point, so 149.5 reads pixel 149. A point
    // exactly on a right or lower edge at a whole number reads the pixel just beyond it.
    return host.colorAt(floorToInteger(pixel.x), floorToInteger(pixel.y));
}

LevelState& PlayedLevel::state() const
{
    return currentLevelState();
}

GameObject& PlayedLevel::shapeObject() const
{
    return *state().sceneGraph->getObject("shape");
}

ISliceableShapeBehavior& PlayedLevel::shape() const
{
    return *shapeObject().getBehaviorByType<ISliceableShapeBehavior>();
}

const std::vector<Point>& PlayedLevel::outline() const
{
    return shape().points();
}

double PlayedLevel::area() const
{
    return Polygon::area(outline());
}

StatsBehavior& PlayedLevel::stats() const
{
    return *state().getBehaviorByType<StatsBehavior>();
}

// The bodies still belong to their behaviors. Every object with the obstacle tag must have a
// physics behavior, as the result of the lookup is used unchecked.
std::vector<IPhysicsBody*> PlayedLevel::balls() const
{
    std::vector<IPhysicsBody*> bodies;
    for (const GameObject* ball : state().sceneGraph->getObjectsByTag(GameObjectTags::OBSTACLE))
        bodies.push_back(&ball->getBehaviorByType<IPhysicsBehavior>()->body());
    return bodies;
}

void PlayedLevel::note(std::string_view answer, const SliceEvent& event)
{
    std::string& text = answers.emplace_back(answer);
    for (const Point point : event.slicePoints)
        text.append(" ").append(textOf(point));
}

} // namespace quorvel
