#pragma once

#include "framework/Prelude.h"
#include "platform/object/Class.h"
#include "support/TestHost.h"

/// Starts configuration, logging, models, input, settings and resources on a configuration, as the program does.
/// One without "settings" gets TestSettings, and a storage model for them after its own models.
void startServices(TestHost& host, const platform::Record& configuration = {});

/// After startServices(): shows the scene model's default scene in a new container, which it gives, and lets the
/// input model monitor, if there is one.
platform::Container& startScenes(TestHost& host);
