/*
 * Sets a cursor by its configured name and checks the pixels near the pointer together with the
 * look of the system's own. The cursor needs a container on the stage first, so the test begins
 * with the error raised without one.
 */
#include "framework/ui/CursorManager.h"
#include "framework/resources/GraphicClassResourceProvider.h"
#include "platform/display/Shape.h"
#include "support/Testing.h"
#include "support/framework/Services.h"

#include <gmock/gmock.h>

using namespace framework;

namespace {

struct Dot : Shape {
    Dot()
    {
        graphics().beginFill(0xFF0000);
        // Centred on the origin: with the pointer at 100, 100 it covers 96 to 104, which includes
        // the sampled 97, 97.
        graphics().drawRect({-4, -4, 8, 8});
    }
};

} // namespace

TEST(CursorManager, ShowsACursorAtThePointerInPlaceOfTheSystems)
{
    TestHost host;
    startServices(host,
                  {{"resources", Record{{"providers", Record{{"graphics", classOf<GraphicClassResourceProvider>()}}}}},
                   {"cursor", Record{{"cursors", Record{{"dot", classOf<Dot>().name()}}}}}});
    EXPECT_EQ(errorMessageOf([] { CursorManager::setCursor("dot"); }), "The cursor container is not on the stage");

    const auto container = make<Container>();
    host.root().addChild(container);
    CursorManager::initialize(container);
    CursorManager::setCursor("dot");
    host.mouseMove({100, 100});
    EXPECT_EQ(host.colorAt(97, 97), 0xFF0000U);
    EXPECT_EQ(host.pointerLook(), PointerLook::HIDDEN);

    // An unknown name removes the dot and brings the system's pointer back.
    CursorManager::setCursor("unknown");
    host.runFrames();
    EXPECT_EQ(host.colorAt(97, 97), 0x333333U);
    EXPECT_EQ(host.pointerLook(), PointerLook::ARROW);
}
