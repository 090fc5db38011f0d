#pragma once

// The tutorial finger: at the end of each cycle of its movement it shows the bent finger, and on every
// second cycle keeps it bent for 0.2 s before it straightens again.

#include "engine/ui/Image.h"

#include <string>

class TapAnimation : public engine::Component {
public:
    static constexpr float kBentSeconds = 0.2f;

    std::string straightFinger;
    std::string bentFinger;
    engine::Ref<engine::ui::Image> image;
    int alt = 0;  // cycles handled

    // The end of one cycle of the finger's movement.
    void OnComplete();

private:
    void Straighten();
};
