#pragma once

#include "framework/Prelude.h"
#include "platform/display/Container.h"

namespace framework::inline mvc {

/// Holds the views of one screen.
class Scene : public Container {
public:
    using Constructor = void(std::string id);

    explicit Scene(std::string id) : id(std::move(id)) {}

    /// Puts the view on top in the container, or in the scene itself.
    virtual void addView(const std::string& viewID, const Ref<DisplayObject>& view, Container* container = nullptr);
    virtual void removeView(const std::string& viewID, DisplayObject& view);

    /// Runs after the controllers have been initialised, with the same data.
    virtual void initialize(const Value& /*data*/ = {}) {}

    /// Gives the record to carry into the next scene, or null.
    virtual Value deinitialize();

    const std::string id;
    std::vector<Ref<DisplayObject>> views;
};

} // namespace framework::inline mvc
