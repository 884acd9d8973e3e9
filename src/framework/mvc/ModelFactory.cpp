/*
 * Builds the models from their configuration entries in one pass and initialises them in a second,
 * leaving out those that are not IInitializable. Lookups search the list in the order of the
 * entries.
 */
#include "framework/mvc/ModelFactory.h"

#include "framework/IInitializable.h"
#include "framework/configuration/ConfigurationManager.h"
#include "framework/configuration/IConfigurable.h"
#include "framework/instrumentation/LogManager.h"

namespace framework::inline mvc {

namespace {

std::vector<Ref<IModel>> registeredModels;

// Accepts a class or the name of a registered one, and throws for anything else.
const Class& resolveType(const Value& type)
{
    if (type.isClass())
        return type.asClass();
    if (!type.isText())
        throw Error("Invalid model type: " + type.toString());
    if (const Class* named = Class::find(type.asText()))
        return *named;
    throw Error("Unknown type: " + type.asText());
}

} // namespace

void ModelFactory::initialize(Container& container)
{
    // Set first, so that models can use it while they are set up.
    componentContainer = &container;
    LogManager::logInfo(classOf<ModelFactory>(), "Initializing");

    registeredModels.clear();
    for (const Value& entry : ConfigurationManager::getValue({"models"}).items()) {
        const auto model = resolveType(entry["type"]).create<IModel>();
        setUpFromEntry(*model, entry);
        // Listed only after its setup, so a model does not find itself during it.
        registeredModels.push_back(model);
    }

    for (const Ref<IModel>& model : registeredModels) {
        if (const auto initializable = refAs<IInitializable>(model))
            initializable->initialize();
    }
}

std::span<const Ref<IModel>> ModelFactory::models()
{
    return registeredModels;
}

} // namespace framework::inline mvc
