#include "engine/render/DrawList.h"

namespace engine::render {

void DrawList::Replay(Painter& painter, Color clear) const {
    painter.BeginFrame(clear);
    for (const auto& command : commands_) {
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
