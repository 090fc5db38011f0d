/*
 * Appends a textured rectangle to a mesh as four vertices and two triangles.
 */
#include "engine/ui/Mesh.h"

namespace engine::ui {

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color) {
    std::uint32_t b = AddVertex({rect.x, rect.y}, {uv.x, uv.y}, color);
    AddVertex({rect.x, rect.y + rect.height}, {uv.x, uv.y + uv.height}, color);
    AddVertex({rect.x + rect.width, rect.y + rect.height}, {uv.x + uv.width, uv.y + uv.height}, color);
    AddVertex({rect.x + rect.width, rect.y}, {uv.x + uv.width, uv.y}, color);
    // The triangles share the diagonal b to b + 2, which relies on the four vertices being added
    // consecutively.
    AddTriangle(b, b + 1, b + 2);
    AddTriangle(b + 2, b + 3, b);
}

}  // namespace engine::ui
