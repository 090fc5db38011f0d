#include "engine/ui/Image.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace engine::ui {

Vec2 Image::PictureSize() const {
    if (picture.empty()) return {};
    return render::Painter::Current().PictureSize(picture).value_or(Vec2{});
}

void Image::SetNativeSize() {
    Vec2 size = PictureSize();
    if (size.x > 0 && size.y > 0) Rect().SetSize(size);
}

float Image::ShinePosition() const {
    if (!shine || shineDuration <= 0) return -1;
    float cycle = shineDuration + std::max(0.0f, shinePause);
    float t = std::fmod(shineClock_, cycle);
    return t < shineDuration ? t / shineDuration : -1;
}

void Image::PopulateMesh(Mesh& mesh) {
    engine::Rect rect = LocalRect();
    Color tint = DrawnColor();
    Vec2 natural = PictureSize();
    if (preserveAspect && (type == Type::Simple || type == Type::Filled))
        rect = FitPreservingAspect(rect, natural, Rect().Pivot());
    switch (type) {
        case Type::Simple: BuildSimple(mesh, rect, tint); break;
        case Type::Sliced: BuildNineSlice(mesh, rect, natural, borders, tint, fillCenter); break;
        case Type::Filled: BuildFilled(mesh, rect, fillMethod, fillOrigin, fillAmount, fillClockwise, tint); break;
    }
}

void Image::Draw(DrawContext& context) {
    Mesh& mesh = context.ScratchMesh();
    PopulateMesh(mesh);
    engine::Rect rect = LocalRect();
    Vec2 natural = PictureSize();
    // Sliced pictures keep their corners at design size; the others stretch over the rectangle.
    Vec2 rasterSize = type == Type::Sliced ? natural : Vec2{rect.width, rect.height};
    context.AddMesh(mesh, picture, rasterSize, greyscale);

    float at = ShinePosition();
    if (at < 0 || picture.empty()) return;
    // The band is the picture itself over a strip, added as light, so it follows the picture's shape.
    // It enters at the left edge and leaves past the right one.
    float u0 = std::clamp(at * (1 + shineWidth) - shineWidth, 0.0f, 1.0f);
    float u1 = std::clamp(at * (1 + shineWidth), 0.0f, 1.0f);
    if (u1 <= u0) return;
    Mesh& band = context.ScratchMesh();
    Color glow = shineColor.WithAlpha(shineColor.a * DrawnColor().a);
    band.AddQuad({rect.x + rect.width * u0, rect.y, rect.width * (u1 - u0), rect.height}, {u0, 0, u1 - u0, 1}, glow);
    context.AddMesh(band, picture, rasterSize, greyscale, render::BlendMode::Additive);
}

float Image::ShineClockStep() {
    return Time::UnscaledDeltaTime();
}

void Image::AdvanceShine(float seconds) {
    if (shine) shineClock_ += seconds;
}

}  // namespace engine::ui
