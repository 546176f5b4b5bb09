#include <gtest/gtest.h>

#include "engine/ui/TextMarkup.h"

namespace engine {
namespace {

struct TagCase {
    const char* text;
    const char* plain;
    size_t changes;
};

TEST(TextMarkupTest, ColourTagsAreParsedAndMalformedOnesShownAsText) {
    const TagCase cases[] = {
        {"[ff0000]red[-] plain", "red plain", 2},
        {"no tags", "no tags", 0},
        {"[ff0000", "[ff0000", 0},            // cut off by the end of the text
        {"end [ff00", "end [ff00", 0},
        {"[", "[", 0},
        {"x[-", "x[-", 0},
        {"[zz0000]x", "[zz0000]x", 0},        // not hexadecimal
        {"[ff00001]x", "[ff00001]x", 0},      // seven digits
        {"[-]pop without push", "pop without push", 1},
        {"[80ff0080]half[-]", "half", 2},     // eight digits carry an alpha
        {"[b]bold[/b]", "[b]bold[/b]", 0},    // other brackets stay
    };
    for (const auto& c : cases) {
        ParsedText parsed = ParseMarkup(c.text, true);
        EXPECT_EQ(parsed.plain, c.plain) << c.text;
        EXPECT_EQ(parsed.changes.size(), c.changes) << c.text;
    }
}

TEST(TextMarkupTest, UnterminatedTagAtTheVeryEndDoesNotReadPastTheText) {
    // A view that ends inside a tag; the byte after the view is a ']' that must not be read.
    const char buffer[] = "ab[ff0000]";
    std::string_view cut(buffer, 9);  // "ab[ff0000" without the closing bracket
    Color c;
    size_t len = 0;
    EXPECT_FALSE(ParseColorTag(cut, 2, c, len));
    EXPECT_EQ(ParseMarkup(cut, true).plain, "ab[ff0000");
    EXPECT_FALSE(ParseColorTag(cut, 99, c, len));  // a start beyond the end
}

TEST(TextMarkupTest, TagColoursAndNesting) {
    ParsedText p = ParseMarkup("a[ff0000]b[00ff00]c[-]d[-]e", true);
    EXPECT_EQ(p.plain, "abcde");
    ASSERT_EQ(p.changes.size(), 4u);
    EXPECT_EQ(p.changes[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(p.changes[1].color, Color(0, 1, 0, 1));
    EXPECT_EQ(p.changes[2].color, Color(1, 0, 0, 1));  // back to the outer colour
    EXPECT_TRUE(p.changes[2].tagged);
    EXPECT_FALSE(p.changes[3].tagged);                   // back to the label's colour
    EXPECT_EQ(ParseMarkup("[ff0000]a", false).plain, "[ff0000]a");  // tags off: shown as typed
    EXPECT_EQ(StripColorTags("[00ff00]ok[-]!"), "ok!");
}

// Without a font backend a character is 0.55 x size wide: 11 units at size 20.
TEST(TextMarkupTest, WrapsWordsToTheWidthAndBreaksLongWords) {
    TextLayout layout;
    TextLayoutOptions o;
    o.fontSize = 20;
    o.maxWidth = 110;  // ten characters
    LayoutText("hello world again", o, layout);
    // "hello world" and "world again" are 11 characters: one word per line.
    ASSERT_EQ(layout.lineWidths.size(), 3u);
    EXPECT_EQ(layout.pieces[0].text, "hello");
    EXPECT_EQ(layout.pieces[2].text, "again");
    o.maxWidth = 121;
    LayoutText("hello world again", o, layout);
    ASSERT_EQ(layout.lineWidths.size(), 2u);
    EXPECT_EQ(layout.pieces[0].text, "hello world");
    o.maxWidth = 110;
    LayoutText("abcdefghijklmnopqrstuvwxy", o, layout);
    ASSERT_EQ(layout.pieces.size(), 3u);
    EXPECT_EQ(layout.pieces[0].text, "abcdefghij");
    EXPECT_EQ(layout.pieces[2].text, "uvwxy");
    LayoutText("one\n\ntwo", TextLayoutOptions{}, layout);
    EXPECT_EQ(layout.lineWidths.size(), 3u);  // the empty line counts
    EXPECT_FLOAT_EQ(layout.size.y, 3 * layout.lineHeight);
}

TEST(TextMarkupTest, ColouredPiecesKeepTheirPlaceOnTheLine) {
    TextLayout layout;
    TextLayoutOptions o;
    o.fontSize = 20;
    LayoutText("ab[ff0000]cd[-]ef", o, layout);
    ASSERT_EQ(layout.pieces.size(), 3u);
    EXPECT_EQ(layout.pieces[1].text, "cd");
    EXPECT_TRUE(layout.pieces[1].tagged);
    EXPECT_FLOAT_EQ(layout.pieces[1].x, 22);  // after "ab"
    EXPECT_FALSE(layout.pieces[2].tagged);
    EXPECT_FLOAT_EQ(layout.size.x, 66);
}

TEST(TextMarkupTest, LineLimitsTruncate) {
    TextLayout layout;
    TextLayoutOptions o;
    o.maxLines = 2;
    LayoutText("a\nb\nc", o, layout);
    EXPECT_EQ(layout.lineWidths.size(), 2u);
    EXPECT_TRUE(layout.truncated);
}

}  // namespace
}  // namespace engine
