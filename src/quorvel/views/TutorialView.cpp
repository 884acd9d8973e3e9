/*
 * Draws an arrow and a text that explain the goal, keeps them hidden after initialize(), and fades
 * them in together when showInstructions() is called.
 */
#include "quorvel/views/TutorialView.h"

#include "framework/ui/tweens/AlphaTween.h"
#include "framework/ui/tweens/GraphicTweenManager.h"
#include "platform/display/Shape.h"
#include "quorvel/ui/Theme.h"

namespace quorvel {

namespace {

/// Rises from the text and bends to the left, where its tip is the origin.
Ref<Shape> drawArrow()
{
    auto arrow = make<Shape>();
    Graphics& graphics = arrow->graphics();
    graphics.lineStyle(4, Theme::REWARD);
    graphics.moveTo({64, 36});
    graphics.curveTo({56, 0}, {0, 0});
    // The two strokes of the head meet at the origin, so placing the shape places its tip.
    graphics.moveTo({12, -9});
    graphics.lineTo({0, 0});
    graphics.lineTo({11, 10});
    return arrow;
}

void layOut(Clip& clip)
{
    const char* instructions = "Slice until the bar shrinks to the goal.\nWhen there are balls, never touch one!";
    // The tip points at the goal tag of the tutorial level's progress bar.
    clip.place("arrow", drawArrow(), {240, 80});
    // The arrow's tail ends at y = 80 + 36 = 116, which leaves 8 units above the text.
    clip.place("instructionsText", Theme::label(Theme::BODY, instructions, Theme::CONTENT_WIDTH), {Theme::MARGIN, 124});
}

} // namespace

TutorialView::TutorialView() : MenuView(layOut)
{
    setPointerEnabled(false);
    setPointerChildren(false);
}

void TutorialView::configure(const Value& data)
{
    MenuView::configure(data);
    // Without a setting the time is 0.
    _instructionsFadeInTime = data["instructionsFadeInTime"].numberOr(0);
}

void TutorialView::initialize(const Value& data)
{
    MenuView::initialize(data);
    // Hidden anew by each initialize(), so showInstructions() has to come after it.
    arrow.setVisible(false);
    instructionsText.setVisible(false);
}

void TutorialView::showInstructions()
{
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{&arrow, &instructionsText}) {
        part->setVisible(true);
        // Transparent at once, so that no part shows at full strength before its tween has begun.
        part->setAlpha(0);
        tweenManager->add(make<AlphaTween>(*part, 0, 1, _instructionsFadeInTime));
    }
}

} // namespace quorvel
