/*
 * Configures one camera twice and reads its view port after each initialize: a 480 by 800 default
 * on a 1080 by 2400 host, then partial settings whose missing y becomes 0.
 */
#include "framework/gameEngine/cameras/StaticCamera.h"

#include "support/TestHost.h"
#include "support/Testing.h"

using namespace framework;

TEST(StaticCamera, ShowsTheDesignSizeUnlessItIsConfigured)
{
    const TestHost host({.width = 1080, .height = 2400});
    StaticCamera camera;
    camera.configure({});
    camera.initialize();
    EXPECT_EQ(camera.viewPort, (Rectangle{0, 0, 480, 800}));

    camera.configure(Record{{"viewPort", Record{{"x", 5}, {"width", 320}, {"height", 480}}}});
    camera.initialize();
    EXPECT_EQ(camera.viewPort, (Rectangle{5, 0, 320, 480}));
}
