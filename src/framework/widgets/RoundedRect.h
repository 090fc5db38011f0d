#pragma once

// A UI image drawn as a rectangle with rounded corners, with an optional border and an optional soft
// drop shadow, that takes pointer hits only inside the rounded shape (theme cells, room pictures).
//
// Its mesh is at most three quads (shadow, fill, border) that carry every shape parameter in their
// vertex streams, as a per-pixel shader would read them; the fill amount crops the quad like a bar
// while the corners stay measured against the full size. The game's renderer has no shaders, so Draw
// reads those same streams and lays the rounded shapes out as triangles.

#include "engine/ui/Image.h"

#include <cstdint>
#include <string>

class RoundedRect : public engine::ui::Image {
public:
    enum class FillStyle : std::int32_t {
        None = 0,
        HorizontalForward = 1,
        HorizontalBackwards = 2,
        VerticalForward = 3,
        VerticalBackwards = 4,
    };

    struct Edges {
        float left, bottom, right, top;
        bool operator==(const Edges&) const = default;
    };

    static constexpr const char* kMaterial = "MaterialRoundedRect";

    engine::Color fillColor{1, 1, 1, 1};
    engine::Color borderColor{0, 0, 0, 1};
    engine::Color shadowColor{0, 0, 0, 0.5f};
    float borderThickness = 3;
    float roundedValue = 10;
    float shadowBlur = 10;
    engine::Vec2 shadowOffset{5, -5};
    float shadowScale = 10;
    bool enableShadow = false;
    bool enableBorder = true;
    bool manualShadowScale = false;
    bool applySpriteToBorder = false;
    FillStyle fillStyle = FillStyle::None;
    std::string material;

    // The quad's corners for the fill style and amount.
    Edges GetVertexPositions(const engine::Rect& rect) const;
    // The texture rectangle (uMin, vMin, uMax, vMax) for the fill style and amount.
    Edges GetUVValues(const engine::Rect& rect) const;
    // Every setting back to its default, and the material again.
    void DefaultValues();

    void PopulateMesh(engine::ui::Mesh& mesh) override;
    bool IsRaycastLocationValid(engine::Vec2 local) const override;
    void Draw(engine::ui::DrawContext& context) override;

    // Inside the rounded shape of a `size` rectangle with corner radius `radius`, for a point measured
    // from its bottom-left corner; the comparisons are strict.
    static bool InsideRoundedShape(engine::Vec2 point, engine::Vec2 size, float radius);
    // A colour as the vertex stream stores it: 8 bits a channel, halves rounded to even.
    static engine::Color To8Bit(engine::Color color);

protected:
    void Awake() override;
};
