#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/resources/BuiltInResourceProvider.h"

namespace framework::inline resources {

class ObjectTextResourceProvider : public BuiltInResourceProvider, public virtual IConfigurable {
public:
    /// Reads "resources": for each language code, a record of texts by identifier.
    void configure(const Value& entry) override { _tables = entry["resources"].fields(); }

    const Class* getResourceType(std::string_view id, std::string_view language = {}) const override;
    Value getResource(std::string_view id, std::string_view language = {}) const override;
    std::vector<std::string> getAvailableLanguages() const override;

private:
    Record _tables;
};

} // namespace framework::inline resources
