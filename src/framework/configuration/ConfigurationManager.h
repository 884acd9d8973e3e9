#pragma once

#include "framework/configuration/IConfigurationProvider.h"
#include "platform/events/ErrorEvent.h"
#include "platform/events/StaticEventSource.h"

namespace framework::inline configuration {

/// Read access to the one configuration tree. It sends Event::INIT once its provider has loaded or failed to, which
/// may be inside initialize().
class ConfigurationManager : public StaticEventSource<ConfigurationManager> {
public:
    static void initialize(Ref<IConfigurationProvider> provider);

    /// Null when the path leads nowhere. Throws until the provider has loaded.
    static Value getValue(ConfigurationPath path);

private:
    static void onLoaded();
    static void onLoadError(const ErrorEvent& event);
    static void stopListening();
};

} // namespace framework::inline configuration
