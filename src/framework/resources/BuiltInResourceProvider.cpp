/*
 * Completes a load on the spot, inside the call.
 */
#include "framework/resources/BuiltInResourceProvider.h"

#include "framework/instrumentation/LogManager.h"

namespace framework::inline resources {

void BuiltInResourceProvider::load()
{
    LogManager::logDebug(*this, "All resources loaded");
    // Must precede the event: ResourceManager's listener queries loaded() during the dispatch.
    _loaded = true;
    dispatchEvent(Event(Event::COMPLETE));
}

} // namespace framework::inline resources
