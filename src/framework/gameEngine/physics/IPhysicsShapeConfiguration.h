#pragma once

#include "framework/configuration/IConfiguration.h"
#include "framework/gameEngine/physics/ContactFilter.h"

namespace framework::inline gameEngine {

class IPhysicsShapeConfiguration : public virtual IConfiguration {
public:
    std::string id;
    /// The class of the shape to create.
    const Class* type = nullptr;
    std::uint32_t contactGroup = ContactFilter::ALL;
    std::uint32_t contactGroupMask = ContactFilter::ALL;
    bool isSensor = false;
};

} // namespace framework::inline gameEngine
