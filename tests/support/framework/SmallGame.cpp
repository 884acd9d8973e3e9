/*
 * Builds the configuration of a game with a single level and starts the framework on it. The
 * constructor assembles the model entries and the settings, then hands them to startServices() and
 * startScenes(). The game first shows an empty scene; play() switches to the scene with the play
 * view and leave() switches back. Both go through the static ViewManager, which the constructor
 * has initialized by then.
 */
#include "support/framework/SmallGame.h"

#include "framework/gameEngine/GameSettings.h"
#include "framework/gameEngine/models/ControlSchemeModel.h"
#include "framework/gameEngine/models/LevelModel.h"
#include "framework/gameEngine/models/LevelSetupModel.h"
#include "framework/gameEngine/views/PlayViewBase.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/mvc/SceneModel.h"
#include "framework/mvc/ViewManager.h"
#include "framework/settings/LSOSettingsStorageModel.h"
#include "framework/util/ObjectUtility.h"
#include "support/framework/Services.h"

using namespace framework;

namespace {

Record levelSetupEntry(const SmallGameOptions& options)
{
    // The id has to match the levelID that play() passes by default.
    const Record level = ObjectUtility::mergeObjects(options.level, Record{{"id", "small"}});
    return {{"type", classOf<LevelSetupModel>()},
            {"objects", options.objects},
            {"stages", Array{Record{{"levels", Array{level}}}}}};
}

Record sceneEntry(const Class& controllerType)
{
    const Record play{{"type", classOf<PlayViewBase>()}, {"controllerType", controllerType}};
    return {
        {"type", classOf<SceneModel>()},
        {"defaultSceneID", "empty"},
        {"scenes", Record{{"empty", Record{{"views", Array{"empty"}}}}, {"play", Record{{"views", Array{"play"}}}}}},
        {"views", Record{{"empty", Record{{"type", classOf<View>()}}}, {"play", play}}}};
}

} // namespace

SmallGame::SmallGame(const SmallGameOptions& options) : host(options.host)
{
    // The storage model is listed here because startServices() adds one only to a configuration
    // without "settings".
    const Array models{
        levelSetupEntry(options), Record{{"type", classOf<LevelModel>()}},
        ObjectUtility::mergeObjects(options.controlSchemes, Record{{"type", classOf<ControlSchemeModel>()}}),
        sceneEntry(options.controllerType ? *options.controllerType : classOf<PlayControllerBase>()),
        Record{{"type", classOf<LSOSettingsStorageModel>()}, {"sharedObjectName", "Profile"}}};
    const Record defaults{{"musicVolume", 0.5}, {"soundEffectsVolume", 0.9}, {"language", "en"}, {"controlScheme", 1}};
    const Record settings{{"settingsType", classOf<GameSettings>()}, {"defaultSettings", defaults}};
    startServices(host, {{"models", models}, {"settings", settings}});
    startScenes(host);
}

void SmallGame::play(const Record& data)
{
    ViewManager::loadScene("play", data);
}

void SmallGame::leave()
{
    ViewManager::loadScene("empty");
}

ILevelModel& SmallGame::levelModel() const
{
    // LevelModel is among the models configured above, which is why the lookup is dereferenced
    // without a check.
    return *ModelFactory::getModel<ILevelModel>();
}
