#include "engine/render/DrawList.h"

#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine::render {

void DrawList::Add(DrawCommand command) {
    if (size_ < commands_.size())
        commands_[size_] = std::move(command);
    else
        commands_.push_back(std::move(command));
    ++size_;
}

TriangleBatch& DrawList::NewTriangles() {
    if (size_ < commands_.size()) {
        if (auto* batch = std::get_if<TriangleBatch>(&commands_[size_])) {
            ++size_;
            batch->picture.clear();
            batch->pictureSize = {};
            batch->vertices.clear();
            batch->indices.clear();
            batch->greyscale = false;
            batch->blend = BlendMode::Normal;
            return *batch;
        }
        commands_[size_] = TriangleBatch{};
    } else {
        commands_.emplace_back(TriangleBatch{});
    }
    return std::get<TriangleBatch>(commands_[size_++]);
}

bool DrawList::operator==(const DrawList& other) const {
    return size_ == other.size_ &&
           std::equal(commands_.begin(), commands_.begin() + static_cast<long>(size_), other.commands_.begin());
}

namespace {

// The rectangle the triangles lie in; an empty one when none can show, all of them transparent.
Rect Bounds(const TriangleBatch& batch) {
    if (batch.vertices.empty() || batch.indices.size() < 3) return {};
    Vec2 low = batch.vertices[0].position, high = low;
    bool shows = false;
    for (const auto& vertex : batch.vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        shows = shows || vertex.color.a > 0;
    }
    if (!shows) return {};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// A rectangle sure to hold every glyph of the run, from its text's length alone: no glyph reaches two
// ems past its pen, nor two above or below the baseline.
Rect Bounds(const TextRun& run) {
    const bool shows = run.color.a > 0 || (run.outlineWidth > 0 && run.outlineColor.a > 0);
    if (run.text.empty() || !shows) return {};
    const float em = std::max(run.font.size, 0.0f), margin = 2 * em + std::max(run.outlineWidth, 0.0f);
    // UTF-8 has at least one byte a character.
    const float length = static_cast<float>(run.text.size()) * 2 * em;
    if (run.rotation != 0) {
        const float reach = length + margin;
        return {run.origin.x - reach, run.origin.y - reach, 2 * reach, 2 * reach};
    }
    return {run.origin.x - margin, run.origin.y - margin, length + 2 * margin, 2 * margin};
}

// Whether bounds that are not empty meet the clip; touching its edge counts, to be safe.
bool Shows(const Rect& bounds, const Rect& clip) {
    return (bounds.width > 0 || bounds.height > 0) && bounds.x <= clip.x + clip.width &&
           clip.x <= bounds.x + bounds.width && bounds.y <= clip.y + clip.height && clip.y <= bounds.y + bounds.height;
}

}  // namespace

void DrawList::Replay(Painter& painter, Color clear) const {
    painter.BeginFrame(clear);
    // What lies wholly outside its clip, or is wholly transparent, is neither made ready nor drawn: the
    // pages of a pager and the rows of a list beyond their view are most of a frame's batches.
    std::vector<bool> shown(size_, true);
    std::vector<Rect> clips{{0, 0, CanvasSize.x, CanvasSize.y}};
    std::vector<const TriangleBatch*> pictures;
    std::vector<const TextRun*> texts;
    for (std::size_t i = 0; i < size_; ++i) {
        const DrawCommand& command = commands_[i];
        if (const auto* push = std::get_if<PushClipCommand>(&command)) {
            const Rect& outer = clips.back();
            const float left = std::max(push->rect.x, outer.x), bottom = std::max(push->rect.y, outer.y);
            const float right = std::min(push->rect.x + push->rect.width, outer.x + outer.width);
            const float top = std::min(push->rect.y + push->rect.height, outer.y + outer.height);
            clips.push_back({left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)});
        } else if (std::holds_alternative<PopClipCommand>(command)) {
            if (clips.size() > 1) clips.pop_back();
        } else if (const auto* batch = std::get_if<TriangleBatch>(&command)) {
            shown[i] = Shows(Bounds(*batch), clips.back());
            if (shown[i] && !batch->picture.empty()) pictures.push_back(batch);
        } else if (const auto* text = std::get_if<TextRun>(&command)) {
            shown[i] = Shows(Bounds(*text), clips.back());
            if (shown[i]) texts.push_back(text);
        }
    }
    painter.Prepare(pictures, texts);
    for (std::size_t i = 0; i < size_; ++i) {
        if (!shown[i]) continue;
        const DrawCommand& command = commands_[i];
        std::visit(
            [&](const auto& c) {
                using C = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<C, TriangleBatch>)
                    painter.DrawTriangles(c);
                else if constexpr (std::is_same_v<C, PushClipCommand>)
                    painter.PushClip(c.rect);
                else if constexpr (std::is_same_v<C, PopClipCommand>)
                    painter.PopClip();
                else
                    painter.DrawText(c);
            },
            command);
    }
    painter.EndFrame();
}

}  // namespace engine::render
