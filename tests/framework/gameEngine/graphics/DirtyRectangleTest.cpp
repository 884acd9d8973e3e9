/*
 * Checks that repainting just the changed part of a scene gives the same picture as repainting all
 * of it. A playground holds a scene and a bitmap that keeps its pixels from frame to frame, so a
 * changed area that is missed leaves stale pixels behind. Two playgrounds live through the same
 * list of changes, one of them told to forget its bounds before each frame, and their bitmaps are
 * compared after each frame. Further tests check how small the repainted area is and that steady
 * frames allocate nothing.
 */
#include "framework/gameEngine/backgrounds/ColorBackground.h"
#include "framework/gameEngine/effects/AnimationEffect.h"
#include "framework/gameEngine/graphics/BitmapGraphic.h"
#include "framework/gameEngine/graphics/ShapeGraphic.h"
#include "framework/gameEngine/graphics/SpriteGraphic.h"
#include "framework/gameEngine/levels/BackgroundSetup.h"
#include "platform/object/Numbers.h"
#include "support/AllocationCounter.h"
#include "support/TestHost.h"
#include "support/framework/SceneAids.h"

using namespace sceneAids;

namespace {

constexpr std::uint32_t BACKDROP = 0xFF333333;

/// A static shape with a ball and a line above it and a fading piece beneath.
class Playground {
public:
    // The bitmap grows with the view, so the same 120 by 120 units of scene stay visible: 120
    // pixels at scale 1, 164 at 1.37 and 270 at 2.25.
    Playground(double scale, bool cacheShape)
        : _view(Matrix::scaling(scale, scale)), _cacheShape(cacheShape),
          _bitmap(roundToInteger(120 * scale), roundToInteger(120 * scale), Transparency::OPAQUE)
    {
        graph->createBackground(*SerializationUtility::deserialize<BackgroundSetup>(
            Record{{"type", classOf<ColorBackground>()}, {"configuration", Record{{"color", BACKDROP}}}}));
        placeShape(90);
        ball = place<SpriteGraphic>("ball", 2,
                                    {{"resourceID", classOf<Disc>().name()}, {"cache", true}, {"smoothing", false}});
        ball->restoreState(Record{{"position", point(12, 40)}, {"scale", point(0.14, 0.14)}});
    }

    // Also called after the first shape was removed, to put a new one in its place with the same
    // settings.
    void placeShape(double size)
    {
        shape = place<ShapeGraphic>(_cacheShape ? "cached" : "drawn", 1, {{"cache", _cacheShape}, {"isStatic", true}});
        shape->setPosition({15.3, 14.6});
        drawTriangle(*shape, size);
    }

    void dropPiece()
    {
        piece = place<ShapeGraphic>("piece", 0, {{"cache", true}, {"smoothing", false}});
        piece->setPosition({70.2, 20.7});
        drawTriangle(*piece, 25.2);
    }

    void showLine()
    {
        line = place<BitmapGraphic>(
            "line", 3, {{"width", 30}, {"height", 5}, {"color", 0xC0FFFFFF}, {"bitmapPosition", point(0, -2.5)}});
        line->setPosition({30.5, 70.5});
    }

    void spark()
    {
        const Record configuration{{"resourceID", classOf<Spark>().name()}, {"cache", true}, {"loop", false}};
        graph->createEffect(*effectSetup({{"id", "spark"},
                                          {"type", classOf<AnimationEffect>()},
                                          {"depth", 9},
                                          {"configuration", configuration}}),
                            90.5, 30.5);
    }

    static ShapeGraphic& graphicOf(GameObject& object)
    {
        return dynamic_cast<ShapeGraphic&>(*object.graphics().front());
    }

    /// See-through, so that a pixel blended twice shows anywhere and not only on an edge.
    static void drawTriangle(GameObject& object, double size)
    {
        Graphics& graphics = graphicOf(object).graphics();
        // The shape is redrawn in place, so the old triangle has to go first. The call to
        // invalidate at the end is what makes a static shape report its bounds again; without it
        // the change would not be repainted.
        graphics.clear();
        graphics.lineStyle(3, 0xFFFFFF);
        graphics.beginFill(0x2080F0, 0.7);
        graphics.moveTo({0.4, 0.3});
        graphics.lineTo({size, size / 7});
        graphics.lineTo({size / 3, size});
        graphics.lineTo({0.4, 0.3});
        graphicOf(object).invalidate();
    }

    void runFrame()
    {
        // The fractional step puts the ball at a new place between pixels in each frame, which
        // exercises the rounding of its bounds.
        ball->setPosition(ball->position() + Point{0.83, 0.37});
        // The reference outlives the object's removal from the scene, so the scene graph is tested
        // as well. The same goes for the piece below.
        if (line && line->sceneGraph)
            line->setRotation(line->rotation() + 0.2);
        if (piece && piece->sceneGraph) {
            piece->setY(piece->y() + 1.3);
            piece->setRotation(piece->rotation() + 0.07);
            // The color follows the height: after the first move the piece is at y 22, so its red
            // is multiplied by 0.78.
            piece->colorTransform = {.redMultiplier = 1 - piece->y() / 100, .greenOffset = 20};
        }
        // The order matters: the update moves things, the bounds are then gathered for the new
        // state, and the drawing relies on them. Both later calls need the same view, or the
        // bounds would not match what is painted.
        graph->update(STEP);
        graph->updateDrawBounds(_view);
        graph->draw(_bitmap, _view, {});
    }

    const BitmapData& bitmap() const { return _bitmap; }

    Ref<GameSceneGraph> graph = make<GameSceneGraph>();
    Ref<GameObject> shape, ball, piece, line;

private:
    template <class T>
    Ref<GameObject> place(const char* id, int depth, const Record& configuration)
    {
        const Record graphic{{"type", classOf<T>()}, {"configuration", configuration}};
        return graph->createObject(*objectSetup({{"id", id}, {"depth", depth}, {"graphics", Array{graphic}}}));
    }

    Matrix _view;
    bool _cacheShape;
    BitmapData _bitmap;
};

// Takes the playground as an argument, so the same change can be applied to both copies.
struct Happening {
    const char* what;
    void (*happen)(Playground&);
};

// The order is part of the test, because the changes build on one another: the piece and the line
// must appear before they can be removed, and the shape is replaced only after it has gone. The
// first entry does nothing itself, since the ball moves in every frame anyway.
const Happening STORY[] = {
    {"the ball rolls", [](Playground&) {}},
    {"the shape shrinks", [](Playground& p) { Playground::drawTriangle(*p.shape, 70.6); }},
    {"a piece falls", [](Playground& p) { p.dropPiece(); }},
    {"a line turns", [](Playground& p) { p.showLine(); }},
    {"the shape grows", [](Playground& p) { Playground::drawTriangle(*p.shape, 95.1); }},
    {"the piece goes", [](Playground& p) { p.graph->removeObject(*p.piece); }},
    {"the line goes", [](Playground& p) { p.graph->removeObject(*p.line); }},
    {"an effect plays", [](Playground& p) { p.spark(); }},
    {"the ball grows",
     [](Playground& p) {
         p.ball->restoreState(Record{{"scale", point(0.32, 0.32)}});
     }},
    {"the shape moves", [](Playground& p) { p.shape->setX(8.9); }},
    {"the shape hides", [](Playground& p) { p.shape->visible = false; }},
    {"the shape shows", [](Playground& p) { p.shape->visible = true; }},
    {"its graphic hides", [](Playground& p) { Playground::graphicOf(*p.shape).visible = false; }},
    {"its graphic shows", [](Playground& p) { Playground::graphicOf(*p.shape).visible = true; }},
    {"the shape fades", [](Playground& p) { p.shape->colorTransform = {.alphaMultiplier = 0.5}; }},
    {"its graphic glows", [](Playground& p) { Playground::graphicOf(*p.shape).blendMode = BlendMode::ADD; }},
    {"the shape turns", [](Playground& p) { p.shape->setRotation(0.2); }},
    {"its bounds are taken between frames",
     [](Playground& p) {
         // A static shape gives its bounds once after a change, and here a caller other than the
         // frame asks for them first. The next frame must still repaint the shape.
         Playground::drawTriangle(*p.shape, 60);
         p.shape->getDrawBounds({});
     }},
    {"the shape goes", [](Playground& p) { p.graph->removeObject(*p.shape); }},
    {"the shape is reused", [](Playground& p) { p.placeShape(50); }},
    {"the ball hides", [](Playground& p) { p.ball->visible = false; }},
};

class DirtyRectangleTest : public WithResources {};

TEST_F(DirtyRectangleTest, GivesTheSamePixelsAsAFullRepaint)
{
    for (const double scale : {1.0, 1.37, 2.25}) {
        for (const bool cacheShape : {true, false}) {
            Playground partial(scale, cacheShape);
            Playground full(scale, cacheShape);
            for (const auto& [what, happen] : STORY) {
                // Both copies get the change before either draws, so any difference comes from the
                // way of repainting.
                happen(partial);
                happen(full);
                // Several frames follow each change, because the place that something has left
                // must be repainted too, and the spark needs more than one frame to play out.
                for (int frame = 0; frame < 5; ++frame) {
                    partial.runFrame();
                    // Drops what is known of earlier bounds, which makes this copy the full
                    // repaint that the other is measured against.
                    full.graph->invalidateGraphicBounds();
                    full.runFrame();
                    ASSERT_TRUE(samePixels(partial.bitmap(), full.bitmap()))
                        << what << ", frame " << frame << ", scale " << scale << ", cached " << cacheShape;
                }
            }
        }
    }
}

TEST_F(DirtyRectangleTest, LeavesOutAStaticShapeAndShowsNoBoxAroundABall)
{
    Playground playground(1, true);
    playground.ball->setPosition({100, 100});
    for (int frame = 0; frame < 4; ++frame)
        playground.runFrame();

    // The triangle is 90 units wide, so an area under 24 pixels can't include it. It is static and
    // was drawn in the first frame.
    const Rectangle dirty = playground.graph->getDrawBounds().value();
    EXPECT_LT(std::max(dirty.width, dirty.height), 24);
    // Four steps take the ball from 100, 100 to 103.32, 101.48, so this pixel is near its center.
    // The next one is about 6 pixels further right and down, outside the disc but near the corner
    // of its box, where the backdrop must show.
    EXPECT_EQ(playground.bitmap().getPixel(103, 101), WHITE);
    EXPECT_EQ(playground.bitmap().getPixel(109, 107), BACKDROP);
}

TEST_F(DirtyRectangleTest, ASteadyFrameAllocatesNothing)
{
    Playground playground(2.25, true);
    playground.dropPiece();
    playground.showLine();
    playground.runFrame();
    // Started after the warm-up frame, so the two counted frames are the first ones of the effect,
    // when it has something to show.
    playground.spark();

    const AllocationCounter allocations;
    playground.runFrame();
    playground.runFrame();
    EXPECT_EQ(allocations.count(), 0);
}

} // namespace
