#pragma once

// The geometry a graphic hands to the draw pass: vertices in the object's own pivot space with
// texture coordinates and colours, and triangles over them. Besides what is drawn, each vertex carries
// spare streams (depth, three more coordinate sets, a normal, a tangent) in which a custom image can
// pass shape parameters along with its quads.

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine::ui {

struct MeshVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
    float z = 0;
    std::array<float, 4> uv1{};
    std::array<float, 4> uv2{};
    std::array<float, 4> uv3{};
    std::array<float, 3> normal{};
    std::array<float, 4> tangent{};

    bool operator==(const MeshVertex&) const = default;
};

class Mesh {
public:
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    std::uint32_t AddVertex(const MeshVertex& vertex) {
        vertices.push_back(vertex);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    std::uint32_t AddVertex(Vec2 position, Vec2 uv, Color color) { return AddVertex({position, uv, color}); }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // A quad over `rect` with texture rectangle `uv`: corners bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const Rect& rect, const Rect& uv, Color color);
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace engine::ui
