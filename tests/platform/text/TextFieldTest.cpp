/*
 * Checks the layout, styling, typing and painting of a text field. The layout tests ask a field
 * for its character boxes and text size and compare them mostly with widths measured by widthOf,
 * so that few of them depend on exact glyph widths. The tests of typing and painting need a
 * TestHost, which feeds input to the stage and gives back pixel colors after its frames have run.
 * Pixels are judged against the stage color, so whatever differs from it counts as painted.
 */
#include "platform/text/TextField.h"

#include "platform/events/KeyboardEvent.h"
#include "platform/object/Numbers.h"
#include "support/EventRecorder.h"
#include "support/TestHost.h"
#include "support/Testing.h"

using namespace platform;

namespace {

constexpr double PADDING = TextField::PADDING;
constexpr std::uint32_t STAGE_COLOR = 0x333333;
constexpr std::uint32_t WHITE = 0xFFFFFF;

// Measures by laying the text out in a field of its own. The result leaves out the padding, so a
// box that should just hold the text needs 2 * PADDING more.
double widthOf(const std::string& text, const TextFormat& format = {.size = 20})
{
    return TextField(format, text).textWidth();
}

/// The text with a bar wherever a line ends.
std::string linesOf(const TextField& field)
{
    // A changed y marks a new line. The boxes are counted by character but the text by byte, so
    // this works for ASCII text only.
    std::string lines;
    for (int index = 0; index < field.length(); ++index) {
        if (index > 0 && field.characterBox(index)->y != field.characterBox(index - 1)->y)
            lines += '|';
        lines += field.text()[index];
    }
    return lines;
}

int countPixels(const TestHost& host, const PixelRect& area, const std::function<bool(std::uint32_t)>& counts)
{
    // The right and bottom edges of the area are not counted themselves.
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            count += counts(host.colorAt(x, y));
    }
    return count;
}

bool isInked(std::uint32_t color)
{
    return color != STAGE_COLOR;
}

} // namespace

TEST(TextField, KernsPairsAndSpacesLettersByCharacterNotByByte)
{
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.5);
    EXPECT_DOUBLE_EQ(widthOf("AV", {.size = 20, .kerning = false}), widthOf("A") + widthOf("V"));
    EXPECT_NEAR(widthOf("fi"), widthOf("f") + widthOf("i"), 0.5);
    EXPECT_GT(widthOf("Slice", {.size = 20, .bold = true}), widthOf("Slice"));

    // In UTF-8 the é takes two bytes and the € three, so positions counted in bytes would hit the
    // wrong letters. The range from 1 to 2 leaves out its end and covers the € alone: its box
    // grows by 7 and the x moves by as much.
    TextField field({.size = 20}, "é€x");
    const double lastX = field.characterBox(2)->x;
    field.setTextFormat({.letterSpacing = 7}, 1, 2);
    EXPECT_TRUE(isNear(*field.characterBox(0), {PADDING, PADDING, widthOf("é"), 25}));
    EXPECT_DOUBLE_EQ(field.characterBox(1)->width, widthOf("€") + 7);
    EXPECT_DOUBLE_EQ(field.characterBox(2)->x, lastX + 7);
    EXPECT_FALSE(field.characterBox(3) || field.characterBox(-1));
}

TEST(TextField, WrapsAtSpacesAndBreaksOnlyWordsThatAreTooLong)
{
    const std::pair<const char*, const char*> cases[]{
        {"oo oo oo", "oo oo |oo"},   {"oo ooo", "oo |ooo"},  {"o oooooo", "o |oooo|oo"},
        {"oo oo   o", "oo oo   |o"}, {"o\n\no", "o\n|\n|o"},
    };
    for (const auto& [text, lines] : cases) {
        TextField field({.size = 20}, text);
        // The box holds "oo oo" with one unit to spare. Four o in a row fit as well but a fifth
        // does not, which is why "oooooo" breaks into "oooo|oo". Spaces at the end of a line may
        // hang over the edge without starting a new one.
        field.setWidth(widthOf("oo oo") + 2 * PADDING + 1);
        field.setWordWrap(true);
        EXPECT_EQ(linesOf(field), lines);
        EXPECT_TRUE(field.showsAllText()) << text;
    }

    // Even a box without any width takes one character on each line, so the layout still comes to
    // an end.
    TextField sliver({}, "ab");
    sliver.setWordWrap(true);
    sliver.setWidth(0);
    EXPECT_EQ(linesOf(sliver), "a|b");
    EXPECT_FALSE(sliver.showsAllText());
}

TEST(TextField, PlacesALineByItsParagraphsFormat)
{
    // What is left of the default width of 100 beside a single o. Spaces at the end do not count
    // when a line is centered, and a line wider than the box starts at 0 instead of sticking out
    // on the left. The margin and the indents add up: 1 + 2 + 4 = 7.
    const double slack = 100 - 2 * PADDING - widthOf("o");
    const std::tuple<TextFormat, const char*, double> cases[]{
        {{.align = TextAlign::CENTER}, "o  ", slack / 2},
        {{.align = TextAlign::RIGHT, .rightMargin = 5}, "o", slack - 5},
        {{.align = TextAlign::RIGHT}, "oooooooooooo", 0},
        {{.leftMargin = 1, .indent = 2, .blockIndent = 4}, "o", 7},
        {{.bullet = true}, "o", 20},
        {{.tabStops = {{10, 35}}}, "\t\to", 35},
        {{.tabStops = {{10}}}, "\t\to", 60},
    };
    for (const auto& [format, text, x] : cases) {
        const TextField field(format.over({.size = 20}), text);
        EXPECT_NEAR(field.characterBox(static_cast<int>(field.text().find('o')))->x, PADDING + x, 1e-9) << x;
    }
}

TEST(TextField, MakesEachLineAsHighAsItsLargestCharacter)
{
    TextField field({.size = 20, .leading = 3});
    // An empty field is still one line high, 1.25 times the font size. The leading is only added
    // between lines, so it is missing here and appears once below.
    EXPECT_EQ(field.textHeight(), 25);
    field.setHtmlText("a<font size='40'>b</font><br>c");
    EXPECT_EQ(field.textHeight(), 50 + 3 + 25);
}

TEST(TextField, TakesTheSizeOfItsTextAroundTheFixedPart)
{
    // The share tells which point of the box stays in place: its left edge, its middle or its
    // right edge. The default width of 100 is 200 at scale 2, so with RIGHT the right edge stays
    // at 50 + 200 = 250 for both texts.
    const std::pair<TextAutoSize, double> cases[]{
        {TextAutoSize::LEFT, 0}, {TextAutoSize::CENTER, 0.5}, {TextAutoSize::RIGHT, 1}};
    for (const auto& [autoSize, share] : cases) {
        TextField field({.size = 20});
        field.setPosition({50, 60});
        field.setUniformScale(2);
        field.setAutoSize(autoSize);
        for (const char* text : {"v 1", "A text much wider than the box"}) {
            field.setText(text);
            // The bounds are in the field's own units and know nothing of the scale, while width()
            // includes it.
            EXPECT_TRUE(isNear(field.getBounds(), {0, 0, widthOf(text) + 2 * PADDING, 25 + 2 * PADDING}));
            EXPECT_TRUE(isNear({field.x() + field.width() * share, field.y()}, Point{50 + 200 * share, 60}));
            EXPECT_TRUE(field.showsAllText());
        }
        // With word wrap the width stays as it is set and only the height follows the text. Two
        // lines alone take 2 * 25 * 2 = 100, so a greater height shows that the text has wrapped.
        field.setWordWrap(true);
        field.setWidth(200);
        EXPECT_EQ(field.width(), 200);
        EXPECT_GT(field.height(), 100);
    }
}

TEST(TextField, RestylesWhatItShowsWhenItsSheetOrDefaultFormatChanges)
{
    TextField field({.size = 20, .color = WHITE});
    // The sheet and the new default size arrive after the markup, so the field has to style its
    // text anew. Character 6 is the colon inside the span, character 8 the 0 outside it. The
    // default format given later sets only a size, and the white from before remains.
    field.setHtmlText(R"(<span class="label">Points:</span> 0)");
    const auto sheet = make<StyleSheet>();
    sheet->setStyle(".label", Record{{"color", "#999999"}});
    field.setStyleSheet(sheet);
    field.setDefaultTextFormat({.size = 30});

    EXPECT_EQ(field.text(), "Points: 0");
    EXPECT_EQ(field.getTextFormat(6).color, 0x999999U);
    EXPECT_EQ(field.getTextFormat(8).color, WHITE);
    EXPECT_EQ(field.textHeight(), 37.5);

    field.setText("a < b");
    EXPECT_EQ(field.getTextFormat(0).color, WHITE);
    EXPECT_EQ(field.htmlText(), "a &lt; b");
}

TEST(TextField, TakesTypingOnlyAsAnInputField)
{
    TestHost host;
    auto& field = host.root().place("field", make<TextField>());
    const EventRecorder changes(field, Event::CHANGE);
    host.stage().setFocus(&field);
    host.typeText("no");
    // The focus is taken away so that the tap below has to bring it back.
    host.stage().setFocus(nullptr);

    field.setInput(true);
    host.tap(field);
    host.pressKey(KeyCode::BACKSPACE);
    host.typeText("né");
    host.pressKey(KeyCode::BACKSPACE);
    EXPECT_EQ(field.text(), "n");

    field.setText("from code");
    // One change comes from the typed text as a whole and one from the backspace that removes the
    // é. The backspace in the empty field and setText report none.
    EXPECT_EQ(changes.count(), 2);
}

TEST(TextField, StaysCrispWhenItIsScaledUp)
{
    TestHost host;
    auto& field = host.root().place("field", make<TextField>(TextFormat{.size = 20, .color = WHITE}, "H"));
    // The small letter is painted first. If that picture were kept and merely enlarged, its
    // blurred edges would count as inked but not as white, and the solid share would drop below 85
    // percent.
    host.runFrames();
    field.setUniformScale(16);
    host.runFrames();

    const PixelRect area{0, 0, 480, 480};
    const int solid = countPixels(host, area, [](std::uint32_t color) { return color == WHITE; });
    EXPECT_GT(solid, 5000);
    EXPECT_GT(solid, 0.85 * countPixels(host, area, isInked));
}

TEST(TextField, UnderlinesARunWithoutSeams)
{
    TestHost host;
    auto& field = host.root().place("field", make<TextField>(TextFormat{.size = 50, .color = WHITE}));
    field.setHtmlText("<u>ill</u>o");
    host.runFrames();

    // Character 2 is the last underlined one. Its right edge may cover a pixel only in part, so
    // the solid row stops before that pixel and the empty one starts after it.
    const int end = floorToInteger(field.characterBox(2)->right());
    EXPECT_EQ(countPixels(host, {2, 58, end, 59}, [](std::uint32_t color) { return color == WHITE; }), end - 2);
    EXPECT_EQ(countPixels(host, {end + 1, 58, 100, 59}, isInked), 0);
}

TEST(TextField, CutsOffWhatLeavesItsBoxAndRepaintsWhatChanges)
{
    TestHost host;
    TextField stamp({.size = 40, .color = WHITE}, "WWW\nWWW");
    stamp.setSize(50, 40);
    BitmapData picture(200, 200);
    picture.draw(stamp, {});
    int inside = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            ASSERT_TRUE((x < 50 && y < 40) || picture.getPixel(x, y) == 0);
            inside += picture.getPixel(x, y) != 0;
        }
    }
    // Without this a field that paints nothing at all would pass as well cut off.
    EXPECT_GT(inside, 100);

    auto& field = host.root().place("field", make<TextField>(TextFormat{.size = 40}, "WW"));
    host.runFrames();
    field.setText("");
    host.runFrames();
    EXPECT_EQ(countPixels(host, {0, 0, 100, 100}, isInked), 0);
}

TEST(TextFormat, TravelsAsARecordOfTheFieldsThatAreSet)
{
    using Conversion = ValueConversion<TextFormat>;
    const TextFormat format{.color = 0x123456, .align = TextAlign::RIGHT, .tabStops = {{1, 2}}, .url = "there"};
    EXPECT_EQ(Conversion::toValue(format).asRecord().size(), 4U);
    EXPECT_EQ(Conversion::fromValue(Conversion::toValue(format)), format);
    EXPECT_THROW(Conversion::fromValue(Record{{"size", "large"}}), Error);
}
