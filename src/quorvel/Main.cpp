/*
 * Runs the startup as a chain of static listeners. main() only waits for the root; from there each
 * handler removes itself, starts what has become possible and registers for the next event.
 * Loading the games can end in two ways, and both lead through a game in the state model to
 * initializeViews(). The scene container is the one piece of state passed between steps.
 */
#include "quorvel/Main.h"

#include "framework/configuration/ConfigurationManager.h"
#include "framework/configuration/ObjectConfigurationProvider.h"
#include "framework/events/DataErrorEvent.h"
#include "framework/events/DataEvent.h"
#include "framework/gameEngine/input/ControlSchemeSelection.h"
#include "framework/gameEngine/models/IGameStateModel.h"
#include "framework/gameEngine/models/IGameStateStorageModel.h"
#include "framework/input/IInputModel.h"
#include "framework/input/InputManager.h"
#include "framework/instrumentation/LogManager.h"
#include "framework/media/MusicManager.h"
#include "framework/media/SoundManager.h"
#include "framework/mvc/ModelFactory.h"
#include "framework/mvc/ViewManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/settings/SettingsManager.h"
#include "framework/ui/style/StyleManager.h"
#include "platform/Application.h"
#include "platform/object/Class.h"
#include "quorvel/assets/sounds/SliceSounds.h"
#include "quorvel/data/Configuration.h"
#include "quorvel/ui/Theme.h"

namespace quorvel {

namespace {

// Null until onResourcesLoaded() sets it. initializeViews() dereferences it unchecked, so it must
// not run earlier.
Container* sceneContainer = nullptr;

Container& root()
{
    return Application::current().root();
}

// Inserting at index 0 puts each new container before the root's other children, so the scene
// container, added later, precedes the component container. The returned reference relies on the
// root keeping the child once the local handle is gone.
Container& addBottomContainer()
{
    const auto container = make<Container>();
    root().addChildAt(container, 0);
    return *container;
}

IGameStateStorageModel& storage()
{
    return *ModelFactory::getModel<IGameStateStorageModel>();
}

} // namespace

ApplicationDescriptor Main::descriptor()
{
    return {.title = "Quorvel",
            .folderName = "quorvel",
            .versionNumber = QUORVEL_VERSION,
            .designWidth = Theme::SCREEN_WIDTH,
            .designHeight = Theme::SCREEN_HEIGHT,
            .frameRate = 60,
            .stageColor = Theme::GROUND};
}

void Main::main()
{
    root().addEventListener(Event::INIT, &onRootInitialized);
}

void Main::onRootInitialized()
{
    root().removeEventListener(Event::INIT, &onRootInitialized);
    // The listener must be in place before initialize(), which may raise the event before it
    // returns. The same holds for the resources below.
    ConfigurationManager::addEventListener(Event::INIT, &onConfigurationLoaded);
    ConfigurationManager::initialize(make<ObjectConfigurationProvider>(Configuration::tree()));
}

void Main::onConfigurationLoaded()
{
    ConfigurationManager::removeEventListener(Event::INIT, &onConfigurationLoaded);
    LogManager::initialize();

    // Gives the models and the input manager a place for their components, hidden so that nothing
    // in it shows.
    Container& componentContainer = addBottomContainer();
    componentContainer.setVisible(false);
    ModelFactory::initialize(componentContainer);
    InputManager::initialize(componentContainer);
    SettingsManager::initialize();
    fallBackToDefaultControlScheme();

    ResourceManager::addEventListener(Event::INIT, &onResourcesLoaded);
    ResourceManager::initialize();
}

void Main::onResourcesLoaded()
{
    ResourceManager::removeEventListener(Event::INIT, &onResourcesLoaded);
    StyleManager::initialize();
    SoundManager::initialize();
    MusicManager::initialize();
    // Fetches the sounds through the resource manager, so it has to wait for that manager's ready
    // event.
    assets::sounds::prepareAll();
    sceneContainer = &addBottomContainer();

    // Either event may arrive while loadGames() is still running, so both listeners come first.
    storage().addEventListener(DataEvent::DATA_LOADED, &onGamesLoaded);
    storage().addEventListener(DataErrorEvent::DATA_LOAD_ERROR, &onGamesLoadError);
    storage().loadGames();
}

void Main::onGamesLoaded()
{
    LogManager::logInfo(classOf<Main>(), "Games loaded");
    stopWaitingForGames();
    // There is no saved game on a first start, for example, and then a new one takes its place.
    if (IGameState* latest = storage().getLastSavedGame())
        ModelFactory::getModel<IGameStateModel>()->loadGameState(refTo(*latest));
    else
        startNewGame();
    initializeViews();
}

// A failed load does not stop the program: it is logged, and play begins with a new game.
void Main::onGamesLoadError(const DataErrorEvent& event)
{
    LogManager::logError(classOf<Main>(), event.error, "Error loading games");
    stopWaitingForGames();
    startNewGame();
    initializeViews();
}

// Removes both listeners whichever event came. One left behind would react to a later load by
// replacing the game and initializing the views again.
void Main::stopWaitingForGames()
{
    storage().removeEventListener(DataEvent::DATA_LOADED, &onGamesLoaded);
    storage().removeEventListener(DataErrorEvent::DATA_LOAD_ERROR, &onGamesLoadError);
}

// The state model begins the game, and storage gets it at once, before there are any views.
void Main::startNewGame()
{
    storage().saveGame(refTo(ModelFactory::getModel<IGameStateModel>()->startNewGame()));
}

// Comes last, so that the views find a game in the state model when they are set up.
void Main::initializeViews()
{
    ViewManager::initialize(*sceneContainer);
    ModelFactory::getModel<IInputModel>()->startMonitoring(root());
}

} // namespace quorvel
