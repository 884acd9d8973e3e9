/*
 * Fetches resources from one provider per kind and keeps the results of the costlier lookups.
 * initialize() settles the default and the current language, creates the configured providers and
 * loads them; each COMPLETE then leads to a check whether all are done. The getters ask the
 * provider of their kind, passing the current language unless the caller of getText() names
 * another. All state lives in file-level variables, and a settings listener keeps the current
 * language up to date.
 */
#include "framework/resources/ResourceManager.h"

#include "framework/configuration/ConfigurationManager.h"
#include "framework/configuration/IConfigurable.h"
#include "framework/instrumentation/LogManager.h"
#include "framework/resources/IResourceProvider.h"
#include "framework/settings/ILanguageSettings.h"
#include "framework/settings/SettingsManager.h"
#include "platform/audio/Sound.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/drawing/BitmapData.h"

#include <algorithm>
#include <array>
#include <map>

namespace framework::inline resources {

namespace {

// The values index both KIND_NAMES and the provider array, so their order must match the names
// below.
enum Kind { GRAPHICS, SOUNDS, TEXT };
constexpr std::array KIND_NAMES{"graphics", "sounds", "text"};

// The transparent comparison lets find() take a string_view without building a string. Map entries
// stay where they are when others are added, so references handed out earlier remain valid.
template <class T>
using Cache = std::map<std::string, T, std::less<>>;

// An empty slot means that no provider is configured for that kind.
std::array<Ref<IResourceProvider>, KIND_NAMES.size()> providers;
std::string currentLanguage;
// Set once in initialize() from the default settings, while currentLanguage follows the settings
// in use.
std::string defaultLanguage;
Cache<const Class*> graphicTypeCache;
Cache<GraphicData> graphicDataCache;
Cache<std::vector<GraphicData>> framesCache;
Cache<Ref<Sound>> soundCache;

/// Nothing is cached when the fetch throws.
template <class T, class Fetch>
const T& cached(Cache<T>& cache, std::string_view id, const Fetch& fetch)
{
    const auto found = cache.find(id);
    // The fetch is an argument of emplace(), so it has finished before the map is touched.
    return found != cache.end() ? found->second : cache.emplace(id, fetch()).first->second;
}

[[noreturn]] void throwNotFound(std::string_view what, std::string_view id)
{
    throw Error(std::string(what).append(" not found: ").append(id));
}

// Accepts two forms of entry: a class by itself, or a record whose "type" is the class and which
// also serves as the provider's configuration.
Ref<IResourceProvider> createProvider(const Value& entry)
{
    if (entry.isNull())
        return nullptr;
    if (entry.isClass())
        return entry.asClass().create<IResourceProvider>();

    auto provider = entry["type"].asClass().create<IResourceProvider>();
    configureIfPossible(*provider, entry);
    return provider;
}

// A kind without a provider throws here, at its first use, and not during initialize().
const IResourceProvider& providerOf(Kind kind)
{
    if (!providers[kind])
        throwNotFound("Resource provider", KIND_NAMES[kind]);
    return *providers[kind];
}

Value requireGraphic(std::string_view id)
{
    Value resource = providerOf(GRAPHICS).getResource(id, currentLanguage);
    if (resource.isNull())
        throwNotFound("Graphic data", id);
    return resource;
}

GraphicData rasterize(const Value& resource)
{
    // Bitmap data needs no drawing; any other resource is taken to be a display object.
    if (const auto pixels = resource.object<BitmapData>())
        return {pixels};
    return GraphicsUtility::getBitmapData(*resource.asObject<DisplayObject>());
}

// Anything but a clip gives a list of one.
std::vector<GraphicData> rasterizeFrames(const Value& resource)
{
    const auto clip = resource.object<Clip>();
    if (!clip)
        return {rasterize(resource)};

    std::vector<GraphicData> frames;
    // Frames count from 1 but the list from 0: a clip of 3 frames is drawn at 1, 2 and 3, and
    // frame 1 becomes frames[0].
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        clip->gotoAndStop(frame);
        frames.push_back(GraphicsUtility::getBitmapData(*clip));
    }
    return frames;
}

// Keeps the current language when there are no such settings or they name no language.
void adoptLanguage(const ILanguageSettings* settings)
{
    if (settings && !settings->language().empty())
        currentLanguage = settings->language();
}

// Reacts to a new language and to settings replaced as a whole. Either way the language is read
// from the settings in use, not from the event.
void onSettingChanged(const ValueEvent& event)
{
    if (event.propertyName == SettingsManager::PROPERTY_SETTINGS ||
        event.propertyName == ILanguageSettings::PROPERTY_LANGUAGE)
        adoptLanguage(SettingsManager::settings<ILanguageSettings>());
}

} // namespace

void ResourceManager::initialize()
{
    LogManager::logInfo(classOf<ResourceManager>(), "Initializing");
    // The defaults are adopted first, so that a player without a language keeps theirs. With "en"
    // as the default and "de" chosen, defaultLanguage becomes "en" and currentLanguage ends as
    // "de".
    adoptLanguage(SettingsManager::defaultSettings<ILanguageSettings>());
    defaultLanguage = currentLanguage;
    adoptLanguage(SettingsManager::settings<ILanguageSettings>());

    for (const Kind kind : {GRAPHICS, SOUNDS, TEXT})
        providers[kind] = createProvider(ConfigurationManager::getValue({"resources", "providers", KIND_NAMES[kind]}));
    // A loop of its own, because a provider may complete inside load(). If the later slots were
    // still empty then, onProviderLoaded() would take them for unconfigured and send INIT too
    // early.
    for (const Ref<IResourceProvider>& provider : providers) {
        if (provider) {
            // Listening must start before load(), or an immediate COMPLETE would be missed.
            provider->addEventListener(Event::COMPLETE, &onProviderLoaded);
            provider->load();
        }
    }

    SettingsManager::addEventListener(ValueEvent::VALUE_CHANGED, &onSettingChanged);
    // Without a provider no COMPLETE will arrive, so INIT has to be sent from here.
    if (std::ranges::all_of(providers, [](const auto& provider) { return !provider; }))
        dispatcher().dispatchEvent(Event(Event::INIT));
}

Ref<DisplayObject> ResourceManager::getGraphic(std::string_view id)
{
    const Value resource = providerOf(GRAPHICS).getResource(id, currentLanguage);
    if (const auto pixels = resource.object<BitmapData>())
        return make<Bitmap>(pixels);
    return resource.object<DisplayObject>();
}

const Class& ResourceManager::getGraphicType(std::string_view id)
{
    return *cached(graphicTypeCache, id, [&] {
        const Class* type = providerOf(GRAPHICS).getResourceType(id, currentLanguage);
        if (!type)
            throwNotFound("Graphic type", id);
        return type;
    });
}

const GraphicData& ResourceManager::getGraphicData(std::string_view id)
{
    return cached(graphicDataCache, id, [&] {
        GraphicData data = rasterize(requireGraphic(id));
        // Checked inside the fetch, so that a graphic without pixels throws and is not cached.
        if (!data.bitmapData)
            throwNotFound("Graphic data", id);
        return data;
    });
}

const std::vector<GraphicData>& ResourceManager::getGraphicDataFrames(std::string_view id)
{
    return cached(framesCache, id, [&] { return rasterizeFrames(requireGraphic(id)); });
}

Ref<Sound> ResourceManager::getSound(std::string_view id)
{
    return cached(soundCache, id, [&] {
        auto sound = providerOf(SOUNDS).getResource(id, currentLanguage).object<Sound>();
        if (!sound)
            throwNotFound("Sound", id);
        return sound;
    });
}

std::optional<std::string> ResourceManager::getText(std::string_view id, std::string_view language)
{
    Value text = providerOf(TEXT).getResource(id, language.empty() ? currentLanguage : language);
    // With "de" current and "en" the default, a text missing under "de" is looked up under "en".
    if (text.isNull() && currentLanguage != defaultLanguage)
        text = providerOf(TEXT).getResource(id, defaultLanguage);
    if (text.isNull())
        return std::nullopt;
    return text.asText();
}

std::vector<std::string> ResourceManager::getAvailableLanguages()
{
    // Unlike getText(), this accepts a missing text provider.
    return providers[TEXT] ? providers[TEXT]->getAvailableLanguages() : std::vector<std::string>{};
}

void ResourceManager::onProviderLoaded(const Event& event)
{
    // A provider counts once; if it loaded again, its COMPLETE must not send another INIT.
    event.target()->removeEventListener(Event::COMPLETE, &onProviderLoaded);
    LogManager::logInfo(classOf<ResourceManager>(), "Resource provider loaded: " + event.target()->toString());
    // Empty slots count as done, since they never answer. While another provider is still loading
    // nothing is sent, and that provider's own COMPLETE repeats the check.
    if (std::ranges::all_of(providers, [](const auto& provider) { return !provider || provider->loaded(); })) {
        LogManager::logInfo(classOf<ResourceManager>(), "All resource providers loaded");
        dispatcher().dispatchEvent(Event(Event::INIT));
    }
}

} // namespace framework::inline resources
