/*
 * Sets the view port of a camera that stays put: configure() takes it from the configuration, and
 * initialize() falls back on the stage's design size if none has been configured.
 */
#include "framework/gameEngine/cameras/StaticCamera.h"

#include "framework/util/SerializationUtility.h"
#include "platform/Application.h"
#include "platform/display/Stage.h"

namespace framework::inline gameEngine {

void StaticCamera::configure(const Value& configuration)
{
    if (const auto configured = SerializationUtility::deserializeRectangle(configuration["viewPort"])) {
        viewPort = *configured;
        // It is not reset, so configuring again without a view port keeps the earlier one.
        _hasViewPort = true;
    }
}

void StaticCamera::initialize(const Value& /*data*/)
{
    if (_hasViewPort)
        return;
    const Stage& stage = Application::current().stage();
    viewPort = {0, 0, stage.designWidth(), stage.designHeight()};
}

} // namespace framework::inline gameEngine
