/*
 * Computes a clip of still drawings, each from its share of the clip's time: a disc that shrinks
 * at the centre and sparks that fly outwards. The Clip constructor receives layOut(), which adds
 * the frames.
 */
#include "quorvel/assets/graphics/SliceBlocked.h"

#include "platform/display/Shape.h"
#include "quorvel/ui/Theme.h"

#include <numbers>

namespace quorvel::assets::graphics {

namespace {

constexpr int FRAMES = 18;
constexpr int SPARKS = 8;

Ref<Shape> drawBurst(double time)
{
    const double left = 1 - time;
    // Fast at first, then slowing: at half time the sparks have covered 0.875 of their way.
    const double reach = 1 - left * left * left;
    auto burst = make<Shape>();
    Graphics& graphics = burst->graphics();
    graphics.beginFill(Theme::INK);
    graphics.drawCircle({}, 12 * left * left);
    graphics.endFill();

    for (int spark = 0; spark < SPARKS; ++spark) {
        const bool isLong = spark % 2 == 0;
        // The half step turns the first spark to 22.5 degrees, and with 45 between neighbours none
        // lies on an axis.
        const Point direction = Matrix::rotation((spark + 0.5) * 2 * std::numbers::pi / SPARKS).map(Point{1, 0});
        const double tip = 14 + reach * (isLong ? 30 : 20);
        // Opacity stays full until a third of the time is left, then falls evenly.
        graphics.lineStyle(1 + 4 * left, isLong ? Theme::INK : Theme::REWARD, std::min(1.0, 3 * left));
        graphics.moveTo(direction * (tip - 16 * left));
        graphics.lineTo(direction * tip);
    }
    return burst;
}

// The factor 1.0 avoids integer division. Time ends at 17/18, so even the last frame still shows
// something.
void layOut(Clip& clip)
{
    for (int frame = 0; frame < FRAMES; ++frame)
        clip.addFrame("", {drawBurst(1.0 * frame / FRAMES)});
}

} // namespace

SliceBlocked::SliceBlocked() : Clip(layOut) {}

} // namespace quorvel::assets::graphics
