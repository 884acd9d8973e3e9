#pragma once

#include "framework/configuration/IConfiguration.h"
#include "platform/geometry/Rectangle.h"

namespace framework::inline gameEngine {

class BackgroundSetup;
class BehaviorSetup;
class CameraSetup;
class LevelObject;

/// The definition of a level. It is shared by all who ask for it, and never changed once it has been read.
class LevelSetup : public virtual IObjectSerializable {
public:
    std::string id;
    std::string name;
    /// In the order of creation.
    std::vector<Ref<LevelObject>> objects;
    std::vector<Ref<BackgroundSetup>> backgrounds;
    std::vector<Ref<BackgroundSetup>> foregrounds;
    std::vector<Ref<BehaviorSetup>> behaviors;
    /// Null for a StaticCamera.
    Ref<CameraSetup> camera;
    Rectangle bounds;
    /// What a game has to say about a level beyond what the engine knows.
    std::vector<Ref<IConfiguration>> configurationSections;

    /// A new state record with the starting flag of each level behaviour.
    Record initialState() const;

    /// The first section that is a T, or null.
    template <class T>
    const T* getConfigurationSection() const
    {
        for (const Ref<IConfiguration>& section : configurationSections) {
            if (auto* match = dynamic_cast<const T*>(section.get()))
                return match;
        }
        return nullptr;
    }

    Record serializeToObject(const Value& context = {}) const override;
    void deserializeFromObject(const Value& record, const Value& context = {}) override;
    const PropertyTable& propertyTable() const override;
};

} // namespace framework::inline gameEngine
