/*
 * Checks how marked-up text is split into spans with a colour, a scale and a bold flag. The parser
 * takes the text and a base font size, and sizes come back relative to that base. Stripping reuses
 * the same rules to show which tags count as markup and which remain visible text.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

TEST(RichText, ColourBoldAndSizeNestAndClose) {
    // The base size is 40, so size=80 becomes a scale of 2. Closing the size returns to 1 while
    // the colour stays open.
    auto spans = ParseRichText("a<color=#ff0000>b<b>c</b><size=80>d</size></color>e", 40);
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0], (TextSpan{"a", std::nullopt, 1, false}));
    EXPECT_EQ(spans[1], (TextSpan{"b", Color{1, 0, 0, 1}, 1, false}));
    EXPECT_EQ(spans[2], (TextSpan{"c", Color{1, 0, 0, 1}, 1, true}));
    EXPECT_EQ(spans[3], (TextSpan{"d", Color{1, 0, 0, 1}, 2, false}));
    EXPECT_EQ(spans[4], (TextSpan{"e", std::nullopt, 1, false}));
}

TEST(RichText, NamedColoursPercentSizesAndLineBreaks) {
    auto spans = ParseRichText("<color=cyan>x</color><size=50%>y<br>z</size>", 40);
    // The line break becomes a newline inside the "y" span and does not start a span of its own,
    // hence two and not three.
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].color, (Color{0, 1, 1, 1}));
    EXPECT_EQ(spans[1].text, "y\nz");
    EXPECT_FLOAT_EQ(spans[1].scale, 0.5f);
    // The last two digits are the alpha: hexadecimal 80 is 128 of 255. Five digits fit no accepted
    // form and give no value.
    EXPECT_EQ(ParseMarkupColor("#00ff0080")->a, 128.0f / 255.0f);
    EXPECT_FALSE(ParseMarkupColor("#12345").has_value());
}

TEST(RichText, AnythingThatIsNotMarkupStaysText) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // A tag with an unknown name or a bad value stays, and so does its closing tag. The last case
    // is the counterpart: valid nested tags disappear.
    const Case cases[] = {
        {"3 < 4 and 5 > 2", "3 < 4 and 5 > 2"},
        {"<color=nope>x</color>", "<color=nope>x</color>"},
        {"<i>x</i>", "<i>x</i>"},
        {"</b>x", "</b>x"},
        {"open <b", "open <b"},
        {"<size=abc>x", "<size=abc>x"},
        {"Collect cups to earn\n this reward", "Collect cups to earn\n this reward"},
        {"<color=green><b>Download completed</b></color>", "Download completed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripRichText(c.text), c.plain) << c.text;
}

TEST(RichText, ClosingOneKindKeepsTheOthers) {
    // </color> inside <b> ends the colour but not the bold.
    auto spans = ParseRichText("<b>a<color=red>b</color>c</b>", 40);
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_TRUE(spans[2].bold);
    EXPECT_FALSE(spans[2].color.has_value());
}

}  // namespace
}  // namespace engine::ui
