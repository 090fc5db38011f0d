#pragma once

// One frame's drawing as plain data. The UI's draw pass records into a DrawList; when it equals the
// previous frame's list nothing on screen changed and the platform need not draw at all. Replay hands
// the commands to a Painter in order.

#include "engine/render/Painter.h"

#include <variant>
#include <vector>

namespace engine::render {

struct PushClipCommand {
    Rect rect;
    bool operator==(const PushClipCommand&) const = default;
};
struct PopClipCommand {
    bool operator==(const PopClipCommand&) const = default;
};

using DrawCommand = std::variant<TriangleBatch, PushClipCommand, PopClipCommand, TextRun>;

class DrawList {
public:
    void Clear() { commands_.clear(); }
    void Add(DrawCommand command) { commands_.push_back(std::move(command)); }
    void Triangles(TriangleBatch batch) { commands_.emplace_back(std::move(batch)); }
    void PushClip(const Rect& rect) { commands_.emplace_back(PushClipCommand{rect}); }
    void PopClip() { commands_.emplace_back(PopClipCommand{}); }
    void Text(TextRun run) { commands_.emplace_back(std::move(run)); }

    const std::vector<DrawCommand>& Commands() const { return commands_; }
    bool Empty() const { return commands_.empty(); }
    std::size_t Size() const { return commands_.size(); }

    // BeginFrame, every command, EndFrame.
    void Replay(Painter& painter, Color clear = Color::Black()) const;

    bool operator==(const DrawList&) const = default;

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace engine::render
