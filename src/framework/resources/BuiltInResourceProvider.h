#pragma once

#include "framework/resources/IResourceProvider.h"

namespace framework::inline resources {

/// The base of the providers whose resources are part of the program, and which therefore load at once.
class BuiltInResourceProvider : public virtual IResourceProvider {
public:
    void load() override;
    bool loaded() const override { return _loaded; }

private:
    bool _loaded = false;
};

} // namespace framework::inline resources
