#pragma once

#include "framework/Prelude.h"
#include "platform/events/StaticEventSource.h"

namespace platform {
class Container;
}

namespace framework::inline instrumentation {

/// Named display layers for debugging. It sends ValueEvent::VALUE_CHANGED when one is added or renamed.
class DebugManager : public StaticEventSource<DebugManager> {
public:
    static constexpr std::string_view PROPERTY_LAYERS = "layers";

    /// Comes before any layer is asked for.
    static void initalize(Ref<Container> container);

    /// A new layer is hidden; one that exists is renamed. Without a name, the identifier is the name.
    static Container& addLayer(std::string_view id, std::string_view name = {});

    /// Both add the layer when it is missing.
    static Container& getLayer(std::string_view id);
    static void setLayerVisible(std::string_view id, bool visible);

    /// From identifier to {id, name, layer}.
    static Record layers();
};

} // namespace framework::inline instrumentation
