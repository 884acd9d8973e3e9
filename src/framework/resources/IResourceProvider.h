#pragma once

#include "framework/Prelude.h"
#include "platform/events/EventDispatcher.h"

#include <vector>

namespace framework::inline resources {

/// A source of resources of one kind. An empty language is no language.
class IResourceProvider : public virtual EventDispatcher {
public:
    /// Answers with Event::COMPLETE, at once or later.
    virtual void load() = 0;
    virtual bool loaded() const = 0;

    /// Both give null for a resource that the provider does not have.
    virtual const Class* getResourceType(std::string_view id, std::string_view language = {}) const = 0;
    virtual Value getResource(std::string_view id, std::string_view language = {}) const = 0;

    virtual std::vector<std::string> getAvailableLanguages() const = 0;
};

} // namespace framework::inline resources
