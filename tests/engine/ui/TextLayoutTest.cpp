#include "engine/ui/TextLayout.h"

#include "engine/render/HeadlessPainter.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// Headless metrics: each glyph advances size / 2; a line is 1.2 sizes tall.
class TextLayoutTest : public ::testing::Test {
protected:
    TextLayout Lay(std::string_view text, Vec2 box, TextSettings settings = {}) {
        return LayOutText(ParseRichText(text, settings.fontSize), settings, box, painter);
    }
    render::HeadlessPainter painter;
};

std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    float baseline = 1e9f;
    for (const auto& run : layout.runs) {
        if (run.origin.y != baseline) lines.emplace_back();
        baseline = run.origin.y;
        lines.back() += run.text;
    }
    return lines;
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksLongWords) {
    // 40-unit glyphs advance 20: a 200-unit box holds 10 letters a line.
    EXPECT_EQ(Lines(Lay("the quick brown fox", {200, 500})), (std::vector<std::string>{"the quick", "brown fox"}));
    EXPECT_EQ(Lines(Lay("abcdefghijklmnopqrstuvwxy", {200, 500})),
              (std::vector<std::string>{"abcdefghij", "klmnopqrst", "uvwxy"}));
    EXPECT_EQ(Lines(Lay("one\n\ntwo", {200, 500})), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(Lay("one\n\ntwo", {200, 500}).lines, 3);
    TextSettings noWrap;
    noWrap.wrap = false;
    auto wide = Lay("the quick brown fox", {200, 500}, noWrap);
    EXPECT_EQ(wide.lines, 1);
    EXPECT_FALSE(wide.fits);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    TextSettings settings;
    settings.align = Align::MiddleCenter;
    auto centred = Lay("ab", {200, 100}, settings);
    ASSERT_EQ(centred.runs.size(), 1u);
    // Width 40 centred in 200; a 48-tall line centred in 100 puts its baseline 26 + 4 + 32 below the top.
    EXPECT_FLOAT_EQ(centred.runs[0].origin.x, 80);
    EXPECT_FLOAT_EQ(centred.runs[0].origin.y, 100 - 26 - 4 - 32);
    settings.align = Align::LowerRight;
    auto corner = Lay("ab", {200, 100}, settings);
    EXPECT_FLOAT_EQ(corner.runs[0].origin.x, 160);
    EXPECT_FLOAT_EQ(corner.runs[0].origin.y, 48 - 4 - 32);
}

TEST_F(TextLayoutTest, StyledRunsKeepTheirColourAndSize) {
    TextSettings settings;
    settings.align = Align::UpperLeft;
    auto layout = Lay("a<color=#ff0000><size=80>B</size></color>c", {400, 200}, settings);
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_EQ(layout.runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(layout.runs[1].font.size, 80);
    EXPECT_FLOAT_EQ(layout.runs[2].origin.x, 20 + 40);
    // The tall glyph sets the line: 96 high, all runs on one baseline.
    EXPECT_FLOAT_EQ(layout.size.y, 96);
    EXPECT_EQ(layout.runs[0].origin.y, layout.runs[2].origin.y);
}

TEST_F(TextLayoutTest, ShrinksToTheLargestSizeThatFits) {
    TextSettings settings;
    settings.fontSize = 100;
    settings.wrap = false;
    auto spans = ParseRichText("abcdefghij", settings.fontSize);  // 10 glyphs of size / 2
    EXPECT_FLOAT_EQ(FitFontSize(spans, settings, {300, 200}, 20, 100, painter), 60);
    EXPECT_FLOAT_EQ(FitFontSize(spans, settings, {1000, 200}, 20, 100, painter), 100);
    EXPECT_FLOAT_EQ(FitFontSize(spans, settings, {50, 200}, 20, 100, painter), 20);  // nothing fits: the minimum
    // Height decides too: two wrapped lines at size s need 2.4 s.
    settings.wrap = true;
    auto two = ParseRichText("abcde abcde", settings.fontSize);
    EXPECT_FLOAT_EQ(FitFontSize(two, settings, {250, 120}, 10, 100, painter), 50);
}

TEST_F(TextLayoutTest, MultiByteTextMeasuresByCodePoint) {
    auto layout = Lay("\xc3\xa9t\xc3\xa9", {1000, 100});  // "été": three glyphs
    EXPECT_FLOAT_EQ(layout.size.x, 60);
    EXPECT_EQ(layout.runs[0].text, "\xc3\xa9t\xc3\xa9");
}

}  // namespace
}  // namespace engine::ui
