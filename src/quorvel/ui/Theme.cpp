/*
 * Builds basic display pieces in the game's style: text labels, rounded panels and a nearly opaque
 * sheet over the whole screen. Each call returns a new object for the caller to place.
 */
#include "quorvel/ui/Theme.h"

#include <algorithm>

namespace quorvel {

Ref<TextField> Theme::label(const TextStyle& style, const std::string& text, double width, TextAlign align)
{
    constexpr double LINE_HEIGHT = 1.25;
    // Counts explicit line breaks only, and empty text still gets one line. Two lines at size 20
    // give 2 * 20 * 1.25 = 50, plus the padding above and below.
    const double lines = 1 + std::ranges::count(text, '\n');
    auto field =
        make<TextField>(TextFormat{.size = style.size, .color = style.color, .bold = style.bold, .align = align}, text);
    field->setSize(width, lines * style.size * LINE_HEIGHT + 2 * TextField::PADDING);
    field->setPointerEnabled(false);
    return field;
}

Ref<Sprite> Theme::panel(Point size, std::uint32_t color, double radius)
{
    auto sprite = make<Sprite>();
    sprite->graphics().beginFill(color);
    sprite->graphics().drawRoundRect({0, 0, size.x, size.y}, radius);
    sprite->graphics().endFill();
    return sprite;
}

Ref<Sprite> Theme::scrim()
{
    auto sprite = make<Sprite>();
    sprite->graphics().beginFill(GROUND, 0.96);
    sprite->graphics().drawRect({0, 0, SCREEN_WIDTH, SCREEN_HEIGHT});
    sprite->graphics().endFill();
    return sprite;
}

} // namespace quorvel
