/*
 * Registers graphics, sounds and texts through providers and checks what the resource manager
 * hands out for an id. The fixture keeps the provider configuration as a member, so a test can
 * change it before it calls start. The sample classes draw shapes of known widths, which lets a
 * test recognise a rasterised frame by its width alone. The last test changes the language in the
 * settings and follows its effect on the texts.
 */
#include "framework/resources/ResourceManager.h"
#include "framework/resources/GraphicClassResourceProvider.h"
#include "framework/resources/ObjectTextResourceProvider.h"
#include "framework/settings/ILanguageSettings.h"
#include "framework/settings/SettingsManager.h"
#include "platform/audio/Sound.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/Shape.h"
#include "support/EventRecorder.h"
#include "support/Testing.h"
#include "support/framework/Services.h"

#include <gmock/gmock.h>

using namespace framework;
using testing::ElementsAre;

namespace samples {

struct Photo : BitmapData {
    // Accepts a width and a height but ignores them, so a width of 4 can only come from this
    // class.
    Photo(int /*width*/, int /*height*/) : BitmapData(4, 3) {}
};

struct Bar : Shape {
    explicit Bar(double width = 20)
    {
        graphics().beginFill(0xFFFFFF);
        // Starts left of the origin at a fraction, so that the offset that goes with the pixels is
        // neither zero nor whole.
        graphics().drawRect({-10.5, 0, width, 5});
    }
};

// The middle frame has no content, to show that an empty frame keeps its place in the list.
struct Film : Clip {
    Film()
    {
        addFrame("", {make<Bar>(8)});
        addFrame("");
        addFrame("", {make<Bar>(16)});
    }
};

struct Blank : Shape {};
struct Beep : Sound {};

struct SlowProvider : ClassResourceProvider {
    // Holds back the loading until a test calls finish, which imitates a provider that is not
    // ready during startup.
    void load() override { waiting = this; }
    void finish() { ClassResourceProvider::load(); }

    static inline SlowProvider* waiting = nullptr;
};

} // namespace samples

namespace {

class ResourceManagerTest : public testing::Test {
protected:
    void start()
    {
        // Added before the services start, because INIT is sent during startup when no provider
        // keeps it waiting.
        ResourceManager::addEventListener(Event::INIT, &inits, &EventRecorder<Event>::record);
        startServices(host, {{"resources", Record{{"providers", providers}}}});
    }

    // The class name doubles as the resource id, for example samples.Bar.
    template <class Resource>
    static const std::string& idOf()
    {
        return classOf<Resource>().name();
    }

    TestHost host;
    EventRecorder<Event> inits;
    // The text no is left out of nl on purpose, to make the fallback to en visible.
    Record texts{{"en", Record{{"yes", "Yes"}, {"no", "No"}}}, {"nl", Record{{"yes", "Ja"}}}};
    // A provider is given either as a record with a type or, like the sounds, as the bare class.
    Record providers{{"graphics", Record{{"type", classOf<GraphicClassResourceProvider>()}}},
                     {"sounds", classOf<ClassResourceProvider>()},
                     {"text", Record{{"type", classOf<ObjectTextResourceProvider>()}, {"resources", texts}}}};
};

} // namespace

TEST_F(ResourceManagerTest, IsReadyOnceTheLastProviderHasLoaded)
{
    providers.set("sounds", classOf<samples::SlowProvider>());
    start();
    EXPECT_EQ(inits.count(), 0);

    samples::SlowProvider::waiting->finish();
    // A provider that reports twice must not make the manager announce itself again.
    samples::SlowProvider::waiting->finish();
    EXPECT_EQ(inits.count(), 1);
}

TEST_F(ResourceManagerTest, IsReadyAtOnceWithoutProviders)
{
    providers = {};
    start();
    EXPECT_EQ(inits.count(), 1);
    EXPECT_TRUE(ResourceManager::getAvailableLanguages().empty());
}

TEST_F(ResourceManagerTest, GivesEachCallerItsOwnGraphicButSharesPixelsAndSounds)
{
    start();
    EXPECT_EQ(inits.count(), 1);
    // Two calls give two objects, since a display object can have only one parent at a time.
    EXPECT_NE(ResourceManager::getGraphic(idOf<samples::Bar>()), ResourceManager::getGraphic("samples.Bar"));
    // Bitmap data cannot be displayed by itself, so it comes wrapped in a Bitmap.
    EXPECT_EQ(refAs<Bitmap>(ResourceManager::getGraphic(idOf<samples::Photo>()))->width(), 4);
    EXPECT_EQ(ResourceManager::getGraphicType("samples.Bar"), classOf<samples::Bar>());
    EXPECT_EQ(ResourceManager::getSound(idOf<samples::Beep>()), ResourceManager::getSound("samples.Beep"));

    const auto [pixels, offset] = ResourceManager::getGraphicData("samples.Bar");
    EXPECT_EQ(pixels->width(), 20);
    // The offset is the top left corner of the drawing, which puts the pixels back where the shape
    // drew them.
    EXPECT_EQ(offset, (Point{-10.5, 0}));
    // The second request returns the same pixels, so the shape is not rasterised again.
    EXPECT_EQ(ResourceManager::getGraphicData("samples.Bar").bitmapData, pixels);
    // A class that already is bitmap data is handed out as itself, not redrawn into a plain one.
    EXPECT_NE(refAs<samples::Photo>(ResourceManager::getGraphicData("samples.Photo").bitmapData), nullptr);
}

TEST_F(ResourceManagerTest, RasterisesEveryFrameOfAClip)
{
    start();
    const auto widthsOf = [](const std::string& id) {
        std::vector<int> widths;
        for (const GraphicData& frame : ResourceManager::getGraphicDataFrames(id))
            widths.push_back(frame.bitmapData ? frame.bitmapData->width() : 0);
        return widths;
    };
    EXPECT_THAT(widthsOf(idOf<samples::Film>()), ElementsAre(8, 0, 16));
    // Graphics that are no clips count as a single frame.
    EXPECT_THAT(widthsOf(idOf<samples::Bar>()), ElementsAre(20));
    EXPECT_THAT(widthsOf(idOf<samples::Photo>()), ElementsAre(4));
}

TEST_F(ResourceManagerTest, NamesTheResourceThatIsMissing)
{
    start();
    // This is the one lookup here that answers with null; the others raise an error that names the
    // id.
    EXPECT_EQ(ResourceManager::getGraphic("x"), nullptr);
    EXPECT_EQ(errorMessageOf([] { ResourceManager::getGraphicType("x"); }), "Graphic type not found: x");
    EXPECT_EQ(errorMessageOf([] { ResourceManager::getGraphicData("x"); }), "Graphic data not found: x");
    EXPECT_EQ(errorMessageOf([] { ResourceManager::getGraphicDataFrames("x"); }), "Graphic data not found: x");
    EXPECT_EQ(errorMessageOf([] { ResourceManager::getSound("x"); }), "Sound not found: x");
    // Blank is a known class but draws nothing, so there are no pixels to give and it counts as
    // missing.
    EXPECT_EQ(errorMessageOf([] { ResourceManager::getGraphicData(idOf<samples::Blank>()); }),
              "Graphic data not found: samples.Blank");
}

TEST_F(ResourceManagerTest, FollowsTheLanguageAndFallsBackToTheDefault)
{
    start();
    EXPECT_THAT(ResourceManager::getAvailableLanguages(), ElementsAre("en", "nl"));
    EXPECT_EQ(ResourceManager::getText("yes", "nl"), "Ja");

    SettingsManager::settings<ILanguageSettings>()->setLanguage("nl");
    SettingsManager::settings<ILanguageSettings>()->setLanguage("");
    EXPECT_EQ(ResourceManager::getText("yes"), "Ja");
    // The text no exists only in en and is taken from there, while maybe is in neither language
    // and gives no value.
    EXPECT_EQ(ResourceManager::getText("no"), "No");
    EXPECT_EQ(ResourceManager::getText("maybe"), std::nullopt);

    // The default settings bring the language back to en, and the texts follow without a restart.
    SettingsManager::loadDefaultSettings();
    EXPECT_EQ(ResourceManager::getText("yes"), "Yes");
}
