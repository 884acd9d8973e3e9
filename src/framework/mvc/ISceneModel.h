#pragma once

#include "framework/mvc/IModel.h"

namespace framework::inline mvc {

class ISceneModel : public virtual IModel {
public:
    /// Both give the configuration's own record, or null.
    virtual Value getSceneData(std::string_view id) const = 0;
    virtual Value getViewData(std::string_view id) const = 0;

    virtual std::string getDefaultSceneID() const = 0;

    /// The resolved data of a scene object, shared by all callers. Throws for an unknown identifier.
    virtual Record getSceneObjectTypeData(std::string_view id) = 0;

    /// A copy of the value in which every "baseType" and "properties" has been resolved.
    virtual Value getFullSceneObjectData(const Value& value) = 0;
};

} // namespace framework::inline mvc
