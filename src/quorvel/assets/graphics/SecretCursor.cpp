/*
 * Draws blade, grip and guard as outlined polygons along the diagonal that leads down and right
 * from the tip.
 */
#include "quorvel/assets/graphics/SecretCursor.h"

#include "framework/ui/DrawingUtility.h"
#include "quorvel/ui/Theme.h"

namespace quorvel::assets::graphics {

SecretCursor::SecretCursor()
{
    const auto drawPart = [this](std::uint32_t color, std::initializer_list<Point> corners) {
        graphics().beginFill(color);
        DrawingUtility::drawPolygon(graphics(), corners);
        graphics().endFill();
    };
    graphics().lineStyle(2, Theme::DARK_INK);
    drawPart(Theme::INK, {{0, 0}, {9, 2}, {30, 23}, {23, 30}, {2, 9}});
    drawPart(0x993300, {{30, 25}, {41, 36}, {36, 41}, {25, 30}});
    // Drawn last to cover the joint: the blade ends where x + y is 53, the grip begins at 55, and
    // this band spans 49 to 57.
    drawPart(Theme::REWARD, {{33, 16}, {37, 20}, {20, 37}, {16, 33}});
}

} // namespace quorvel::assets::graphics
