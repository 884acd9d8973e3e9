/*
 * Keeps named display layers as containers inside one shared debug container, with a record for
 * each by identifier. A layer is created when it is first asked for, and an addition or a new name
 * is announced together with the whole table. initalize() must come first, since creating a layer
 * without the debug container throws.
 */
#include "framework/instrumentation/DebugManager.h"

#include "framework/events/ValueEvent.h"
#include "platform/display/Container.h"

namespace framework::inline instrumentation {

namespace {

Ref<Container> debugContainer;
Record layerRecords;

Container* findLayer(std::string_view id)
{
    // getLayer() takes null as the sign that the layer has yet to be added.
    return layerRecords[id]["layer"].object<Container>().get();
}

Ref<Container> addHiddenContainer()
{
    if (!debugContainer)
        throw Error("The debug container has not been set");
    auto layer = make<Container>();
    layer->setVisible(false);
    debugContainer->addChild(layer);
    return layer;
}

} // namespace

void DebugManager::initalize(Ref<Container> container)
{
    debugContainer = std::move(container);
    debugContainer->setPointerEnabled(false);
    debugContainer->setPointerChildren(false);
    // Layers of an earlier container are forgotten, so their identifiers start afresh in the new
    // one.
    layerRecords = {};
}

Container& DebugManager::addLayer(std::string_view id, std::string_view name)
{
    const std::string_view shownName = name.empty() ? id : name;
    // If addHiddenContainer() throws, set() is not reached and no record without a layer is left
    // behind.
    if (!layerRecords.has(id))
        layerRecords.set(id, Record{{"id", id}, {"name", shownName}, {"layer", addHiddenContainer()}});
    else if (layerRecords[id]["name"] != name)
        layerRecords[id].asRecord().set("name", shownName);
    else
        return *findLayer(id);

    dispatcher().dispatchEvent(ValueEvent(ValueEvent::VALUE_CHANGED, PROPERTY_LAYERS, layerRecords));
    return *findLayer(id);
}

Container& DebugManager::getLayer(std::string_view id)
{
    Container* layer = findLayer(id);
    return layer ? *layer : addLayer(id);
}

void DebugManager::setLayerVisible(std::string_view id, bool visible)
{
    getLayer(id).setVisible(visible);
}

Record DebugManager::layers()
{
    return layerRecords;
}

} // namespace framework::inline instrumentation
