/*
 * Draws single graphics into small bitmaps and judges them by their pixels. Most tests configure a
 * graphic, draw it through a matrix and either add up the alpha of the result or compare it with
 * another drawing. The reported bounds get the same attention, because a scene that repaints just
 * its changed parts depends on them: paint outside the bounds would be left behind. The last test
 * plays effects through a scene graph, where a finished effect leaves the scene and the next one
 * may reuse it.
 */
#include "framework/gameEngine/effects/AnimationEffect.h"
#include "framework/gameEngine/graphics/BitmapGraphic.h"
#include "framework/gameEngine/graphics/ShapeGraphic.h"
#include "framework/gameEngine/graphics/SpriteGraphic.h"
#include "support/framework/SceneAids.h"

using namespace sceneAids;
using testing::ElementsAre;

namespace {

class GraphicsTest : public WithResources {};

// Configures before initializing, so that the graphic is set up from the given values.
template <class T>
Ref<T> configured(const Record& configuration)
{
    auto graphic = make<T>();
    graphic->configure(configuration);
    graphic->initialize();
    return graphic;
}

/// How much is covered, in pixels.
double coverageOf(const BitmapData& bitmap)
{
    double sum = 0;
    for (const std::uint32_t pixel : bitmap.pixels())
        sum += (pixel >> 24) / 255.0;
    return sum;
}

double coverageDrawnBy(IDrawable& drawable, const Matrix& matrix)
{
    BitmapData target(100, 100);
    drawable.draw(target, matrix, {});
    return coverageOf(target);
}

TEST_F(GraphicsTest, ACachedDiscIsAsRoundAndCrispAsOneDrawnAtItsSize)
{
    const auto ball =
        configured<SpriteGraphic>({{"resourceID", classOf<Disc>().name()}, {"cache", true}, {"smoothing", false}});
    for (const double size : {0.14, 0.2, 0.32, 0.473}) {
        for (const double zoom : {1.0, 1.37, 2.25}) {
            const double scale = size * zoom;
            BitmapData copied(120, 120);
            // The position differs from the one of the reference drawing on purpose. Without
            // smoothing the copy lands on whole pixels, so 59.5 and 60.4 both become 60.
            ball->draw(copied, {scale, 0, 0, scale, 59.5, 60.4}, {});

            BitmapData drawn(120, 120);
            drawn.draw(Disc(), {.matrix = {scale, 0, 0, scale, 60, 60}});
            int worst = 0;
            for (std::size_t index = 0; index < copied.pixels().size(); ++index)
                worst = std::max(worst, std::abs(int(copied.pixels()[index] >> 24) - int(drawn.pixels()[index] >> 24)));
            // Compares alpha alone and allows a difference of 2 in 255 at the worst pixel.
            EXPECT_LE(worst, 2) << "at scale " << scale;
        }
    }
}

TEST_F(GraphicsTest, EveryKindPaintsWithinTheBoundsThatItReportedBeforehand)
{
    std::vector<Ref<GraphicBase>> graphics{
        configured<BitmapGraphic>(
            {{"width", 9}, {"height", 5}, {"color", WHITE}, {"bitmapPosition", point(-2.5, 0.5)}}),
        configured<BitmapGraphic>({{"resourceID", classOf<Disc>().name()}})};
    for (const bool cache : {false, true}) {
        graphics.push_back(configured<SpriteGraphic>(
            {{"resourceID", classOf<Disc>().name()}, {"cache", cache}, {"offset", point(7.3, -4)}}));
        graphics.push_back(configured<AnimationGraphic>({{"resourceID", classOf<Spark>().name()}, {"cache", cache}}));
        const auto shape = configured<ShapeGraphic>({{"cache", cache}});
        shape->graphics().beginFill(WHITE);
        shape->graphics().drawRect({-3.1, -2.1, 9.2, 7.2});
        graphics.push_back(shape);
    }

    for (const Ref<GraphicBase>& graphic : graphics) {
        graphic->setPosition({2.2, -3.3});
        // A negative scale turns the graphic round. The offsets 50.5 and 50.49 in the matrix lie
        // at and just under a half, where rounding to whole pixels changes direction.
        for (const double scale : {0.14, 1.0, -1.37, 4.5}) {
            for (const double angle : {0.0, 0.01, 2.0}) {
                const Matrix matrix = Matrix::rotation(angle).then({scale, 0, 0, scale, 50.5, 50.49});
                // Asked for before drawing, as in a scene, where the area to repaint has to be
                // known first.
                const Rectangle bounds = graphic->getDrawBounds(matrix).value();
                BitmapData target(100, 100);
                graphic->draw(target, matrix, {});
                // Without this the check below would also pass for a graphic that painted nothing.
                ASSERT_GT(coverageOf(target), 0);
                // Erases only the pixels that lie wholly within.
                target.fillRect(bounds.grown(-0.49), 0);
                EXPECT_EQ(coverageOf(target), 0) << graphic->toString() << " at " << scale << ", " << angle;
            }
        }
    }
}

TEST_F(GraphicsTest, ABitmapReportsAndPaintsOnlyItsInkedPixels)
{
    // Like the slice line's strip: long, and inked only as far as the finger.
    constexpr std::uint32_t BENEATH = 0xFF336699;
    // The strip is 2000 long but just 40 of it is filled. Turned by 0.5 that part spans about 35 +
    // 5 = 40 pixels across, so a width of 50 or more would mean that the empty part was counted.
    const auto strip = configured<BitmapGraphic>({{"width", 2000}, {"height", 10}, {"bitmapPosition", point(0, -5)}});
    strip->bitmapData->fillRect({0, 0, 40, 10}, WHITE);
    for (const double angle : {0.0, 0.5}) {
        const Matrix matrix = Matrix::rotation(angle).then(Matrix::translation({20, 30}));
        const Rectangle bounds = strip->getDrawBounds(matrix).value();
        EXPECT_LT(bounds.width, 50) << "at " << angle;
        BitmapData target(100, 100, Transparency::TRANSPARENT, BENEATH);
        strip->draw(target, matrix, {});
        // Paints over the reported area in the color beneath, so any pixel that still differs was
        // painted outside it.
        target.fillRect(bounds, BENEATH);
        EXPECT_THAT(target.pixels(), testing::Each(BENEATH)) << "at " << angle;
    }
    // With no ink left there are no bounds at all, rather than an empty rectangle.
    strip->bitmapData->fillRect(strip->bitmapData->rect(), 0);
    EXPECT_EQ(strip->getDrawBounds(Matrix{}), std::nullopt);
}

TEST_F(GraphicsTest, AnOffsetSpriteLiesInTheSamePlaceCopiedOrDrawn)
{
    const auto drawnWith = [](bool cache) {
        const auto sprite = configured<SpriteGraphic>(
            {{"resourceID", classOf<Disc>().name()}, {"cache", cache}, {"offset", point(300, 0)}});
        sprite->setY(300);
        BitmapData target(100, 100);
        // The offset is scaled along with the position: 300 across from the offset and 300 down
        // from y, at a scale of 0.1, give 30, 30. An offset applied in unscaled pixels would fall
        // off the target.
        sprite->draw(target, Matrix::scaling(0.1, 0.1), {});
        return target.getPixel(30, 30);
    };
    EXPECT_EQ(drawnWith(false), WHITE);
    EXPECT_EQ(drawnWith(true), WHITE);
}

TEST_F(GraphicsTest, AStaticShapeReportsItsBoundsOnlyAfterAChange)
{
    const auto shape = configured<ShapeGraphic>({{"cache", true}, {"isStatic", true}});
    // True when the first call gives bounds and the second gives none, so calling this uses up the
    // report.
    const auto reports = [&] { return shape->getDrawBounds(Matrix{}) && !shape->getDrawBounds(Matrix{}); };
    shape->graphics().beginFill(WHITE);
    shape->graphics().drawRect({0, 0, 10, 10});
    EXPECT_TRUE(reports());
    EXPECT_EQ(coverageDrawnBy(*shape, {}), 100);
    // The first draw brings one more report, although nothing was changed in between.
    EXPECT_TRUE(reports());

    shape->graphics().drawRect({20, 0, 10, 10});
    // The second square isn't seen until invalidate is called: the draw still shows the old copy
    // of 100 pixels, and no bounds are reported.
    EXPECT_EQ(coverageDrawnBy(*shape, {}), 100);
    EXPECT_FALSE(reports());
    shape->invalidate();
    EXPECT_TRUE(reports());
    EXPECT_EQ(coverageDrawnBy(*shape, {}), 200);
}

TEST_F(GraphicsTest, WhatIsNotConfiguredDrawsNothing)
{
    for (const Ref<GraphicBase>& graphic :
         std::vector<Ref<GraphicBase>>{make<BitmapGraphic>(), make<SpriteGraphic>(), make<AnimationGraphic>()}) {
        graphic->initialize();
        updateIfPossible(*graphic, STEP);
        EXPECT_EQ(graphic->getDrawBounds(Matrix{}), std::nullopt);
        EXPECT_EQ(coverageDrawnBy(*graphic, {}), 0);
    }
    EXPECT_EQ(coverageDrawnBy(*configured<ShapeGraphic>({{"cache", true}}), {}), 0);
    // A width without a height is not used, and the bitmap gets its default size of 100 by 100.
    EXPECT_EQ(configured<BitmapGraphic>({{"width", 5}})->bitmapData->rect(), (Rectangle{0, 0, 100, 100}));
    EXPECT_EQ(errorMessageOf([] { GraphicBase().getDrawBounds({}); }), "Not implemented");
}

TEST_F(GraphicsTest, AnAnimationEffectPlaysOnceInEachLifeUnlessItLoops)
{
    const auto graph = make<GameSceneGraph>();
    const auto play = [&](const char* id, bool cache, bool loop) {
        const Record configuration{{"resourceID", classOf<Spark>().name()}, {"cache", cache}, {"loop", loop}};
        graph->createEffect(
            *effectSetup({{"id", id}, {"type", classOf<AnimationEffect>()}, {"configuration", configuration}}), 50, 50);
        std::vector<double> frames;
        // Draws before it updates, so the first entry is the effect's first frame. The limit of 5
        // ends the loop for a looping effect, which would otherwise never leave the scene.
        for (; graph->effects().hasNext() && frames.size() < 5; graph->update(STEP))
            frames.push_back(coverageDrawnBy(*graph, {}));
        return frames;
    };

    // The second round must begin at the first frame again, even if the scene hands out the
    // effects that finished in the first round.
    for (int life = 0; life < 2; ++life) {
        EXPECT_THAT(play("cached", true, false), ElementsAre(100, 400, 0));
        EXPECT_THAT(play("drawn", false, false), ElementsAre(100, 400, 0));
    }
    EXPECT_THAT(play("looping", true, true), ElementsAre(100, 400, 0, 100, 400));
}

} // namespace
