#include "engine/render/DrawList.h"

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

void DrawList::Replay(Painter& painter, Color clear) const {
    painter.BeginFrame(clear);
    std::vector<const TriangleBatch*> pictures;
    std::vector<const TextRun*> texts;
    for (const auto& command : Commands()) {
        if (const auto* batch = std::get_if<TriangleBatch>(&command); batch && !batch->picture.empty())
            pictures.push_back(batch);
        else if (const auto* text = std::get_if<TextRun>(&command))
            texts.push_back(text);
    }
    painter.Prepare(pictures, texts);
    for (const auto& command : Commands()) {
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
