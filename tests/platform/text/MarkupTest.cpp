/*
 * Checks how markup turns into formatted characters and how UTF-8 is read and written. The markup
 * tests run Markup::parse and look either at the character codes alone, through textOf, or at the
 * format that each character carries. The Unicode tests call the conversions directly. Since
 * textOf relies on encodeUtf8, a change there can make the markup cases fail too.
 */
#include "platform/text/Markup.h"

#include "platform/text/StyleSheet.h"
#include "platform/text/Unicode.h"
#include "support/Testing.h"

using namespace platform;

namespace {

std::string textOf(std::string_view markup)
{
    std::u32string codes;
    for (const FormattedCharacter& character : Markup::parse(markup, nullptr))
        codes += character.code;
    return encodeUtf8(codes);
}

} // namespace

TEST(Markup, ReadsTagsAndReferencesAndForgivesWhatIsBroken)
{
    // In the last row the stray and empty tags vanish, the quote that is never closed does not
    // swallow the b after its tag, and a lone < at the end stays text.
    const std::pair<const char*, const char*> cases[]{
        {"<b>One</B> <unknown a b='c' d=e>two</unknown>", "One two"},
        {"a<br>b<br/>c<BR />d", "a\nb\nc\nd"},
        {"<p>a</p><p>b</p>", "a\nb"},
        {"a<p>b</p>c", "a\nb\nc"},
        {"&lt;&amp;amp;&#233;&#x20AC;", "<&amp;é€"},
        {"&nope; &#; &#x; &#12x; &# &", "&nope; &#; &#x; &#12x; &# &"},
        {"&#xD800;", "\uFFFD"},
        {"1 < 2 <b>3", "1 < 2 3"},
        {"</b><></>a<font color=\">b<", "ab<"},
    };
    for (const auto& [markup, text] : cases)
        EXPECT_EQ(textOf(markup), text) << markup;
    EXPECT_EQ(textOf(Markup::escape("<b>&amp;</b>")), "<b>&amp;</b>");
}

TEST(Markup, NestsFormatsAndLetsAClassWinOverItsTag)
{
    StyleSheet sheet;
    sheet.setStyle("em", Record{{"color", "#111111"}, {"fontSize", "20px"}, {"letterSpacing", "wide"}});
    sheet.setStyle(".label", Record{{"color", "#999999"}, {"fontWeight", "normal"}});

    // The </b> also ends the em still open inside it, so d has no format. The paragraph brings a
    // line break as character 4, which makes e character 5.
    const FormattedText text = Markup::parse(
        R"(<b>a<em>b</em><em class="label">c</b>d<p align='right'><font color="#FF0000" size="9"><i><u>e)", &sheet);

    ASSERT_EQ(text.size(), 6U);
    EXPECT_EQ(text[0].format, (TextFormat{.bold = true}));
    // The letter spacing "wide" is not a number, so it is left out while the other fields of the
    // style still apply.
    EXPECT_EQ(text[1].format, (TextFormat{.size = 20, .color = 0x111111, .bold = true}));
    EXPECT_EQ(text[2].format, (TextFormat{.size = 20, .color = 0x999999, .bold = false}));
    EXPECT_EQ(text[3].format, TextFormat{});
    EXPECT_EQ(text[5].format,
              (TextFormat{.size = 9, .color = 0xFF0000, .italic = true, .underline = true, .align = TextAlign::RIGHT}));
}

TEST(Unicode, ReadsAndWritesEveryLengthAndReplacesWhatIsMalformed)
{
    EXPECT_EQ(decodeUtf8("aé€😀"), U"aé€😀");
    EXPECT_EQ(encodeUtf8(U"aé€😀"), "aé€😀");
    // One replacement character stands for the whole malformed sequence, however many bytes it
    // has, and the a behind it is still read.
    for (const char* malformed : {"\x80", "\xFF", "\xE2\x82", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
        EXPECT_EQ(decodeUtf8(std::string(malformed) + "a"), U"\uFFFDa");
    EXPECT_EQ(decodeUtf8("\xE2\x82"), U"\uFFFD");
}

TEST(Unicode, ChangesCaseBeyondAscii)
{
    EXPECT_EQ(toUpperCase("café 1"), "CAFÉ 1");
    EXPECT_EQ(toLowerCase("ÜBER"), "über");
}
