/*
 * Turns requests shared by several screens into scene changes or a flipped sound setting. The
 * level to play travels to the scene "play" as "levelID" in its data.
 */
#include "quorvel/controllers/Commands.h"

#include "framework/mvc/ViewManager.h"
#include "framework/settings/ISoundSettings.h"
#include "framework/settings/SettingsManager.h"

namespace quorvel {

void Commands::playLevel(const std::string& levelID)
{
    ViewManager::loadScene("play", Record{{"levelID", levelID}});
}

void Commands::showMainMenu()
{
    ViewManager::loadScene("main");
}

void Commands::toggleMute()
{
    auto* soundSettings = SettingsManager::settings<ISoundSettings>();
    soundSettings->setSoundEffectsMuted(!soundSettings->soundEffectsMuted());
}

} // namespace quorvel
