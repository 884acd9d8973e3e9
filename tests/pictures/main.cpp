// Makes the documentation's pictures in the current folder, by playing the game.

#include "framework/mvc/ModelFactory.h"
#include "quorvel/data/LevelCatalogue.h"
#include "quorvel/models/IGameModel.h"
#include "quorvel/ui/Theme.h"
#include "support/quorvel/GameRun.h"
#include "support/quorvel/TestPlayer.h"

#include <cstdio>

using namespace quorvel;

namespace {

/// Pictures of one size in rows, on the game's dark ground.
class Sheet {
public:
    // Leaves a gap before, between and after the tiles: six columns of 288 pixels make 8 + 6 * 296
    // = 1784. Tiles beyond columns * rows would land outside the picture.
    Sheet(int columns, int rows, const PixelRect& tile)
        : _columns(columns), _tile(tile),
          _picture(GAP + columns * (tile.width() + GAP), GAP + rows * (tile.height() + GAP), Transparency::OPAQUE,
                   Theme::SUNKEN)
    {
    }

    /// Takes the tile's part of the window.
    void add(const BitmapData& window, const std::string& caption = {})
    {
        // Tiles fill a row from the left before the next begins. With six columns the seventh tile
        // has a count of 6, so it goes to column 0 of row 1.
        const int left = GAP + _count % _columns * (_tile.width() + GAP);
        const int top = GAP + _count / _columns * (_tile.height() + GAP);
        const Rectangle place = PixelRect{left, top, left + _tile.width(), top + _tile.height()}.toRectangle();
        _picture.copyPixels(window, _tile.toRectangle(), place.topLeft());
        const auto label = Theme::label(Theme::CAPTION, caption, place.width);
        // The caption lies over the tile's own lower edge, so it needs no room in the sheet's
        // size.
        _picture.draw(*label, {.matrix = Matrix::translation({place.left(), place.bottom() - label->height() - GAP})});
        ++_count;
    }

    void save(const std::string& path) const { _picture.writePng(path); }

private:
    static constexpr int GAP = 8;

    int _columns;
    PixelRect _tile;
    BitmapData _picture;
    int _count = 0;
};

/// Until the finger is well into the stroke that follows the first slice, while that slice's piece still falls.
void playIntoSecondStroke(GameRun& game, TestPlayer& player)
{
    while (game.sliceCount() < 1 || player.strokeShare() < 0.6) {
        // A level won by its first slice never gets a second stroke, so this ends a loop that
        // would wait for one.
        if (game.shows<WonLevelViewBase>())
            throw Error("The level was won without a second stroke");
        player.step();
    }
}

void pictureScreens(GameRun& game)
{
    // One row of three whole windows. Each add copies the pixels at that moment, so it has to come
    // before the game is played on.
    Sheet sheet(3, 1, game.host.window().area());
    sheet.add(game.host.window());

    game.openLevel("Chaos");
    TestPlayer player(game);
    playIntoSecondStroke(game, player);
    sheet.add(game.host.window());

    player.win();
    game.awaitWonScreen();
    sheet.add(game.host.window());
    sheet.save("screens.png");
}

void pictureLevels(GameRun& game)
{
    constexpr int COLUMNS = 6;
    ModelFactory::getModel<IGameModel>()->completeGame();
    game.host.resize(288, 480);
    // The row count is rounded up: 7 levels give (7 + 5) / 6 = 2 rows. The tile leaves out the top
    // 84 and the bottom 60 pixel rows of the window.
    Sheet sheet(COLUMNS, (static_cast<int>(levelCatalogue().size()) + COLUMNS - 1) / COLUMNS, {0, 84, 288, 420});
    for (const LevelDesign& design : levelCatalogue()) {
        game.openLevel(design.id);
        sheet.add(game.host.window(), design.id);
    }
    sheet.save("levels.png");
}

} // namespace

int main()
{
    try {
        GameRun game({.levelsWon = 10});
        // Goes first because pictureLevels resizes the window and changes the model's progress.
        pictureScreens(game);
        pictureLevels(game);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
