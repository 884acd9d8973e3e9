/*
 * Builds one nested record that names the classes of the game's models and resource providers and
 * the settings each starts with. Small helpers each make one branch, and tree joins them under the
 * root. Many values are identifiers that must agree with another branch or with the definitions of
 * objects, effects and scenes, so renaming one means changing its partners as well.
 */
#include "quorvel/data/Configuration.h"

#include "framework/gameEngine/GameSettings.h"
#include "framework/gameEngine/models/ControlSchemeModel.h"
#include "framework/gameEngine/models/LSOGameStateStorageModel.h"
#include "framework/gameEngine/models/LevelModel.h"
#include "framework/input/Key.h"
#include "framework/input/MenuActions.h"
#include "framework/input/MenuInputModel.h"
#include "framework/mvc/SceneModel.h"
#include "framework/resources/GraphicClassResourceProvider.h"
#include "framework/resources/ObjectTextResourceProvider.h"
#include "framework/settings/LSOSettingsStorageModel.h"
#include "platform/object/Class.h"
#include "quorvel/builds/touchscreen/AppStoreRatingModel.h"
#include "quorvel/data/CustomMenuActions.h"
#include "quorvel/data/Effects.h"
#include "quorvel/data/GameInputActions.h"
#include "quorvel/data/GameObjects.h"
#include "quorvel/data/Levels.h"
#include "quorvel/data/Links.h"
#include "quorvel/data/Scenes.h"
#include "quorvel/data/Styles.h"
#include "quorvel/data/Text.h"
#include "quorvel/models/GameModel.h"
#include "quorvel/models/TemplatedLevelSetupModel.h"

namespace quorvel {

namespace {

// The "controlScheme" of 1 refers to the scheme with that "id" in controlSchemeModel, so the two
// numbers have to change together.
Record settingsSection()
{
    return {{"settingsType", classOf<GameSettings>()},
            {"defaultSettings", Record{{"musicVolume", 0.5},
                                       {"musicMuted", false},
                                       {"soundEffectsVolume", 0.9},
                                       {"soundEffectsMuted", false},
                                       {"language", "en"},
                                       {"controlScheme", 1}}}};
}

// Only the text provider is given its resources here, as a table of languages; "en" in the default
// settings picks from the same set of names.
Record resourceProviders()
{
    return {{"graphics", Record{{"type", classOf<GraphicClassResourceProvider>()}}},
            {"sounds", Record{{"type", classOf<ClassResourceProvider>()}}},
            {"text", Record{{"type", classOf<ObjectTextResourceProvider>()}, {"resources", Text::languages()}}}};
}

// Objects and effects are handed over here as lists and are referred to elsewhere by their "id",
// such as "shape" in the GameModel entry or "sliceBreak" in the slice line's graphic behaviour.
Record levelSetupModel()
{
    return {{"type", classOf<TemplatedLevelSetupModel>()},
            {"stages", Levels::stages()},
            {"levelTemplate", Levels::levelTemplate()},
            {"objects", GameObjects::objects()},
            {"effects", Effects::effects()},
            {"defaultLevelID", "Tutorial"},
            {"defaultStageID", "main"},
            {"shapePointsKey", Levels::shapePointsKey()},
            {"shapeColorKey", Levels::shapeColorKey()}};
}

// Actions are bound to the release of a key. Escape stands for both PAUSE and CLOSE, and the
// screen in front decides by the action it handles: PauseController, for one, acts on CLOSE.
Record menuInputModel()
{
    // Makes one binding; the keys listed in it all trigger the same action.
    const auto onRelease = [](int action, const Array& keys) { return Record{{"action", action}, {"keys", keys}}; };
    return {{"type", classOf<MenuInputModel>()},
            {"keyUpActions",
             Array{onRelease(MenuActions::PAUSE, {Key::ESCAPE, Key::P}), onRelease(MenuActions::CLOSE, {Key::ESCAPE}),
                   onRelease(MenuActions::SELECT_NEXT, {Key::DOWN}), onRelease(MenuActions::SELECT_PREVIOUS, {Key::UP}),
                   onRelease(MenuActions::EXECUTE, {Key::ENTER, Key::SPACE}),
                   onRelease(CustomMenuActions::RESTART, {Key::R}), onRelease(CustomMenuActions::MUTE, {Key::M})}},
            {"deactivateAction", MenuActions::DEACTIVATE}};
}

// The only scheme, driven by the mouse: pressing starts a slice and moving extends it. No action
// is bound to letting go of the button.
Record controlSchemeModel()
{
    const Record scheme{{"id", 1},
                        {"name", "default"},
                        {"mouseDownAction", GameInputActions::START_SLICE},
                        {"mouseMoveAction", GameInputActions::MOVE_SLICE}};
    return {{"type", classOf<ControlSchemeModel>()}, {"controlSchemes", Array{scheme}}};
}

// Settings and saved games share the "Profile" object but sit under different properties,
// "settings" and "games"; with equal names they would collide. The "shapeObjectID" must match the
// "id" that GameObjects gives the shape. The rating interval is a fraction of a day, 1.0 / 24 or
// one hour, and the 1.0 matters, since 1 / 24 in integers would be 0.
Array modelList()
{
    return {levelSetupModel(),
            Record{{"type", classOf<LevelModel>()}},
            Record{{"type", classOf<GameModel>()}, {"shapeObjectID", "shape"}},
            menuInputModel(),
            controlSchemeModel(),
            Record{{"type", classOf<SceneModel>()},
                   {"defaultSceneID", "main"},
                   {"scenes", Scenes::scenes()},
                   {"views", Scenes::views()}},
            Record{{"type", classOf<LSOSettingsStorageModel>()},
                   {"sharedObjectName", "Profile"},
                   {"settingsPropertyName", "settings"}},
            Record{{"type", classOf<LSOGameStateStorageModel>()},
                   {"sharedObjectName", "Profile"},
                   {"gamesPropertyName", "games"}},
            Record{{"type", classOf<builds::touchscreen::AppStoreRatingModel>()},
                   {"rateURL", Links::RATE},
                   {"ratingObjectName", "rating"},
                   {"minDaysBeforeRequestRating", 1},
                   {"minRequestIntervalDays", 1.0 / 24}}};
}

} // namespace

const Record& Configuration::tree()
{
    // Built on the first call and shared by later ones. This also keeps it independent of the
    // order in which static data of other source files is initialized.
    static const Record root{
        {"build", Record{{"version", "1.5.30"}, {"name", "Android"}}},
        {"settings", settingsSection()},
        {"resources", Record{{"providers", resourceProviders()}}},
        {"style", Record{{"globalStyles", Styles::globalStyles()}}},
        {"cursor", Record{{"cursors", Record{{"secret", "quorvel.assets.graphics.SecretCursor"}}}}},
        {"models", modelList()}};
    return root;
}

} // namespace quorvel
