/*
 * Runs the same script twice, in two processes, and compares digests of their frames. In the
 * Repaint tests one run redraws the whole level each frame, so a difference points to something
 * that the usual drawing left stale. The Replay test draws both runs the usual way, so a
 * difference points to something that input and seed do not settle. Film notes one line per frame
 * in shoot(); a frame that a script runs past it is not compared.
 */
#include "framework/gameEngine/objects/GameObject.h"
#include "framework/gameEngine/objects/GameSceneGraph.h"
#include "framework/input/Key.h"
#include "framework/math/Polygon.h"
#include "quorvel/data/GameObjectTags.h"
#include "quorvel/game/events/SliceEvents.h"
#include "support/EventRecorder.h"
#include "support/Testing.h"
#include "support/quorvel/Cut.h"
#include "support/quorvel/GameRun.h"
#include "support/quorvel/Monkey.h"

#include <algorithm>
#include <gmock/gmock.h>

using namespace quorvel;

namespace {

/// How much of the level a frame draws afresh.
enum class Painting { AS_USUAL, EVERYTHING };

std::size_t digestOf(const BitmapData& picture)
{
    // By way of a transparent bitmap, in which the top byte means something.
    BitmapData copy(picture.width(), picture.height());
    copy.copyPixels(picture, picture.rect(), {});
    const auto pixels = copy.pixels();
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()});
}

/// A run of the program that notes a digest of each frame: of the window, and of the bitmap that the level is drawn in.
class Film {
public:
    Film(const GameRunOptions& options, Painting painting) : game(options), _painting(painting) {}

    GameRun game;
    std::string digests;

    void shoot(const std::function<void()>& runFrame)
    {
        // Has to happen before the frame runs, so that this very frame draws the level whole.
        if (_painting == Painting::EVERYTHING && game.shows<PlayView>())
            game.level().sceneGraph->invalidateGraphicBounds();
        runFrame();
        // After the first failure the costly comparison stops, and the message names the first bad
        // frame. The lines noted so far are its index, counted from 0.
        if (_painting == Painting::AS_USUAL && !testing::Test::HasFailure()) {
            EXPECT_TRUE(game.host.windowEqualsFullRepaint()) << "In frame " << std::ranges::count(digests, '\n');
        }
        // A frame in a level gives two numbers on its line, any other frame one. The level's
        // bitmap is noted as well, so that a difference counts even where the window does not show
        // it.
        digests += std::to_string(digestOf(game.host.window()));
        if (game.shows<PlayView>())
            digests += ' ' + std::to_string(digestOf(*game.playScreen().bitmap->bitmapData()));
        digests += '\n';
    }

    void shootFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            shoot([this] { game.host.runFrames(); });
    }

private:
    Painting _painting;
};

/// Shoots the script twice, each time in a program of its own.
void expectSameFrames(const GameRunOptions& options, Painting other, const std::function<void(Film&)>& script)
{
    // Made outside the child, so that both processes know the folder through which the digests
    // pass.
    const TemporaryFolder folder;
    runInChildProcess([&] {
        Film film(options, other);
        script(film);
        folder.write("digests", film.digests);
    });
    Film film(options, Painting::AS_USUAL);
    script(film);

    const std::string expected = folder.read("digests");
    // The line breaks before the first differing character give the index of the frame: 12 of them
    // mean frame 12, counted from 0. If one text is only the beginning of the other, the search
    // stops at its end.
    const auto difference = std::ranges::mismatch(film.digests, expected).in1;
    EXPECT_TRUE(film.digests == expected) << "From frame " << std::count(film.digests.begin(), difference, '\n');
}

/// In game coordinates.
void drag(Film& film, Point from, Point to, int frames)
{
    film.game.host.touchDown(film.game.toStage(from));
    for (int frame = 1; frame <= frames; ++frame) {
        // The last step lands exactly on the end point: with 2 frames the finger is halfway after
        // the first and there after the second.
        film.game.host.touchMove(film.game.toStage(from + (to - from) * frame / frames));
        film.shootFrames(1);
    }
    film.game.host.touchUp(film.game.toStage(to));
}

void crossWhiteEdge(Film& film)
{
    // Crosses the first edge that cannot be sliced, at its middle, with a stroke of 6 units at a
    // right angle. An edge that runs along (100, 0) is crossed along (0, 3), from 3 units before
    // it to 3 units past it. The outline must have such an edge, or the index would lie past its
    // end.
    const LevelSight sight(film.game);
    const std::size_t edge = std::ranges::find(sight.sliceable, false) - sight.sliceable.begin();
    const Point along = Polygon::edgeEnd(sight.outline, edge) - sight.outline[edge];
    const Point middle = sight.outline[edge] + along / 2;
    const Point inward = Point{-along.y, along.x}.withLength(3);
    drag(film, middle - inward, middle + inward, 1);
}

void partTheBalls(Film& film)
{
    const LevelSight sight(film.game);
    // Looks for a cut that touches no ball but leaves exactly one in the piece, which needs a
    // level with several balls. If there is none, no swipe is made, and the missing refusal fails
    // the test.
    for (const Cut& cut : possibleCuts(sight)) {
        if (cut.isClearOf(sight.balls) && cut.ballsInPiece(sight.balls) == 1)
            return film.game.swipe(cut.from, cut.to);
    }
}

void giveUpACut(Film& film)
{
    // Lets go halfway along a cut that would have succeeded, which cancels the slice and is not a
    // failure.
    const Cut cut = largestClearCut(LevelSight(film.game)).value();
    drag(film, cut.from, (cut.from + cut.to) / 2, 2);
}

void runIntoABall(Film& film)
{
    const LevelSight sight(film.game);
    // Aims at the place where the ball is when the stroke begins.
    drag(film, largestClearCut(sight).value().from, sight.balls.front().position, 10);
}

void loseAfterEveryRefusal(Film& film)
{
    GameObject& line = *film.game.level().sceneGraph->getFirstObjectByTag(GameObjectTags::SLICE_LINE);
    std::vector<SliceFailure::Kind> refusals;
    const EventRecorder failures(line, SliceFailedEvent::SLICE_FAILED,
                                 [&](const SliceFailedEvent& event) { refusals.push_back(event.sliceFailure.tag); });
    const EventRecorder cancellations(line, SliceEvent::SLICE_CANCELED);
    // The order matches the expected refusals: Blocked, Invalid, then a cancellation that is
    // counted apart, then Broken. The stroke into a ball comes last because it loses the level.
    for (const auto move : {crossWhiteEdge, partTheBalls, giveUpACut, runIntoABall}) {
        move(film);
        film.shootFrames(15);
    }
    using enum SliceFailure::Kind;
    EXPECT_THAT(refusals, testing::ElementsAre(Blocked, Invalid, Broken));
    EXPECT_EQ(cancellations.count(), 1);
    // Together with the 15 frames before, this outlasts the wait after a loss, so the script goes
    // on in a new attempt.
    film.shootFrames(60);
}

void win(Film& film)
{
    // When no cut is clear at the moment, the 15 frames let the balls move before the next look.
    // At most 200 tries of 2 + 15 frames are made, 3400 in all.
    for (int tries = 0; tries < 200 && film.game.level().status() != LevelStatus::WON; ++tries) {
        if (const auto cut = largestClearCut(LevelSight(film.game)))
            drag(film, cut->from, cut->to, 2);
        film.shootFrames(15);
    }
    // Long enough for the won screen, which comes only some 20 frames after the win.
    film.shootFrames(50);
    EXPECT_TRUE(film.game.shows<WonLevelViewBase>());
}

void playThroughALevel(Film& film)
{
    // A bare tap, so that the frames of the change to the level are filmed as well.
    film.game.host.tap(film.game.levelButton("Trapezoid"));
    film.shootFrames(10);
    loseAfterEveryRefusal(film);
    // The first press pauses and the second resumes, each with the frames of its fade.
    for (int press = 0; press < 2; ++press) {
        film.game.host.pressKey(Key::P);
        film.shootFrames(20);
    }
    win(film);
}

auto monkeyFor(int frames)
{
    // Each film gets a new monkey with the same seed and so the same moves. step() runs the frame
    // itself. The count is captured by value, since the script outlives this call.
    return [frames](Film& film) {
        Monkey monkey(film.game, 3);
        for (int frame = 0; frame < frames; ++frame)
            film.shoot([&] { monkey.step(); });
    };
}

struct Size {
    int width;
    int height;
};

class Repaint : public testing::TestWithParam<Size> {
protected:
    const GameRunOptions options{
        .width = GetParam().width, .height = GetParam().height, .levelsWon = GameRunOptions::ALL_LEVELS};
};

} // namespace

TEST_P(Repaint, EveryFrameOfALevelEqualsAFullRepaint)
{
    expectSameFrames(options, Painting::EVERYTHING, playThroughALevel);
}

TEST_P(Repaint, DISABLED_EveryFrameOfAMonkeyEqualsAFullRepaint)
{
    expectSameFrames(options, Painting::EVERYTHING, monkeyFor(10'000));
}

// Reduced, unscaled with a margin of half a pixel, and magnified.
INSTANTIATE_TEST_SUITE_P(Stage, Repaint, testing::Values(Size{217, 390}, Size{481, 800}, Size{650, 1050}),
                         [](const auto& size) { return "Width" + std::to_string(size.param.width); });

TEST(Replay, TheSameInputAndSeedGiveTheSameFrames)
{
    // Seed 7 belongs to the program; the monkey brings its own.
    expectSameFrames({.width = 72, .height = 120, .seed = 7, .levelsWon = 10}, Painting::AS_USUAL, monkeyFor(1000));
}
