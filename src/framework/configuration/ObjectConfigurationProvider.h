#pragma once

#include "framework/configuration/IConfigurationProvider.h"

namespace framework::inline configuration {

/// A configuration tree that is held in memory, and so loads at once.
class ObjectConfigurationProvider : public virtual IConfigurationProvider {
public:
    explicit ObjectConfigurationProvider(Value config) : config(std::move(config)) {}

    void load() override { onLoaded(); }
    bool loaded() const override { return _loaded; }
    Value getValue(ConfigurationPath path) const override;
    void setValue(ConfigurationPath path, const Value& value) override;

    Value config;

protected:
    void onLoaded();

private:
    bool _loaded = false;
};

} // namespace framework::inline configuration
