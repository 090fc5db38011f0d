#pragma once

// Spins its object about the vertical axis at 100 degrees a second (coins and stars that turn). The
// canvas is flat, so a turn about the vertical axis shows as the width narrowing and widening with the
// cosine of the angle; a turn about the horizontal axis does the same to the height, and the third
// angle is the ordinary rotation in the plane.

#include "engine/scene/Object.h"

struct EulerAngles {
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const EulerAngles&) const = default;
};

class Rotate : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100;

    // The tilts about the horizontal (x) and vertical (y) axes are the template's; z is read from the
    // object's rotation on the first frame.
    EulerAngles angle;

    void Update() override;

    // What the object shows of a rest scale turned by `angles`.
    static void Apply(engine::Object& object, engine::Vec2 restScale, const EulerAngles& angles);

protected:
    void Start() override;

private:
    engine::Vec2 restScale_{1, 1};
};
