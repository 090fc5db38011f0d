#pragma once

// One frame's drawing as plain data. The UI's draw pass records into a DrawList; when it equals the
// previous frame's list nothing on screen changed and the platform need not draw at all. Replay hands
// the commands to a Painter in order.

#include "engine/render/Painter.h"

#include <span>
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
    // Empties the list. It keeps the room its commands had, so that recording the next frame over
    // this one allocates little.
    void Clear() { size_ = 0; }
    void Add(DrawCommand command);
    void Triangles(TriangleBatch batch) { Add(std::move(batch)); }
    void PushClip(const Rect& rect) { Add(PushClipCommand{rect}); }
    void PopClip() { Add(PopClipCommand{}); }
    void Text(TextRun run) { Add(std::move(run)); }
    // A new batch at the end to fill in place: empty, but with the room of what stood there before.
    TriangleBatch& NewTriangles();

    std::span<const DrawCommand> Commands() const { return {commands_.data(), size_}; }
    bool Empty() const { return size_ == 0; }
    std::size_t Size() const { return size_; }

    // BeginFrame, every command, EndFrame.
    void Replay(Painter& painter, Color clear = Color::Black()) const;

    bool operator==(const DrawList& other) const;

private:
    std::vector<DrawCommand> commands_;  // the first size_ are this list's; the rest are kept for their room
    std::size_t size_ = 0;
};

}  // namespace engine::render
