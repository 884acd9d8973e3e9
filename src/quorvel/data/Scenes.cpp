/*
 * Describes the game's scenes and screens as tables of data. The scene table lists which views a
 * scene shows and how they come and go, and the view table gives the view class, the controller
 * class and the settings for each name. The two are tied together by plain strings, so a view that
 * is renamed in one must be renamed in the other. The tables are built on first use and then
 * shared as constants.
 */
#include "quorvel/data/Scenes.h"

#include "framework/ui/TextFieldUtility.h"
#include "framework/ui/transitions/AlphaFadeTransition.h"
#include "framework/ui/transitions/TransitionScene.h"
#include "platform/object/Class.h"
#include "quorvel/builds/touchscreen/HUDController.h"
#include "quorvel/builds/touchscreen/HUDView.h"
#include "quorvel/builds/touchscreen/MainMenuController.h"
#include "quorvel/builds/touchscreen/MainMenuView.h"
#include "quorvel/builds/touchscreen/PauseController.h"
#include "quorvel/builds/touchscreen/PauseView.h"
#include "quorvel/builds/touchscreen/WonLevelController.h"
#include "quorvel/builds/touchscreen/WonLevelView.h"
#include "quorvel/controllers/PlayController.h"
#include "quorvel/controllers/TutorialController.h"
#include "quorvel/data/Links.h"
#include "quorvel/ui/SliceTransition.h"
#include "quorvel/ui/Theme.h"
#include "quorvel/views/PlayView.h"
#include "quorvel/views/TutorialView.h"

namespace quorvel {

namespace {

namespace touchscreen = builds::touchscreen;

// Both scenes use this, so a change to the default transitions reaches each of them.
Record slicingTheOldScene()
{
    return {{"outTransitions", Scenes::defaultSceneTransitions()}, {"simultaneous", true}};
}

Record fade(double seconds)
{
    return {{"type", classOf<AlphaFadeTransition>()}, {"duration", seconds}};
}

// The two classes are set after the settings, so the keys "type" and "controllerType" are reserved
// and should not appear in viewData. Without an argument the screen has its classes only, as for
// "pause".
template <class ViewType, class ControllerType>
Record screen(Record viewData = {})
{
    viewData.set("type", classOf<ViewType>());
    viewData.set("controllerType", classOf<ControllerType>());
    return viewData;
}

// One entry of a view's "styles" array: the styles apply to the part of the view that target
// names.
Record styled(const char* target, const Record& styles)
{
    return {{"target", target}, {"styles", styles}};
}

Record mainMenu()
{
    // The rule's name has to match the class in the span of pointsTextFormat below; it colours the
    // word "Points:" and not the number put in for {0}.
    const Record labelRule{{"name", ".label"}, {"value", Record{{"color", "#999999"}}}};
    return screen<touchscreen::MainMenuView, touchscreen::MainMenuController>(
        {{"webLinkURL", Links::WEB_SITE},
         {"pointsTextFormat", R"(<span class="label">Points:</span> {0})"},
         {"styles",
          Array{styled("levelButtonContainer", {{"itemSpacing", 10}}),
                styled("pointsTextField", {{"styleSheet", TextFieldUtility::createStyleSheet(Array{labelRule})}})}}});
}

Record wonLevel()
{
    // The text format is given by resource ID here, whereas the main menu holds its format as
    // literal text.
    return screen<touchscreen::WonLevelView, touchscreen::WonLevelController>(
        {{"remainingAreaTextFormatResourceID", "WonLevel_RemainingAreaFormat"},
         {"adURLs", Record{{"varnock", Links::VARNOCK}, {"quorvel2", Links::QUORVEL_2}}}});
}

} // namespace

const Array& Scenes::defaultSceneTransitions()
{
    static const Array transitions{Record{{"type", classOf<SliceTransition>()},
                                          {"duration", 0.7},
                                          {"maxSliceDistance", 100},
                                          {"fade", false},
                                          {"color", Theme::GROUND},
                                          {"sound", "quorvel.assets.sounds.SliceMedium"}}};
    return transitions;
}

const Record& Scenes::scenes()
{
    // The names under the view transitions are keys of views() too. "wonLevel" and "pause" are not
    // among the views that "play" starts with, but have their fades set here; "wonLevel" has one
    // for coming in only.
    static const Record table{
        {"main", Record{{"type", classOf<TransitionScene>()},
                        {"views", Array{"mainMenu"}},
                        {"defaultSceneTransitions", slicingTheOldScene()}}},
        {"play", Record{{"type", classOf<TransitionScene>()},
                        // The heads-up display reads the level that the play controller has loaded.
                        {"views", Array{"play", "hud"}},
                        {"defaultSceneTransitions", slicingTheOldScene()},
                        {"viewInTransitions", Record{{"wonLevel", fade(0.5)}, {"pause", fade(0.3)}}},
                        {"viewOutTransitions", Record{{"pause", fade(0.3)}}}}}};
    return table;
}

const Record& Scenes::views()
{
    // The tutorial's "sliceLine" must stay equal to the objectID of the slice line in the level
    // template.
    static const Record table{
        {"mainMenu", mainMenu()},
        {"play", screen<PlayView, PlayController>({{"wonLevelDelay", 0.3}, {"lostLevelDelay", 1}})},
        {"hud", screen<touchscreen::HUDView, touchscreen::HUDController>(
                    {{"styles", Array{styled("progressBar", {{"progressEasing", 0.5}})}}})},
        {"pause", screen<touchscreen::PauseView, touchscreen::PauseController>()},
        {"tutorial",
         screen<TutorialView, TutorialController>({{"sliceObjectTypeID", "sliceLine"}, {"instructionsFadeInTime", 1}})},
        {"wonLevel", wonLevel()}};
    return table;
}

} // namespace quorvel
