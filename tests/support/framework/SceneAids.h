/*
 * Supplies tests of scenes with setups read from records, a behavior that logs its calls, and
 * small white drawings. A record from diarist() names Diarist as its type; each Diarist appends
 * its lines to one shared diary, which takeDiary() hands over and empties. WithResources starts
 * the services with a provider for graphics before the test body runs.
 */
#pragma once

#include "framework/gameEngine/effects/EffectSetup.h"
#include "framework/gameEngine/objects/BehaviorBase.h"
#include "framework/gameEngine/objects/GameObjectSetup.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/resources/GraphicClassResourceProvider.h"
#include "framework/util/SerializationUtility.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "platform/object/Class.h"
#include "support/Testing.h"
#include "support/framework/Services.h"

#include <gmock/gmock.h>
#include <utility>

namespace sceneAids {

using namespace framework;

// One frame in seconds, at the test host's default rate of 60.
constexpr double STEP = 1.0 / 60;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;

inline Ref<GameObjectSetup> objectSetup(const Record& record)
{
    return SerializationUtility::deserialize<GameObjectSetup>(record);
}

inline Ref<EffectSetup> effectSetup(const Record& record)
{
    return SerializationUtility::deserialize<EffectSetup>(record);
}

using Diary = std::vector<std::string>;
// One list for all diarists, so its order shows the order of calls across objects. Lines stay
// until takeDiary() is called, even from one test to the next in the same process.
inline Diary diary;

inline Diary takeDiary()
{
    return std::exchange(diary, {});
}

/// Writes into the diary what is done to it.
class Diarist : public BehaviorBase, public virtual IUpdateable {
public:
    using BehaviorBase::BehaviorBase;

    // The state of the latest activation; deactivate() leaves it in place.
    Value activatedWith;
    // The reactions run after the line is written, so the lines that they cause come after it. An
    // empty one is skipped.
    std::function<void()> onActivate;
    std::function<void()> onUpdate;

    void activate(const Value& state) override
    {
        BehaviorBase::activate(state);
        activatedWith = state;
        note("on");
        if (onActivate)
            onActivate();
    }

    void deactivate() override
    {
        // The reverse order of activate(): the line is written before the base class deactivates.
        note("off");
        BehaviorBase::deactivate();
    }

    void update(double /*seconds*/) override
    {
        note("update");
        if (onUpdate)
            onUpdate();
    }

private:
    // The behavior "gun" of the object "ship" writes "ship.gun on".
    void note(const char* what) const { diary.push_back(gameObject().id + "." + id() + " " + what); }
};

inline Record diarist(const char* id, Value active = {})
{
    // The key "active" is in the record even when the caller gives no value; it then holds a
    // default Value.
    return {{"id", id}, {"type", classOf<Diarist>()}, {"active", std::move(active)}};
}

/// A white disc of radius 50 around the origin.
class Disc : public Shape {
public:
    Disc()
    {
        graphics().beginFill(WHITE);
        graphics().drawCircle({}, 50);
    }
};

/// Three frames: white squares of side 10 and 20 around the origin, then nothing.
class Spark : public Clip {
public:
    Spark()
    {
        // Half the side to the left and above centres each square: the one of side 20 starts at
        // -10, -10.
        for (const double side : {10, 20}) {
            auto square = make<Shape>();
            square->graphics().beginFill(WHITE);
            square->graphics().drawRect({-side / 2, -side / 2, side, side});
            addFrame("", {square});
        }
        // A frame without children, so the last frame shows nothing.
        addFrame("");
    }
};

/// Lets graphics find Disc and Spark by their class names.
class WithResources : public testing::Test {
protected:
    WithResources()
    {
        // The host is a member and so exists before this body runs. It stays until the test is
        // over, and the services with it can be used in the whole test.
        const Record providers{{"graphics", classOf<GraphicClassResourceProvider>()}};
        startServices(_host, {{"resources", Record{{"providers", providers}}}});
    }

private:
    TestHost _host;
};

} // namespace sceneAids
