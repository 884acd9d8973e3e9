/*
 * Checks what the stage paints and how little of it. Only changed areas are painted and presented,
 * so a wrong guess about what changed would leave old pixels behind. Most tests therefore compare
 * the window with a full repaint or with a picture built another way, and count the presented
 * pixels. The screen may be the window's own memory, which is why new screens and resizes get
 * tests of their own.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/drawing/ColorMatrixFilter.h"
#include "platform/events/PointerEvent.h"
#include "platform/object/Numbers.h"
#include "platform/object/WeakRef.h"
#include "support/AllocationCounter.h"
#include "support/EventRecorder.h"
#include "support/TestHost.h"
#include "support/Testing.h"

#include <numeric>

using namespace platform;

namespace {

// The circle is drawn around the sprite's origin, so the sprite's position is the disc's center.
Ref<Sprite> disc(std::uint32_t color)
{
    auto sprite = make<Sprite>();
    sprite->graphics().beginFill(color);
    sprite->graphics().drawCircle({}, 20);
    return sprite;
}

TEST(Painting, SendsOnlyWhatChangedAndAllocatesNothingForABitmap)
{
    TestHost host;
    const auto pixels = make<BitmapData>(400, 400, Transparency::OPAQUE);
    host.root().place("bitmap", make<Bitmap>(pixels), {10.5, 10});
    auto& spot = host.root().place("spot", disc(0xFFFFFF), {100, 100});
    host.runFrames();
    // The first frame presents the whole window. Taking the count also resets it, so each later
    // check covers only what came since.
    EXPECT_EQ(host.takePresentedPixels(), 480 * 800);

    // Setting the same position again must not count as a change.
    spot.setPosition(spot.position());
    host.runFrames();
    EXPECT_EQ(host.takePresentedPixels(), 0);

    // Made only after the first frames, so that the window and the drawings are already set up.
    const AllocationCounter allocations;
    pixels->fillRect({60, 80, 20, 20}, 0xFF0000);
    host.runFrames();
    EXPECT_EQ(allocations.count(), 0);
    // The change covers 20 * 20 = 400 pixels; the limit of 900 leaves room for a margin.
    EXPECT_LT(host.takePresentedPixels(), 30 * 30);
    // The bitmap at 10.5 snaps to 11, so the red starts at 60 + 11 = 71. At 85 the white disc lies
    // above it.
    EXPECT_EQ(host.colorAt(70, 100), 0x000000U);
    EXPECT_EQ(host.colorAt(71, 100), 0xFF0000U);
    EXPECT_EQ(host.colorAt(85, 100), 0xFFFFFFU);
}

TEST(Painting, FollowsChangesBelowACachedFilteredOrBlendedObject)
{
    TestHost host;
    auto& group = host.root().place("group", make<Sprite>(), {50, 50});
    group.place("below", disc(0x0000FF));
    auto& above = group.place("above", disc(0xFF0000));
    const auto color = [&] {
        host.runFrames();
        return host.colorAt(50, 50);
    };

    // From here on the group is shown from kept pixels, so each later change has to reach that
    // cache to be seen.
    group.setCacheAsBitmap(true);
    EXPECT_EQ(color(), 0xFF0000U);
    above.graphics().beginFill(0x00FF00);
    above.graphics().drawRect({-5, -5, 10, 10});
    EXPECT_EQ(color(), 0x00FF00U);
    above.removeFromParent();
    EXPECT_EQ(color(), 0x0000FFU);
    // Red becomes 0.2 of the blue, 255 * 0.2 = 51 or 0x33, and blue becomes nothing.
    group.setFilters({make<ColorMatrixFilter>(ColorMatrixFilter::Channels{.red = {.blue = 0.2}, .blue = {}})});
    EXPECT_EQ(color(), 0x330000U);
    group.setBlendMode(BlendMode::ADD);
    // Added to the stage's 0x333333, the red gives 0x33 + 0x33 = 0x66.
    EXPECT_EQ(color(), 0x663333U);
}

TEST(Painting, NeverHasAStageOfNoSize)
{
    TestHost host;
    EventRecorder resizes(host.stage(), Event::RESIZE);
    // Sizes below 1 are raised to 1, so the next call changes nothing and sends no second event.
    host.resize(0, -5);
    host.resize(1, 1);
    host.runFrames();

    EXPECT_EQ(resizes.count(), 1);
    EXPECT_EQ(host.window().area(), (PixelRect{0, 0, 1, 1}));
    EXPECT_EQ(host.colorAt(0, 0), 0x333333U);
}

// Adds up the areas, so pixels in two overlapping ones would count twice. The sum is taken in
// long.
long areaOf(std::span<const PixelRect> areas)
{
    return std::transform_reduce(areas.begin(), areas.end(), 0L, std::plus(),
                                 [](const PixelRect& area) { return long{area.width()} * area.height(); });
}

/// A host may hand over the window's own pixels, which hold whatever was there before, and which it may make anew
/// where they were.
TEST(Painting, PaintsANewScreenWholeAndRefusesOneThatDoesNotFit)
{
    TestHost host({.width = 40, .height = 30});
    Stage& stage = host.stage();
    host.root().place("spot", disc(0xFFFFFF), {20, 15});
    const auto first = make<BitmapData>(40, 30, Transparency::OPAQUE);
    EXPECT_EQ(areaOf(stage.paint(*first)), 40 * 30);
    // Nothing changed and the screen is the same, so nothing is painted.
    EXPECT_EQ(areaOf(stage.paint(*first)), 0);

    // Filled with a color the stage never shows, so that any pixel left unpainted makes the
    // comparison fail.
    std::vector<std::uint32_t> windowPixels(std::size_t{40} * 30, 0xFFABCDEF);
    auto second = make<BitmapData>(std::span(windowPixels), 40, 30);
    EXPECT_EQ(areaOf(stage.paint(*second)), 40 * 30);
    EXPECT_TRUE(samePixels(*second, *first));
    EXPECT_EQ(&stage.screen(), second.get());

    // The stage does not keep its screen alive: once the host drops it, the stage has none.
    const WeakRef<BitmapData> lent = second.get();
    second = nullptr;
    EXPECT_FALSE(lent);
    EXPECT_EQ(errorMessageOf([&] { stage.screen(); }), "The stage has no screen");
    std::ranges::fill(windowPixels, 0xFFABCDEF);
    // The same memory under a new bitmap. The stage must take it for a new screen, although its
    // pixels are where the last one's were.
    const auto third = make<BitmapData>(std::span(windowPixels), 40, 30);
    EXPECT_EQ(areaOf(stage.paint(*third)), 40 * 30);
    EXPECT_TRUE(samePixels(*third, *first));

    // The first has the right number of pixels but the wrong shape, the second the right shape but
    // no opaque pixels.
    for (const auto& misfit : {make<BitmapData>(30, 40, Transparency::OPAQUE), make<BitmapData>(40, 30)})
        EXPECT_EQ(errorMessageOf([&] { stage.paint(*misfit); }), "The screen does not fit the stage");
    // 40 * 31 needs 1240 pixels, and only 1200 are there.
    EXPECT_EQ(errorMessageOf([&] { make<BitmapData>(std::span(windowPixels), 40, 31); }),
              "The pixels do not fill the bitmap");
}

TEST(Painting, PaintsStraightIntoTheWindowAndWholeAfterAResize)
{
    TestHost host({.width = 100, .height = 100, .paintsIntoWindow = true});
    auto& spot = host.root().place("spot", disc(0xFFFFFF), {40, 40});
    host.runFrames();
    EXPECT_EQ(&host.stage().screen(), &host.window());
    EXPECT_EQ(host.takePresentedPixels(), 100 * 100);

    spot.setX(60);
    host.runFrames();
    // The disc's old and new places together span 60 by 40 pixels.
    EXPECT_LT(host.takePresentedPixels(), 70 * 50);
    EXPECT_TRUE(host.windowEqualsFullRepaint());

    host.resize(120, 80);
    host.runFrames();
    EXPECT_EQ(host.window().area(), (PixelRect{0, 0, 120, 80}));
    EXPECT_EQ(host.takePresentedPixels(), 120 * 80);
    EXPECT_TRUE(host.windowEqualsFullRepaint());
}

/// The new pixels of a resized window are where the old ones were, and input may paint them before the next frame.
TEST(Painting, PaintsTheWindowWholeWhenInputPaintsItRightAfterAResize)
{
    TestHost host({.width = 100, .height = 100, .paintsIntoWindow = true});
    auto& spot = host.root().place("spot", disc(0xFFFFFF), {40, 40});
    const EventRecorder moves(host.stage(), PointerEvent::MOVE, [&](PointerEvent& event) {
        spot.setPosition(event.stagePosition);
        // Paints at once, without waiting for the next frame.
        Application::current().redrawAfterEvent();
    });
    host.runFrames();
    const std::uint32_t* const pixels = host.window().pixels().data();
    // No size is larger than the first, so the window's memory can stay where it is. An equal
    // pixel address therefore does not prove that the screen is the same.
    for (const auto& [width, height] : {std::pair{90, 100}, {100, 90}, {100, 100}}) {
        const WeakRef<const BitmapData> old = &host.window();
        host.resize(width, height);
        ASSERT_EQ(host.window().pixels().data(), pixels);
        EXPECT_FALSE(old);

        // Clears the count, so that what follows is the mouse event's painting alone.
        host.takePresentedPixels();
        host.mouseMove({width / 3.0, height / 2.0});
        EXPECT_EQ(host.takePresentedPixels(), width * height);
        EXPECT_TRUE(host.windowEqualsFullRepaint()) << width << " x " << height;
        host.runFrames();
        EXPECT_TRUE(host.windowEqualsFullRepaint()) << width << " x " << height;
    }
}

/// The body of a faded panel is filled rather than blended in, to the same pixels.
TEST(Painting, FadesAPanelJustAsAPictureOfIt)
{
    TestHost host({.width = 200, .height = 160});
    const auto panelAt = [](Sprite& sprite, std::uint32_t color) {
        sprite.graphics().beginFill(color);
        // The fractional width and position leave edge pixels only partly covered, which have to
        // be faded like the rest.
        sprite.graphics().drawRoundRect({0, 0, 150.5, 100}, 24);
    };
    const std::uint32_t colors[] = {0x3366CC, 0xFFFFFF, 0x010203};
    const auto panel = make<Sprite>();
    host.root().place("panel", panel, {20.25, 30});
    for (const std::uint32_t color : colors) {
        // The panel is used for every color, so the drawing of the last one has to go first.
        panel->graphics().clear();
        panelAt(*panel, color);
        const auto offStage = make<Sprite>();
        panelAt(*offStage, color);
        BitmapData picture(200, 160);
        picture.draw(*offStage, {.matrix = Matrix::translation({20.25, 30})});
        for (const double alpha : {0.999, 0.8, 0.5, 0.37, 0.05}) {
            panel->setAlpha(alpha);
            host.runFrames();
            BitmapData expected(200, 160, Transparency::OPAQUE, 0x333333);
            // The reference is drawn in full on a transparent picture and faded once as a whole,
            // over the stage's own color.
            expected.draw(picture, {.colorTransform = {.alphaMultiplier = alpha}});
            EXPECT_TRUE(samePixels(host.window(), expected)) << std::hex << color << std::dec << " at " << alpha;
        }
    }
}

/// The stage is not cleared under an opaque bitmap, and shows wherever that does not hide it.
TEST(Painting, ShowsTheStageAroundAndThroughAnOpaqueBitmap)
{
    // Opaque, the bitmap hides the stage below it; at half alpha the stage has to be painted there
    // too.
    const std::function<void(Bitmap&)> cases[] = {
        [](Bitmap&) {},
        [](Bitmap& bitmap) { bitmap.setAlpha(0.5); },
    };
    for (const auto& arrange : cases) {
        TestHost host({.width = 100, .height = 100});
        auto& bitmap =
            host.root().place("bitmap", make<Bitmap>(make<BitmapData>(60, 60, Transparency::OPAQUE)), {10, 10});
        arrange(bitmap);
        auto& spot = host.root().place("spot", disc(0xFFFFFF), {40, 40});
        spot.setUniformScale(0.2);
        // The small disc, now 4 in radius, moves within the bitmap, across its left edge and its
        // lower right corner, and back. Each move uncovers the place it left.
        for (const Point place : {Point{40, 40}, Point{30, 30}, Point{10, 50}, Point{70, 70}, Point{40, 40}}) {
            spot.setPosition(place);
            host.runFrames();
            ASSERT_TRUE(host.windowEqualsFullRepaint()) << place.x << ", " << place.y;
        }
    }
}

/// A cached sprite keeps its pixels with transparency; an opaque bitmap stays opaque in there, even one never filled.
TEST(Painting, ShowsAnOpaqueBitmapInACachedSpriteJustAsUncached)
{
    const std::pair<const char*, Ref<BitmapData>> bitmaps[] = {
        {"never filled", make<BitmapData>(100, 60, Transparency::OPAQUE)},
        {"filled", make<BitmapData>(100, 60, Transparency::OPAQUE, 0x3366CC)},
    };
    const auto show = [](const Ref<BitmapData>& pixels, double alpha, bool cached) {
        TestHost host({.width = 140, .height = 100});
        auto& group = host.root().place("group", make<Sprite>(), {10, 20});
        group.place("bitmap", make<Bitmap>(pixels), {5, 5});
        group.setCacheAsBitmap(cached);
        group.setAlpha(alpha);
        host.runFrames();
        // The host ends with this call, so a copy of its window is handed out.
        return host.window().clone();
    };
    for (const auto& [name, pixels] : bitmaps) {
        for (const double alpha : {1.0, 0.6}) {
            const auto uncached = show(pixels, alpha, false);
            const auto cached = show(pixels, alpha, true);
            // The point lies within the bitmap. Were the bitmap not painted at all, both pictures
            // would be equal and the comparison below would prove nothing.
            EXPECT_NE(uncached->getPixel(60, 50) & 0xFFFFFF, 0x333333U);
            EXPECT_TRUE(samePixels(*cached, *uncached)) << name << " at " << alpha;
        }
    }
}

TEST(Painting, AlwaysEqualsAFullRepaint)
{
    TestHost host({.width = 200, .height = 200});
    // Also picks indexes below, which relies on the host's random numbers staying under 1.
    const auto upTo = [&](double limit) { return host.random() * limit; };
    const auto pixels = make<BitmapData>(30, 30, Transparency::TRANSPARENT, 0x80FFCC00);
    // Both bitmaps share the same pixels, so one fill changes two places at once. At first only
    // the group is on the stage; the others get there through the changes.
    std::vector<Ref<DisplayObject>> objects{make<Bitmap>(pixels), make<Bitmap>(pixels, PixelSnapping::NEVER, true),
                                            disc(0xFF0000), disc(0x00FF00)};
    const auto group = make<Sprite>();
    group->graphics().beginFill(0x0000FF, 0.5);
    group->graphics().drawRect({0, 0, 50.3, 40.7});
    host.root().addChild(group);
    objects.push_back(group);

    // Scale and rotation return to plain values half the time, so that unscaled and unrotated
    // painting is tested as well. Alpha may be set above 1. An object may move between the root
    // and the group, but the group itself goes only to the root, as it cannot hold itself.
    const std::function<void(DisplayObject&)> changes[] = {
        [&](DisplayObject& object) {
            object.setPosition({upTo(200) - 20, upTo(200) - 20});
        },
        [&](DisplayObject& object) { object.setUniformScale(upTo(1) < 0.5 ? 1 : upTo(3)); },
        [&](DisplayObject& object) { object.setRotation(upTo(1) < 0.5 ? 0 : upTo(6)); },
        [&](DisplayObject& object) { object.setAlpha(upTo(1.5)); },
        [&](DisplayObject& object) { object.setVisible(upTo(1) < 0.8); },
        [&](DisplayObject& object) { object.setCacheAsBitmap(upTo(1) < 0.3); },
        [&](DisplayObject& object) { object.removeFromParent(); },
        [&](DisplayObject& object) { host.root().addChild(refTo(object)); },
        [&](DisplayObject& object) { (&object == group.get() ? host.root() : *group).addChild(refTo(object)); },
        [&](DisplayObject&) {
            // Ignores the object it was given. The bits include alpha, as 4e9 is still below 2 to
            // the 32nd, and the square may reach past the bitmap's edge.
            pixels->fillRect({upTo(30), upTo(30), 5, 5}, Value(upTo(4e9)).asBits());
        },
    };
    for (int frame = 0; frame < 2000; ++frame) {
        for (int change = 0; change < 2; ++change)
            changes[floorToInteger(upTo(std::size(changes)))](*objects[floorToInteger(upTo(5))]);
        host.runFrames();
        // Stops at the first frame that differs, since the wrong pixels could remain in the frames
        // after it.
        ASSERT_TRUE(host.windowEqualsFullRepaint()) << "frame " << frame;
    }
}

} // namespace
