/*
 * Builds one list of quads, texts and clips placed around the edges of a 1170 by 2532 canvas,
 * replays it into a painter that only writes down names, and compares what was prepared and drawn.
 * Each picture address or text describes its own position, so a failed comparison tells which item
 * went wrong.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::render {
namespace {

// Writes down what it is asked to make ready and to draw, by picture address or text.
class RecordingPainter final : public Painter {
public:
    std::vector<std::string> prepared, drawn;

    // These measures are empty or zero, so a text that should show has to be kept without a width
    // from the painter.
    std::optional<Vec2> PictureSize(std::string_view) override { return std::nullopt; }
    LineMetrics Line(const FontSpec&) override { return {}; }
    float Advance(const FontSpec&, char32_t) override { return 0; }
    void BeginFrame(Color) override {}
    // Pictures are written down before texts, so `prepared` does not follow the drawing order.
    void Prepare(std::span<const TriangleBatch* const> pictures, std::span<const TextRun* const> texts) override {
        for (const auto* batch : pictures)
            prepared.push_back(batch->picture);
        for (const auto* run : texts)
            prepared.push_back(run->text);
    }
    void DrawTriangles(const TriangleBatch& batch) override { drawn.push_back(batch.picture); }
    void PushClip(const Rect&) override { drawn.push_back("push"); }
    void PopClip() override { drawn.push_back("pop"); }
    void DrawText(const TextRun& run) override { drawn.push_back(run.text); }
    void EndFrame() override {}
};

// The corners go round from (x, y), and the two triangles share the diagonal from corner 0 to
// corner 2. An alpha of 0 makes every corner transparent.
TriangleBatch Quad(const Rect& rect, std::string picture, float alpha = 1) {
    TriangleBatch batch;
    batch.picture = std::move(picture);
    const Color color{1, 1, 1, alpha};
    batch.vertices = {{{rect.x, rect.y}, {0, 0}, color},
                      {{rect.x + rect.width, rect.y}, {1, 0}, color},
                      {{rect.x + rect.width, rect.y + rect.height}, {1, 1}, color},
                      {{rect.x, rect.y + rect.height}, {0, 1}, color}};
    batch.indices = {0, 1, 2, 0, 2, 3};
    return batch;
}

TextRun Text(std::string text, Vec2 origin, float rotation = 0) {
    return {.text = std::move(text),
            .font = {FontFamily::Body, 40},
            .origin = origin,
            .color = Color::White(),
            .rotation = rotation};
}

// What cannot show, outside the canvas or its clip or wholly transparent, is neither made ready nor drawn;
// whatever reaches into its clip, however little, is, and the clips themselves always are.
TEST(DrawListTest, WhatCannotShowIsNeitherPreparedNorDrawn) {
    DrawList list;
    list.Triangles(Quad({0, 0, 1170, 2532}, "backdrop"));
    list.Triangles(Quad({1200, 100, 300, 300}, "right of the canvas"));
    // Spans x from 1100 to 1400, so 70 units lie inside the canvas.
    list.Triangles(Quad({1100, 100, 300, 300}, "across the edge"));
    list.Triangles(Quad({100, 100, 300, 300}, "transparent", 0));
    // y grows upwards and the canvas ends at 2532. This text of size 40 starts 168 above that, too
    // far to reach down, while the next one starts only 8 above.
    list.Text(Text("Off the top", {100, 2700}));
    list.Text(Text("Just below the top", {100, 2540}));  // its glyphs reach down into the canvas
    // Covers x 100 to 600 and y 1000 to 1500. The first quad starts at x 700, outside it; the
    // second shares a corner of 50 by 100 with it.
    list.PushClip({100, 1000, 500, 500});
    list.Triangles(Quad({700, 1000, 200, 200}, "beside the clip"));
    list.Triangles(Quad({550, 1400, 200, 200}, "over the clip's corner"));
    list.PushClip({0, 0, 300, 300});  // outside the outer clip: nothing within it shows
    // Lies inside the inner clip, so it is dropped only if nested clips are intersected.
    list.Triangles(Quad({100, 100, 100, 100}, "in a clip outside its clip"));
    list.PopClip();
    // The origin is 100 to the right of the clip's edge at 600, but a turned text can reach away
    // from its origin in other directions than an upright one, so it must be kept.
    list.Text(Text("A long rotated caption", {700, 1250}, 90));
    list.PopClip();
    // The same rectangle as "beside the clip"; it shows now because the pops brought back the
    // whole canvas.
    list.Triangles(Quad({700, 1000, 200, 200}, "after the clip"));

    RecordingPainter painter;
    list.Replay(painter);
    // The second push is followed directly by its pop: clips are replayed even when nothing inside
    // them shows, which keeps the painter's pushes and pops in balance.
    const std::vector<std::string> shown{"backdrop",      "across the edge",        "Just below the top",
                                         "push",          "over the clip's corner", "push",
                                         "pop",           "A long rotated caption", "pop",
                                         "after the clip"};
    EXPECT_EQ(painter.drawn, shown);
    EXPECT_EQ(painter.prepared,
              (std::vector<std::string>{"backdrop", "across the edge", "over the clip's corner", "after the clip",
                                        "Just below the top", "A long rotated caption"}));
}

}  // namespace
}  // namespace engine::render
