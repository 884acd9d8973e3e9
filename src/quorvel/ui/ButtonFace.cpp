/*
 * Draws one state of a button as a new sprite. Emphasis and state together choose the panel's
 * colour, and the presence of a caption chooses between a centred row and a left-aligned banner.
 */
#include "quorvel/ui/ButtonFace.h"

#include "framework/ui/ColorUtility.h"

namespace quorvel {

namespace {

constexpr double ICON_SIZE = 28;
constexpr double ICON_GAP = 12;

std::uint32_t panelColor(ButtonFace::Emphasis emphasis, ButtonState state)
{
    // Both tables are indexed by enum value, so they must follow the order of Emphasis and
    // ButtonState.
    constexpr std::array RESTING{Theme::RAISED, Theme::ACCENT, Theme::SUNKEN};
    constexpr std::array LIGHTENING{0.0, 0.07, 0.18};
    const double boost = emphasis == ButtonFace::PRIMARY ? 2.5 : 1;
    // A primary button lightens more: OVER gives 2.5 * 0.07 = 0.175 of the way to white, against
    // 0.07 for the others.
    return ColorUtility::lerpColor(RESTING[emphasis], 0xFFFFFF, boost * LIGHTENING[static_cast<int>(state)]);
}

void placeCentered(Sprite& panel, const ButtonFace& face)
{
    const std::uint32_t ink = face.emphasis == ButtonFace::PRIMARY ? Theme::DARK_INK : Theme::INK;
    // Without a label the icon simply stays in the middle.
    auto& icon = panel.place("icon", make<Icon>(face.icon, ink, ICON_SIZE), face.size / 2);
    if (face.label.empty())
        return;

    const double textSize = face.emphasis == ButtonFace::QUIET ? Theme::BODY.size : Theme::HEADING.size;
    auto& label = panel.place("label", Theme::label({textSize, ink}, face.label, face.size.x, TextAlign::LEFT));
    label.setAutoSize(TextAutoSize::LEFT);
    // Centres icon, gap and text as one row. With a face 200 wide and a label of 60, left is 50,
    // the icon's centre 64 and the label's start 90, which leaves 50 on the right too.
    const double left = (face.size.x - ICON_SIZE - ICON_GAP - label.width()) / 2;
    icon.setX(left + ICON_SIZE / 2);
    label.setPosition({left + ICON_SIZE + ICON_GAP, (face.size.y - label.height()) / 2});
}

void placeAsBanner(Sprite& panel, const ButtonFace& face)
{
    const double middle = face.size.y / 2;
    // The icon gets a square as wide as the face is high, and the text starts after it.
    const double left = face.size.y;
    const double width = face.size.x - left - Theme::CORNER_RADIUS;
    const TextStyle bold{Theme::BODY.size, Theme::INK};
    panel.place("icon", make<Icon>(face.icon, Theme::REWARD, 40), {middle + 2, middle});
    panel.place("label", Theme::label(bold, face.label, width, TextAlign::LEFT), {left, middle - 26});
    panel.place("caption", Theme::label(Theme::CAPTION, face.caption, width, TextAlign::LEFT), {left, middle});
}

} // namespace

Ref<Sprite> ButtonFace::draw(ButtonState state) const
{
    auto panel = Theme::panel(size, panelColor(emphasis, state));
    (caption.empty() ? placeCentered : placeAsBanner)(*panel, *this);
    return panel;
}

} // namespace quorvel
