/*
 * Builds the won-level screen from a card with three columns and a total, the buttons below it and
 * an advert panel at the bottom. These parts are placed on the clip itself, while the new-best
 * marks and the celebration are collected and attached to the frame "newBest". The advert is a
 * clip of its own, with one labelled frame for each variant.
 */
#include "quorvel/builds/touchscreen/WonLevelLayout.h"

#include "quorvel/ui/ActionButton.h"

namespace quorvel::builds::touchscreen {

namespace {

constexpr Rectangle CARD{Theme::MARGIN, 232, Theme::CONTENT_WIDTH, 200};
constexpr double COLUMN_WIDTH = CARD.width / 3;
constexpr Point AD_SIZE{Theme::CONTENT_WIDTH, 80};

/// Places a column's caption and figure, and returns its new-best mark.
Ref<DisplayObject> placeColumn(Clip& clip, int column, const std::string& name, const std::string& caption)
{
    // A card 432 wide would have columns of 144, so column 2 would start 288 from its left edge.
    const Point corner = CARD.topLeft() + Point{column * COLUMN_WIDTH, 24};
    clip.place(name + "Caption", Theme::label(Theme::CAPTION, caption, COLUMN_WIDTH), corner);
    clip.place(name + "TextField", Theme::label(Theme::FIGURE, "", COLUMN_WIDTH), corner + Point{0, 22});

    auto mark = Theme::label({Theme::TAG.size, Theme::REWARD}, "NEW BEST", COLUMN_WIDTH);
    // The mark is not placed here but handed to a frame later, so it gets its name and position by
    // hand. WonLevelView finds it by this name, for example "pointsNewBestTextField".
    mark->setName(name + "NewBestTextField");
    mark->setPosition(corner + Point{0, 76});
    return mark;
}

void placeTotal(Clip& clip)
{
    // The bottom 64 of the card, inset by a margin on both sides.
    const Rectangle row{CARD.left() + Theme::MARGIN, CARD.bottom() - 64, CARD.width - 2 * Theme::MARGIN, 64};
    clip.place("rule", Theme::panel({row.width, 2}, Theme::GROUND), row.topLeft());
    clip.place("totalCaption",
               Theme::label({Theme::BODY.size, Theme::SOFT_INK, false}, "Total points", 160, TextAlign::LEFT),
               {row.left(), row.top() + 18});
    // Starts 200 before the row's end and aligns right, so longer totals extend to the left.
    clip.place("totalPointsTextField", Theme::label(Theme::HEADING, "", 200, TextAlign::RIGHT),
               {row.right() - 200, row.top() + 15});
}

void placeButtons(Clip& clip)
{
    const ButtonFace next{
        .size = {CARD.width, 88}, .icon = Icon::PLAY, .label = "Next level", .emphasis = ButtonFace::PRIMARY};
    const ButtonFace replay{.size = {208, 72}, .icon = Icon::REPLAY, .label = "Replay"};
    const ButtonFace menu{.size = {208, 72}, .icon = Icon::LEVELS, .label = "Main menu"};
    // The card ends at 232 + 200 = 432, which leaves 24 above this button; 456 + 88 + 16 = 560
    // gives the row below.
    clip.place("nextLevelButton", make<ActionButton>(next), {CARD.left(), 456});
    clip.place("replayLevelButton", make<ActionButton>(replay), {CARD.left(), 560});
    clip.place("mainMenuButton", make<ActionButton>(menu), {CARD.right() - menu.size.x, 560});
}

/// Three stars in a burst of confetti, above the title.
Ref<Sprite> drawCelebration()
{
    auto celebration = make<Sprite>();
    // The origin lies on the screen's centre line, so negating x mirrors a child to the other
    // half.
    celebration->setPosition({Theme::SCREEN_WIDTH / 2.0, 96});
    celebration->place("star", make<Icon>(Icon::STAR, Theme::REWARD, 80));

    constexpr std::array<Point, 7> CONFETTI{
        {{48, -50}, {104, -38}, {126, 14}, {150, -52}, {166, -10}, {198, 26}, {204, -34}}};
    // One pass for each half: the sign flips both the x position and the rotation.
    for (const double side : {-1, 1}) {
        celebration->place("star", make<Icon>(Icon::STAR, Theme::REWARD, 48), {side * 72, 14}).setRotation(side * 0.3);
        for (std::size_t index = 0; index < CONFETTI.size(); ++index) {
            // The step of 3 separates the colours of neighbours, and the offset of 2 makes the
            // halves differ. With seven colours the right half begins 0, 3, 6 and the left 2, 5,
            // 1.
            const std::uint32_t color = Theme::RAINBOW[(index * 3 + (side > 0 ? 0 : 2)) % Theme::RAINBOW.size()];
            const Point position{side * CONFETTI[index].x, CONFETTI[index].y};
            celebration->place("confetti", Theme::panel({16, 6}, color), position).setRotation(side * (index + 2.2));
        }
    }
    return celebration;
}

void addAdvert(Clip& ad, const std::string& variant, Icon::Kind icon, const std::string& label,
               const std::string& caption)
{
    // The variant becomes the frame's label, which WonLevelController matches against "rate" and
    // the configured addresses. A label with neither is never chosen.
    ad.addFrame(variant, {make<ActionButton>(ButtonFace{AD_SIZE, icon, label, caption, ButtonFace::QUIET})});
}

void layOutAd(Clip& ad)
{
    addAdvert(ad, "rate", Icon::STAR, "Enjoying Quorvel?", "Rate it in the store");
    addAdvert(ad, "varnock", Icon::GAMEPAD, "Play Varnock", "Another game from the makers of Quorvel");
    addAdvert(ad, "quorvel2", Icon::SLICES, "Play Quorvel 2", "Find it in the store");
}

} // namespace

void layOutWonLevel(Clip& clip)
{
    clip.place("background", Theme::scrim());
    clip.place("title", Theme::label(Theme::TITLE, "Level complete", CARD.width), {CARD.left(), 144});
    clip.place("card", Theme::panel({CARD.width, CARD.height}, Theme::SUNKEN), CARD.topLeft());
    // A braced list is evaluated from left to right, so the columns are placed in this order.
    // Their captions and figures go on the clip at once; the list holds just the marks and the
    // celebration.
    const std::vector<Ref<DisplayObject>> rewards{placeColumn(clip, 0, "sliceCount", "Slices"),
                                                  placeColumn(clip, 1, "remainingArea", "Remaining"),
                                                  placeColumn(clip, 2, "points", "Points"), drawCelebration()};
    placeTotal(clip);
    placeButtons(clip);
    clip.place("ad", make<Clip>(layOutAd), {Theme::MARGIN, Theme::SCREEN_HEIGHT - Theme::MARGIN - AD_SIZE.y});

    // Carries no content of its own, so the marks are absent until the view moves to "newBest".
    clip.addFrame("noNewBest");
    clip.addFrame("newBest", rewards);
}

} // namespace quorvel::builds::touchscreen
