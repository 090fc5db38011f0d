#pragma once

// A picture on the UI: by content address, tinted by its colour, drawn whole, nine-sliced or filled
// (a bar or a clock face cut by fillAmount), optionally keeping the picture's aspect, in grey-scale for
// locked things, and with a shine that sweeps across it now and then. Without a picture it is a plain
// rectangle of its colour. Custom images derive from it and replace PopulateMesh and the hit test.

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageGeometry.h"

#include <string>

namespace engine::ui {

class Image : public Graphic {
public:
    enum class Type : std::uint8_t { Simple, Sliced, Filled };

    std::string picture;  // content address; empty for a plain colour
    Type type = Type::Simple;
    Borders borders;  // nine-slice insets, picture units
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // see FillMethod
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool greyscale = false;

    // The shine: a bright band that crosses the picture in `shineDuration` seconds, then rests for
    // `shinePause` seconds, as long as shine is on.
    bool shine = false;
    Color shineColor{1, 1, 1, 0.6f};
    float shineWidth = 0.25f;  // share of the picture's width
    float shineDuration = 0.6f;
    float shinePause = 1.5f;

    // The picture's own size, or zero when there is none or it is unknown.
    Vec2 PictureSize() const;
    // Sizes the rectangle to the picture.
    void SetNativeSize();
    // Where the shine band is: 0 to 1 across the picture while it sweeps, below 0 while it rests.
    float ShinePosition() const;

    void PopulateMesh(Mesh& mesh) override;
    void Draw(DrawContext& context) override;
    void Update() override { AdvanceShine(ShineClockStep()); }
    void AdvanceShine(float seconds);

private:
    static float ShineClockStep();
    float shineClock_ = 0;
};

}  // namespace engine::ui
