#pragma once

#include "framework/configuration/IConfigurable.h"
#include "framework/mvc/ISceneModel.h"

namespace framework::inline mvc {

/// The tables of scenes, views and scene objects.
///
/// A scene object starts as a copy of the object that its "baseType" names. Its own fields replace the copy's, and
/// then its "properties" are applied: edits {key, value}, which delete when they have no "value".
class SceneModel : public virtual ISceneModel, public virtual IConfigurable {
public:
    /// Reads "defaultSceneID", "scenes", "views" and "objects".
    void configure(const Value& entry) override;

    Value getSceneData(std::string_view id) const override { return _scenes[id]; }
    Value getViewData(std::string_view id) const override { return _views[id]; }
    std::string getDefaultSceneID() const override { return _defaultSceneID; }
    Record getSceneObjectTypeData(std::string_view id) override { return getSceneObjectData(id); }
    Value getFullSceneObjectData(const Value& value) override;

    /// The flag says whether to keep a new result; one that was kept before is used either way.
    Record getSceneObjectData(std::string_view id, bool cache = true);

private:
    Record resolveObject(const Record& raw);

    std::string _defaultSceneID;
    Value _scenes;
    Value _views;
    Value _objects;
    Record _resolvedObjects;
};

} // namespace framework::inline mvc
