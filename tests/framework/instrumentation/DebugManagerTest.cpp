/*
 * Checks that debug layers join the container given at the start, begin hidden and report changes
 * through a VALUE_CHANGED event whose new value holds each layer's data under its id.
 */
#include "framework/instrumentation/DebugManager.h"
#include "framework/events/ValueEvent.h"
#include "platform/display/Container.h"
#include "support/EventRecorder.h"
#include "support/Testing.h"

#include <gmock/gmock.h>

using namespace framework;

TEST(DebugManager, AddsHiddenLayersAndAnnouncesNewAndRenamedOnes)
{
    const auto container = make<Container>();
    DebugManager::initalize(container);
    EventRecorder<ValueEvent> changes;
    DebugManager::addEventListener(ValueEvent::VALUE_CHANGED, &changes, &EventRecorder<ValueEvent>::record);

    Container& layer = DebugManager::addLayer("grid", "Grid");
    EXPECT_EQ(layer.parent(), container.get());
    EXPECT_FALSE(layer.visible());

    // Same id, same name: nothing has changed, so the count stays at 1. Showing the layer raises
    // no event either.
    DebugManager::addLayer("grid", "Grid");
    DebugManager::setLayerVisible("grid", true);
    EXPECT_TRUE(layer.visible());
    EXPECT_EQ(changes.count(), 1);

    // Without a name the id serves as one, so this renames the layer: a second event, but still
    // the same object.
    EXPECT_EQ(&DebugManager::addLayer("grid"), &layer);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.events[1].propertyName, "layers");
    EXPECT_EQ(changes.events[1].newValue["grid"]["name"], "grid");

    // Asking for an unknown layer creates it, which makes two.
    DebugManager::getLayer("paths");
    EXPECT_EQ(DebugManager::layers().size(), 2U);
}
