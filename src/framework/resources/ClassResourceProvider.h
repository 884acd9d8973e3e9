#pragma once

#include "framework/resources/BuiltInResourceProvider.h"

namespace framework::inline resources {

/// Each resource is a new instance of the class whose dotted name is the identifier, whatever the language.
class ClassResourceProvider : public BuiltInResourceProvider {
public:
    const Class* getResourceType(std::string_view id, std::string_view language = {}) const override;
    Value getResource(std::string_view id, std::string_view language = {}) const override;
    std::vector<std::string> getAvailableLanguages() const override { return {}; }
};

} // namespace framework::inline resources
