#pragma once

#include "framework/util/GraphicsUtility.h"
#include "platform/events/StaticEventSource.h"

#include <vector>

namespace platform {
class Sound;
}

namespace framework::inline resources {

/// Hands out graphics, sounds and texts by identifier, in the language of the settings. What it caches is cached by
/// identifier alone and shared by all callers, who must not change it.
///
/// It sends Event::INIT once every provider has loaded, which may be inside initialize().
class ResourceManager : public StaticEventSource<ResourceManager> {
public:
    /// Needs the settings.
    static void initialize();

    /// A new object at every call; null for an unknown identifier.
    static Ref<DisplayObject> getGraphic(std::string_view id);

    /// These four are cached, and throw for an unknown identifier.
    static const Class& getGraphicType(std::string_view id);
    static const GraphicData& getGraphicData(std::string_view id);
    static const std::vector<GraphicData>& getGraphicDataFrames(std::string_view id);
    static Ref<Sound> getSound(std::string_view id);

    /// Falls back to the default language, unless that is the current one.
    static std::optional<std::string> getText(std::string_view id, std::string_view language = {});
    static std::vector<std::string> getAvailableLanguages();

private:
    static void onProviderLoaded(const Event& event);
};

} // namespace framework::inline resources
