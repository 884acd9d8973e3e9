#pragma once

#include "platform/ApplicationDescriptor.h"
#include "quorvel/Prelude.h"

namespace framework::inline events {
class DataErrorEvent;
}

namespace quorvel {

/// Starts the services in their order, puts the saved game in place and shows the first scene. Each step is set off
/// by the ready event of the one before; with the built-in providers all of it happens within the root's Event::INIT.
class Main {
public:
    static ApplicationDescriptor descriptor();
    static void main();

private:
    static void onRootInitialized();
    static void onConfigurationLoaded();
    static void onResourcesLoaded();
    static void onGamesLoaded();
    static void onGamesLoadError(const DataErrorEvent& event);
    static void stopWaitingForGames();
    static void startNewGame();
    static void initializeViews();
};

} // namespace quorvel
