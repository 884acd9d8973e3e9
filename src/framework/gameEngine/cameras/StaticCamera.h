#pragma once

#include "framework/IInitializable.h"
#include "framework/configuration/IConfigurable.h"
#include "framework/gameEngine/cameras/ICamera.h"

namespace framework::inline gameEngine {

/// A camera that never moves. It shows the configured "viewPort", or else the application's design size.
class StaticCamera : public virtual IInitializable, public virtual IConfigurable, public virtual ICamera {
public:
    void configure(const Value& configuration) override;
    void initialize(const Value& data = {}) override;
    void deinitialize() override {}
    void update(double /*seconds*/) override {}

private:
    bool _hasViewPort = false;
};

} // namespace framework::inline gameEngine
