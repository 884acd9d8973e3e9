/*
 * Draws a level button in four looks and later fits them to a particular level. The looks are
 * built with the same child names, so the setters can walk over all states and change the same
 * parts in each. A black rectangle first stands where the silhouette will go; setLevelShape
 * measures it, then draws the level's outline in its place. Colour reaches only the children named
 * "background", which leaves the veil and the badge's face untinted.
 */
#include "quorvel/ui/LevelButton.h"

#include "framework/math/Polygon.h"
#include "framework/ui/DisplayUtility.h"
#include "framework/ui/DrawingUtility.h"
#include "quorvel/ui/Icon.h"
#include "quorvel/ui/Theme.h"

namespace quorvel {

namespace {

/// Nested in the corner: it shares the centre of the corner's rounding.
constexpr Point BADGE_CENTER = LevelButton::SIZE - Point{Theme::CORNER_RADIUS, Theme::CORNER_RADIUS};
constexpr double BADGE_RADIUS = 13;
// With the ring the badge reaches 15.5 from its centre. The shape area ends 13 + 4 = 17 from it,
// so 1.5 remain between them, and a wider ring would use that up.
constexpr double BADGE_RING = 2.5;
constexpr double SHAPE_SIZE = 56;
/// Left of the badge and clear of it, so that no silhouette runs under it and their edges stay apart on a small screen
/// too.
constexpr Rectangle SHAPE_AREA{BADGE_CENTER.x - BADGE_RADIUS - 4 - SHAPE_SIZE, 12, SHAPE_SIZE, SHAPE_SIZE};

Ref<Shape> disc(double radius, std::uint32_t color)
{
    auto shape = make<Shape>();
    shape->graphics().beginFill(color);
    shape->graphics().drawCircle({}, radius);
    return shape;
}

/// A veil of white over the level's colour tells the looks apart.
Ref<Sprite> drawState(double veil)
{
    auto state = make<Sprite>();
    // Panel and veil are separate children, so the panel can be tinted while the veil keeps its
    // own colour and strength.
    auto& backgroundContainer = state->place("backgroundContainer", make<Container>());
    backgroundContainer.place("background", Theme::panel(LevelButton::SIZE, Theme::RAISED));
    backgroundContainer.place("veil", Theme::panel(LevelButton::SIZE, Theme::INK)).setAlpha(veil);

    Graphics& area = state->place("shapeContainer", make<Sprite>()).graphics();
    area.beginFill(0x000000);
    // This rectangle is what gives the container its bounds, from which drawSilhouette takes the
    // area to fill.
    area.drawRect(SHAPE_AREA);

    auto& badge = state->place("sliceCountBackgroundContainer", make<Container>(), BADGE_CENTER);
    badge.place("background", disc(BADGE_RADIUS + BADGE_RING, Theme::RAISED));
    badge.place("face", disc(BADGE_RADIUS, Theme::INK));
    // As wide as the badge, so that the button ends where its panel does.
    const double countWidth = 2 * (BADGE_RADIUS + BADGE_RING);
    // The number is a sibling of the badge, not its child, so the two must be shown and hidden
    // separately.
    auto& count = state->place("sliceCountTextField", Theme::label({Theme::TAG.size, Theme::DARK_INK}, "", countWidth));
    count.setPosition(BADGE_CENTER - count.getBounds().center());
    return state;
}

void layOut(Clip& clip)
{
    clip.place("upState", drawState(0));
    clip.place("overState", drawState(0.18));
    clip.place("downState", drawState(0.45));

    auto& locked = clip.place("disabledState", drawState(0));
    // Only the background and the shape fade. The lock is added to the state itself and keeps its
    // full strength.
    locked.child("backgroundContainer").setAlpha(0.16);
    locked.child("shapeContainer").setAlpha(0.3);
    locked.place("lock", make<Icon>(Icon::LOCK, Theme::SOFT_INK, 24), SHAPE_AREA.center());
}

void tintBackground(const Container& state, std::string_view containerName, std::uint32_t color)
{
    // A state without this container is passed over.
    if (const auto* container = state.findChild<Container>(containerName))
        container->child("background").setColorTransform(ColorTransform::tint(color));
}

void drawSilhouette(Sprite& shapeContainer, std::span<const Point> points, const Rectangle& bounds)
{
    // Must be measured before the drawing is cleared below, since the drawing defines the area.
    const Rectangle area = shapeContainer.getBounds();
    const double scale = DisplayUtility::getInnerFillScale(bounds, area);
    // Scaling comes first, so the outline's centre is scaled before it is subtracted. With scale
    // 0.28, an outline centred on (100, 50) and an area centred on (30, 40), the shift is (2, 26),
    // and (28, 14) lands on (30, 40).
    const Matrix fit = Matrix::scaling(scale, scale).then(Matrix::translation(area.center() - bounds.center() * scale));

    DisplayUtility::clearChildren(shapeContainer);
    Graphics& graphics = shapeContainer.graphics();
    graphics.clear();
    graphics.beginFill(0x000000);
    DrawingUtility::drawPolygon(graphics, points, fit);
    graphics.endFill();
}

} // namespace

LevelButton::LevelButton() : Button(layOut) {}

void LevelButton::setLevelShape(std::span<const Point> points, std::uint32_t color)
{
    const Rectangle bounds = Polygon::bounds(points).value_or(Rectangle{});
    for (const Container* state : states()) {
        tintBackground(*state, "backgroundContainer", color);
        tintBackground(*state, "sliceCountBackgroundContainer", color);
        drawSilhouette(state->child<Sprite>("shapeContainer"), points, bounds);
    }
}

void LevelButton::setSliceCount(int count)
{
    for (const Container* state : states()) {
        auto& field = state->child<TextField>("sliceCountTextField");
        field.setText(std::to_string(count));
        field.setVisible(count > 0);
        state->child("sliceCountBackgroundContainer").setVisible(count > 0);
    }
}

std::vector<Container*> LevelButton::states() const
{
    std::vector<Container*> containers;
    for (const Ref<DisplayObject>& state : {upState, overState, downState, disabledState}) {
        // The cast gives null both for an unset state and for one that is not a container, so the
        // callers get only usable states.
        if (auto* container = dynamic_cast<Container*>(state.get()))
            containers.push_back(container);
    }
    return containers;
}

} // namespace quorvel
