#pragma once

#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "quorvel/Prelude.h"

namespace quorvel {

struct TextStyle {
    double size;
    std::uint32_t color;
    bool bold = true;
};

/// The look that all screens share. Lengths are design units, on a grid of 8.
struct Theme {
    static constexpr int SCREEN_WIDTH = 480;
    static constexpr int SCREEN_HEIGHT = 800;
    static constexpr double MARGIN = 24;
    static constexpr double CONTENT_WIDTH = SCREEN_WIDTH - 2 * MARGIN;
    static constexpr double CORNER_RADIUS = 16;
    /// The least that a finger needs.
    static constexpr double TOUCH_SIZE = 64;
    /// The top of the row of controls along the bottom edge.
    static constexpr double BOTTOM_ROW = SCREEN_HEIGHT - MARGIN - TOUCH_SIZE;

    static constexpr std::uint32_t GROUND = 0x333333;
    static constexpr std::uint32_t SUNKEN = 0x232323;
    static constexpr std::uint32_t RAISED = 0x484848;
    static constexpr std::uint32_t INK = 0xFFFFFF;
    static constexpr std::uint32_t SOFT_INK = 0xC8C8C8;
    static constexpr std::uint32_t DARK_INK = 0x1A1A1A;
    static constexpr std::uint32_t ACCENT = 0x99CC00;
    static constexpr std::uint32_t REWARD = 0xFFCC00;
    /// The levels' colours, for ornaments.
    static constexpr std::array<std::uint32_t, 7> RAINBOW{0xCC0066, 0xCC0000, 0xFF9900, 0xFFCC00,
                                                          0x99CC00, 0x007777, 0x0055BB};

    static constexpr TextStyle LOGO{72, INK};
    static constexpr TextStyle TITLE{48, INK};
    static constexpr TextStyle FIGURE{40, INK};
    static constexpr TextStyle HEADING{24, INK};
    static constexpr TextStyle BODY{20, INK, false};
    static constexpr TextStyle CAPTION{16, SOFT_INK, false};
    static constexpr TextStyle TAG{16, INK};

    /// A field of the given width that is as high as its lines and takes no pointer input.
    static Ref<TextField> label(const TextStyle& style, const std::string& text, double width,
                                TextAlign align = TextAlign::CENTER);

    /// A rounded rectangle with its corner at the origin.
    static Ref<Sprite> panel(Point size, std::uint32_t color, double radius = CORNER_RADIUS);

    /// Dims the level behind a screen, and keeps the pointer from what lies there.
    static Ref<Sprite> scrim();
};

} // namespace quorvel
