/*
 * Plays the real game at several window sizes and checks rules that hold for whole screens:
 * buttons big enough to touch, readable texts, and parts that don't cover each other. ScreenRules
 * gathers the visible buttons and texts of a screen and judges them by where the pointer lands and
 * by the colours in the window. LevelButtonRules compares pictures of the window taken with
 * different parts shown. The last test compares the bounds of the heads-up display's controls with
 * each level's shape.
 */
#include "framework/math/Polygon.h"
#include "platform/object/Numbers.h"
#include "quorvel/data/LevelCatalogue.h"
#include "quorvel/views/TutorialView.h"
#include "support/Testing.h"
#include "support/quorvel/GameRun.h"
#include "support/quorvel/TestPlayer.h"

#include <algorithm>

using namespace quorvel;

namespace {

// Collects the object itself and its descendants, parents first. A hidden object ends the search
// there, so visible children of a hidden container are left out. The object's own ancestors are
// not looked at.
template <class T>
std::vector<T*> visibleParts(DisplayObject& object)
{
    std::vector<T*> parts;
    if (!object.visible())
        return parts;
    if (auto* part = dynamic_cast<T*>(&object))
        parts.push_back(part);
    if (const auto* container = dynamic_cast<Container*>(&object)) {
        for (const Ref<DisplayObject>& child : container->children())
            std::ranges::copy(visibleParts<T>(*child), std::back_inserter(parts));
    }
    return parts;
}

// This is the relative luminance defined by WCAG: each sRGB channel is made linear and then
// weighted, giving 0 for black and 1 for white.
double luminance(std::uint32_t color)
{
    const auto linear = [color](int shift) {
        const double channel = ((color >> shift) & 0xFF) / 255.0;
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

// The order of the colours doesn't matter, because the larger of the ratio and its inverse is
// taken. Black and white give 1.05 / 0.05 = 21, equal colours give 1.
double contrast(std::uint32_t first, std::uint32_t second)
{
    const double ratio = (luminance(first) + 0.05) / (luminance(second) + 0.05);
    return std::max(ratio, 1 / ratio);
}

// The comparisons are strict, so rectangles that only share an edge don't overlap.
bool overlap(const Rectangle& first, const Rectangle& second)
{
    return first.left() < second.right() && second.left() < first.right() && first.top() < second.bottom() &&
           second.top() < first.bottom();
}

/// Hides or shows a level button's silhouette and badge in every look.
void showParts(const LevelButton& button, bool silhouette, bool badge)
{
    for (const auto& state : {button.upState, button.overState, button.downState, button.disabledState}) {
        auto& look = dynamic_cast<Container&>(*state);
        look.child("shapeContainer").setVisible(silhouette);
        look.child("sliceCountBackgroundContainer").setVisible(badge);
        look.child("sliceCountTextField").setVisible(badge);
    }
}

// Reading one look is enough, since a button shows or hides its count in all four alike.
bool showsBadge(const LevelButton& button)
{
    return dynamic_cast<Container&>(*button.upState).child("sliceCountTextField").visible();
}

struct StageSize {
    int width;
    int height;
};

// The three sizes are the design's own proportions, a narrower window and one that is wider than
// high.
const auto STAGE_SIZES = testing::Values(StageSize{480, 800}, StageSize{270, 600}, StageSize{640, 360});

// Becomes the last part of the test's name, such as 480x800; GoogleTest allows no spaces or
// punctuation there.
std::string stageSizeName(const testing::TestParamInfo<StageSize>& size)
{
    return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
}

class ScreenRules : public testing::TestWithParam<StageSize> {
protected:
    // The screen must already be open and settled. All texts are hidden together before one frame
    // is drawn, so no text serves as the background of another. The list is made beforehand,
    // because visibleParts would no longer find them, and each field is shown again after its
    // check.
    void check(const char* name, DisplayObject& screen)
    {
        SCOPED_TRACE(name);
        for (Button* button : visibleParts<Button>(screen))
            checkButton(*button);
        const std::vector<TextField*> fields = visibleParts<TextField>(screen);
        for (TextField* field : fields)
            field->setVisible(false);
        host.runFrames();
        for (TextField* field : fields) {
            checkText(*field);
            field->setVisible(true);
        }
    }

    void checkButton(Button& button)
    {
        SCOPED_TRACE(button.name());
        // The four points lie 31.9 units from the button's centre in both directions, just inside
        // a square of 64 units in the button's own coordinates. Each must be in the window and hit
        // the button or something in it, unless the button is disabled, in which case it must not
        // be hit.
        for (const Point corner : {Point{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
            const Point touch = button.localToGlobal(button.getBounds().center() + corner * 31.9);
            EXPECT_TRUE(host.window().rect().contains(touch));
            EXPECT_EQ(button.contains(host.stage().pointerTargetAt(touch)), button.enabled());
        }
        // A separate look for the pressed state is required, so that a touch is visibly answered.
        EXPECT_TRUE(button.downState && button.downState != button.upState);
    }

    /// While it is hidden, so that the window shows what lies behind it.
    void checkText(const TextField& field) const
    {
        SCOPED_TRACE(field.text());
        EXPECT_TRUE(field.showsAllText());
        // Each character is judged at the centre of its box, because the background and the text
        // colour can change within one field. A failed ASSERT leaves only this function, so check
        // still shows the field again. The limit of 4.5 is the one WCAG sets for text of normal
        // size.
        for (int index = 0; index < field.length(); ++index) {
            const Point place = field.localToGlobal(field.characterBox(index).value().center());
            const std::uint32_t ground = host.colorAt(floorToInteger(place.x), floorToInteger(place.y));
            ASSERT_TRUE(host.window().rect().contains(place));
            ASSERT_GE(contrast(field.getTextFormat(index).color.value(), ground), 4.5);
        }
    }

    // game has to be declared before host, which refers to a member of it.
    GameRun game{{.width = GetParam().width, .height = GetParam().height, .levelsWon = 15}};
    TestHost& host = game.host;
};

} // namespace

TEST_P(ScreenRules, EveryControlFitsAFingerAndEveryTextCanBeRead)
{
    game.openLevel("Tutorial");
    // A cut is made first and given time to play out, so the tutorial is checked in the state that
    // follows it.
    game.swipe({100, 150}, {100, 350});
    host.runSeconds(1.1);
    check("tutorial", game.screen<TutorialView>());
    check("heads-up display", game.hud());
    game.press(game.hud().menuButton);
    check("pause", game.pauseScreen());

    game.openLevel("End5");
    ASSERT_TRUE(TestPlayer(game).win());
    game.awaitWonScreen();
    // The advertisement shows one variant at a time, so each has to be selected and checked by
    // itself.
    for (const char* variant : {"rate", "varnock", "quorvel2"}) {
        game.wonScreen().ad.gotoAndStop(variant);
        check(variant, game.wonScreen());
    }

    game.goToMainMenu();
    // The button is made visible because check passes over hidden ones.
    game.mainMenu().highScoresButton.setVisible(true);
    check("main menu", game.mainMenu());
    // With the buttons laid out for this window, the one for "End6" must end above the web link.
    EXPECT_LT(game.levelButton("End6").getBounds(host.stage()).bottom(),
              game.mainMenu().webLinkButton.getBounds(host.stage()).top());
}

INSTANTIATE_TEST_SUITE_P(On, ScreenRules, STAGE_SIZES, stageSizeName);

class LevelButtonRules : public testing::TestWithParam<StageSize> {
protected:
    /// What the window shows with just these parts of the levels' buttons.
    Ref<BitmapData> windowShowing(std::span<const std::string_view> levelIDs, bool silhouettes, bool badges)
    {
        for (const std::string_view levelID : levelIDs)
            showParts(game.levelButton(levelID), silhouettes, badges);
        host.runFrames();
        return host.window().clone();
    }

    // With all levels won, every level that records a result has a count to show in its badge.
    GameRun game{{.width = GetParam().width, .height = GetParam().height, .levelsWon = GameRunOptions::ALL_LEVELS}};
    TestHost& host = game.host;
};

/// A part covers the pixels that change when it alone is shown; pixels that both touch count as an overlap.
TEST_P(LevelButtonRules, NoBadgeCoversASilhouette)
{
    std::vector<std::string_view> badged;
    for (const LevelDesign& design : levelCatalogue()) {
        if (showsBadge(game.levelButton(design.id)))
            badged.push_back(design.id);
    }
    // Ensures that the list is complete; with missing badges the loop below would check too little
    // and still pass.
    ASSERT_EQ(std::ssize(badged), std::ranges::count_if(levelCatalogue(), &LevelDesign::stateSaved));

    const Ref<BitmapData> silhouettes = windowShowing(badged, true, false);
    const Ref<BitmapData> badges = windowShowing(badged, false, true);
    // This picture holds whatever else is on the screen, so a pixel that differs from it belongs
    // to the part shown in the other picture.
    const Ref<BitmapData> neither = windowShowing(badged, false, false);
    for (const std::string_view levelID : badged) {
        SCOPED_TRACE(levelID);
        const Rectangle bounds = game.levelButton(levelID).getBounds(host.stage());
        // The bounds are widened to whole pixels and limited to the window, outside which there
        // are no pixels to read.
        const PixelRect area = PixelRect::around(bounds).intersected(host.window().area());
        int silhouettePixels = 0;
        int badgePixels = 0;
        int sharedPixels = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const bool silhouette = silhouettes->getPixel(x, y) != neither->getPixel(x, y);
                const bool badge = badges->getPixel(x, y) != neither->getPixel(x, y);
                silhouettePixels += static_cast<int>(silhouette);
                badgePixels += static_cast<int>(badge);
                sharedPixels += static_cast<int>(silhouette && badge);
            }
        }
        // Without these two checks a part that wasn't drawn at all would pass as not overlapping.
        EXPECT_GT(silhouettePixels, 0);
        EXPECT_GT(badgePixels, 0);
        EXPECT_EQ(sharedPixels, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(On, LevelButtonRules, STAGE_SIZES, stageSizeName);

TEST(HeadsUpDisplay, CoversNoLevelsShape)
{
    GameRun game({.width = 120, .height = 200, .levelsWon = GameRunOptions::ALL_LEVELS});
    for (const LevelDesign& design : levelCatalogue()) {
        game.openLevel(design.id);
        // The level's bounding box stands for its outline, which is stricter than needed for
        // slanted shapes. It is compared in the game's coordinates, so the controls' bounds are
        // converted to those. Hidden controls are included, since children are not filtered by
        // visibility.
        const Rectangle shape = Polygon::bounds(LevelSight(game).outline).value();
        for (const Ref<DisplayObject>& control : game.hud().children())
            EXPECT_FALSE(overlap(shape, control->getBounds(*game.playScreen().gameCoordinatesObject))) << design.id;
    }
}
