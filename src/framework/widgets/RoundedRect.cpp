/*
 * Builds a rounded rectangle as up to three quads whose vertices carry size, radius, thickness,
 * blur and a layer code in extra channels. Draw calls PopulateMesh, reads those channels back from
 * each group of four vertices and replaces the quad with fan and ring geometry. The fill style and
 * amount crop positions and texture coordinates in parallel. Hit testing does not use the mesh: it
 * works from the size, the pivot and roundedValue alone, so border, shadow and fill amount do not
 * affect it.
 */
#include "framework/widgets/RoundedRect.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using engine::Color;
using engine::Vec2;
using engine::ui::Mesh;
using engine::ui::MeshVertex;

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

float Unit(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The layer a quad belongs to, as its third extra coordinate set says.
enum class Layer { Shadow, Fill, Border };

// A code with neither flag set means the fill, which is how PopulateMesh leaves it for that layer.
Layer LayerOf(const MeshVertex& vertex) {
    if (vertex.uv3[0] == 1) return Layer::Border;
    if (vertex.uv3[1] == 1) return Layer::Shadow;
    return Layer::Fill;
}

// The outline of a rounded rectangle, counter-clockwise, with a few points per corner.
std::vector<Vec2> RoundedOutline(const engine::Rect& rect, float radius) {
    // Corner arcs wider than half the shorter side would overlap, so the radius is capped there: a
    // 100 x 40 rectangle with radius 30 gets 20.
    radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
    // About one segment per three units of radius, kept between 4 and 12: radius 10 gives 3,
    // raised to 4, and radius 30 gives 10. A zero radius still takes one step, which avoids a
    // division by zero below and puts two equal points on each corner.
    const int steps = radius <= 0 ? 1 : std::clamp(static_cast<int>(radius / 3), 4, 12);
    // The centres run lower right, upper right, upper left, lower left, to match start angles of
    // -90, 0, 90 and 180 degrees. Changing one order without the other would twist the outline.
    const Vec2 centres[4] = {{rect.x + rect.width - radius, rect.y + radius},
                             {rect.x + rect.width - radius, rect.y + rect.height - radius},
                             {rect.x + radius, rect.y + rect.height - radius},
                             {rect.x + radius, rect.y + radius}};
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        const float start = (static_cast<float>(corner) - 1) * std::numbers::pi_v<float> / 2;
        for (int i = 0; i <= steps; ++i) {
            const float angle =
                start + static_cast<float>(i) / static_cast<float>(steps) * std::numbers::pi_v<float> / 2;
            points.push_back(centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    return points;
}

// Maps a point of the full rectangle to the picture's texture rectangle.
Vec2 UvAt(Vec2 point, const engine::Rect& full) {
    // A side of zero length maps to 0 instead of dividing by zero.
    return {full.width > 0 ? (point.x - full.x) / full.width : 0,
            full.height > 0 ? (point.y - full.y) / full.height : 0};
}

// Fills the outline with triangles from the centre of `full`, which works because the outline is
// convex around it. The modulo joins the last point to the first. Each edge adds its own two
// vertices, so 20 points give 41 vertices and 20 triangles.
void AddFan(Mesh& mesh, const std::vector<Vec2>& outline, const engine::Rect& full, Color color) {
    const Vec2 centre = full.Center();
    const auto first = mesh.AddVertex(centre, UvAt(centre, full), color);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        const auto ia = mesh.AddVertex(a, UvAt(a, full), color);
        const auto ib = mesh.AddVertex(b, UvAt(b, full), color);
        mesh.AddTriangle(first, ia, ib);
    }
}

// Joins two outlines by index into a closed band, two triangles per segment. The colour runs from
// outerColor to innerColor, which makes the shadow's fade; the border passes the same colour twice
// for an even band.
void AddRing(Mesh& mesh, const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, const engine::Rect& full,
             Color outerColor, Color innerColor) {
    const std::size_t count = std::min(outer.size(), inner.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = (i + 1) % count;
        const auto a = mesh.AddVertex(outer[i], UvAt(outer[i], full), outerColor);
        const auto b = mesh.AddVertex(outer[j], UvAt(outer[j], full), outerColor);
        const auto c = mesh.AddVertex(inner[j], UvAt(inner[j], full), innerColor);
        const auto d = mesh.AddVertex(inner[i], UvAt(inner[i], full), innerColor);
        mesh.AddTriangle(a, b, c);
        mesh.AddTriangle(c, d, a);
    }
}

// Width and height stop at 0: a width of 10 inset by 6 becomes 0, not -2.
engine::Rect Inset(const engine::Rect& rect, float by) {
    return {rect.x + by, rect.y + by, std::max(0.0f, rect.width - 2 * by), std::max(0.0f, rect.height - 2 * by)};
}

}  // namespace

void RoundedRect::Awake() {
    material = kMaterial;
}

// fillAmount is left as it was, but has no effect while the style is FillStyle::None.
void RoundedRect::DefaultValues() {
    fillColor = {1, 1, 1, 1};
    borderColor = {0, 0, 0, 1};
    shadowColor = {0, 0, 0, 0.5f};
    borderThickness = 3;
    roundedValue = 10;
    shadowBlur = 10;
    shadowOffset = {5, -5};
    shadowScale = 10;
    enableShadow = false;
    enableBorder = true;
    manualShadowScale = false;
    applySpriteToBorder = false;
    fillStyle = FillStyle::None;
    material = kMaterial;
}

// Clamps each channel to 0..1 and rounds it to a multiple of 1/255: 0.5 scales to 127.5, rounds to
// 128 in the default rounding mode and comes back as about 0.502.
Color RoundedRect::To8Bit(Color color) {
    auto channel = [](float value) { return std::nearbyint(Unit(value) * 255.0f) / 255.0f; };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// Each style holds one edge and moves the opposite one by the unfilled share of the size. With x
// 0, width 200 and fillAmount 0.25, HorizontalForward spans 0 to 50 and HorizontalBackwards 150 to
// 200.
RoundedRect::Edges RoundedRect::GetVertexPositions(const engine::Rect& r) const {
    const float f = Unit(fillAmount);
    switch (fillStyle) {
        case FillStyle::HorizontalForward: return {r.x, r.y, r.x + r.width - (1 - f) * r.width, r.y + r.height};
        case FillStyle::HorizontalBackwards: return {r.x + (1 - f) * r.width, r.y, r.x + r.width, r.y + r.height};
        case FillStyle::VerticalForward: return {r.x, r.y, r.x + r.width, r.y + r.height - (1 - f) * r.height};
        case FillStyle::VerticalBackwards: return {r.x, r.y + (1 - f) * r.height, r.x + r.width, r.y + r.height};
        case FillStyle::None:
        default: return {r.x, r.y, r.x + r.width, r.y + r.height};
    }
}

// Crops the texture by the same share as GetVertexPositions crops the quad, so the picture is cut
// off, not squeezed; the two switches must stay in step.
RoundedRect::Edges RoundedRect::GetUVValues(const engine::Rect&) const {
    const float f = Unit(fillAmount);
    switch (fillStyle) {
        case FillStyle::HorizontalForward: return {0, 0, f, 1};
        case FillStyle::HorizontalBackwards: return {1 - f, 0, 1, 1};
        case FillStyle::VerticalForward: return {0, 0, 1, f};
        case FillStyle::VerticalBackwards: return {0, 1 - f, 1, 1};
        case FillStyle::None:
        default: return {0, 0, 1, 1};
    }
}

void RoundedRect::PopulateMesh(Mesh& mesh) {
    mesh.Clear();
    const engine::Rect rect = LocalRect();
    const Edges v = GetVertexPositions(rect);
    const Edges uv = GetUVValues(rect);
    // By default the shadow grows by half its blur on each side, so a blur of 10 gives a spread of
    // 5.
    const float spread = manualShadowScale ? shadowScale : shadowBlur * 0.5f;
    const float thickness = enableBorder ? borderThickness : 0;
    // The order is lower left, upper left, upper right, lower right, and `corners` must match it.
    // Draw rebuilds each quad from its first and third vertices, so those two have to stay
    // opposite.
    const Vec2 uvs[4] = {{uv.left, uv.bottom}, {uv.left, uv.top}, {uv.right, uv.top}, {uv.right, uv.bottom}};

    auto addLayer = [&](Layer layer) {
        Vec2 corners[4] = {{v.left, v.bottom}, {v.left, v.top}, {v.right, v.top}, {v.right, v.bottom}};
        Color colour;
        // The meaning of z depends on the layer: the blur for the shadow, and for the border 1
        // when it takes the picture. Draw reads it back on those terms.
        float z = 0;
        std::array<float, 4> code{};
        switch (layer) {
            case Layer::Shadow:
                corners[0] = Vec2{v.left - spread, v.bottom - spread} + shadowOffset;
                corners[1] = Vec2{v.left - spread, v.top + spread} + shadowOffset;
                corners[2] = Vec2{v.right + spread, v.top + spread} + shadowOffset;
                corners[3] = Vec2{v.right + spread, v.bottom - spread} + shadowOffset;
                colour = shadowColor;
                z = shadowBlur;
                code = {0, 1, 0, 0};
                break;
            // Fill and border are tinted by `color`; the shadow keeps its own colour.
            case Layer::Fill: colour = Multiply(fillColor, color); break;
            case Layer::Border:
                colour = Multiply(borderColor, color);
                z = applySpriteToBorder ? 1 : 0;
                code = {1, 0, 0, 0};
                break;
        }
        static constexpr std::array<std::array<float, 3>, 4> kFillNormals{{{1, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}};
        // Taken before the vertices are added, so that the triangles point at this layer's own:
        // after a shadow, the fill starts at 4.
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int i = 0; i < 4; ++i) {
            MeshVertex vertex;
            vertex.position = corners[i];
            vertex.uv = uvs[i];
            vertex.color = To8Bit(colour);
            vertex.z = z;
            // This is the full rectangle's size, not that of the cropped or enlarged quad.
            vertex.uv1 = {rect.width, rect.height, 0, 0};
            vertex.uv2 = {roundedValue, thickness, 0, 0};
            vertex.uv3 = code;
            if (layer == Layer::Fill) vertex.normal = kFillNormals[i];
            mesh.AddVertex(vertex);
        }
        mesh.AddTriangle(base, base + 1, base + 2);
        mesh.AddTriangle(base + 2, base + 3, base);
    };

    // Draw paints the layers in the order they are added, so the shadow lies behind and the border
    // on top.
    if (enableShadow) addLayer(Layer::Shadow);
    addLayer(Layer::Fill);
    if (enableBorder) addLayer(Layer::Border);
}

// `p` is measured from the lower left corner. Only points in the corner regions are tested against
// a circle: with r = 10, (1, 1) is about 12.7 from the centre (10, 10) and misses, while (5, 5) is
// about 7.1 away and hits. Other points return true; the plain rectangle is not tested here.
bool RoundedRect::InsideRoundedShape(Vec2 p, Vec2 size, float r) {
    const float w = size.x;
    const float h = size.y;
    auto within = [r](Vec2 point, Vec2 centre) { return (point - centre).Length() < r; };
    if (p.x < r && p.y < r) return within(p, {r, r});
    if (p.x < r && p.y > h - r) return within(p, {r, h - r});
    if (p.x > w - r && p.y > h - r) return within(p, {w - r, h - r});
    if (p.x > w - r && p.y < r) return within(p, {w - r, r});
    return true;
}

bool RoundedRect::IsRaycastLocationValid(Vec2 local) const {
    const Vec2 size = Rect().SizeDelta();
    // Local points have the pivot as their origin; adding pivot times size measures them from the
    // lower left corner. With size 100 x 40 and pivot 0.5, (0, 0) becomes (50, 20).
    const Vec2 fromCorner = local + Rect().Pivot().Scale(size);
    return InsideRoundedShape(fromCorner, size, roundedValue);
}

// Shades the quads of PopulateMesh as the material would: each layer becomes the rounded shape of the
// full rectangle (shifted for the shadow), cut to the quad so that the fill crops like a bar.
void RoundedRect::Draw(engine::ui::DrawContext& context) {
    Mesh quads;
    PopulateMesh(quads);
    const Vec2 pictureSize = PictureSize();
    // The step of four relies on PopulateMesh adding exactly four vertices per layer.
    for (std::size_t first = 0; first + 3 < quads.vertices.size(); first += 4) {
        const MeshVertex& corner = quads.vertices[first];
        const MeshVertex& opposite = quads.vertices[first + 2];
        const engine::Rect quad{corner.position.x, corner.position.y, opposite.position.x - corner.position.x,
                                opposite.position.y - corner.position.y};
        Color colour = corner.color;
        // Group alpha is applied here, so the quads themselves do not depend on it.
        colour.a *= context.GroupAlpha();
        const float radius = corner.uv2[0];
        const float thickness = corner.uv2[1];
        const engine::Rect full = LocalRect();
        Mesh shape;
        switch (LayerOf(corner)) {
            case Layer::Shadow: {
                // A soft edge: a solid core and rings that fade to nothing over the blur.
                const float blur = std::max(0.0f, corner.z);
                const engine::Rect reach = quad;
                // With blur 10 and spread 5, a 100 x 40 rectangle has a reach of 110 x 50 and a
                // core of 90 x 30, so the fade lies half outside and half inside the shape's edge.
                const engine::Rect core = Inset(reach, blur);
                const Color clear = colour.WithAlpha(0);
                AddFan(shape, RoundedOutline(core, radius), core, colour);
                AddRing(shape, RoundedOutline(reach, radius + blur), RoundedOutline(core, radius), reach, clear,
                        colour);
                context.AddMesh(shape);
                break;
            }
            case Layer::Fill: {
                // A partial fill still draws the whole shape and lets the clip cut it, so the
                // moving edge is straight and the picture stays in place. The same flag guards
                // push and pop, which keeps them paired.
                const bool cropped = quad != full;
                if (cropped)
                    context.PushClip({context.ToCanvas(quad.Min()).x, context.ToCanvas(quad.Min()).y,
                                      context.ToCanvas(quad.Max()).x - context.ToCanvas(quad.Min()).x,
                                      context.ToCanvas(quad.Max()).y - context.ToCanvas(quad.Min()).y});
                AddFan(shape, RoundedOutline(full, radius), full, colour);
                context.AddMesh(shape, picture, pictureSize, greyscale);
                if (cropped) context.PopClip();
                break;
            }
            case Layer::Border: {
                if (thickness <= 0) break;
                const engine::Rect inner = Inset(full, thickness);
                // Taking the thickness off the radius keeps the band evenly wide around the
                // corners: radius 10 and thickness 3 give 7. Once the thickness reaches the
                // radius, the inner corners are square.
                AddRing(shape, RoundedOutline(full, radius), RoundedOutline(inner, std::max(0.0f, radius - thickness)),
                        full, colour, colour);
                const bool textured = corner.z == 1;
                context.AddMesh(shape, textured ? picture : std::string(), pictureSize, greyscale);
                break;
            }
        }
    }
}
