#include "framework/mvc/Controller.h"

namespace framework::inline mvc {

void Controller::configure(const Value& data)
{
    if (const auto configurable = refAs<IConfigurable>(view))
        configurable->configure(data);
}

void Controller::initialize(const Value& data)
{
    if (const auto initializable = refAs<IInitializable>(view))
        initializable->initialize(data);
}

void Controller::deinitialize()
{
    if (const auto initializable = refAs<IInitializable>(view))
        initializable->deinitialize();
}

} // namespace framework::inline mvc
