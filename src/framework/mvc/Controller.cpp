/*
 * Hands the data and each step to the view; configure() passes over a view that is not
 * IConfigurable.
 */
#include "framework/mvc/Controller.h"

namespace framework::inline mvc {

void Controller::configure(const Value& data)
{
    if (const auto configurable = refAs<IConfigurable>(view))
        configurable->configure(data);
}

void Controller::initialize(const Value& data)
{
    initializeIfPossible(view.get(), data);
}

void Controller::deinitialize()
{
    deinitializeIfPossible(view.get());
}

} // namespace framework::inline mvc
