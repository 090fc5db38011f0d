#pragma once

// The calendar's month bar and the map behind it. The map takes a number of completed days to a
// position on a bar 31 long; its keys after the first are the plant milestones. The bar itself is a
// slider whose maximum is its offset past the 31, so that the fill can end short of the frame's rim.

#include <utility>
#include <vector>

#include "engine/scene/Object.h"

namespace engine::ui {
class Slider;
}

namespace Quillon {

// The two map entries around a completed count.
struct ProgressKeyValueHolder {
    int highBaseKey = 0;
    int highBaseValue = 0;
    int lowBaseKey = 0;
    int lowBaseValue = 0;
};

// Completed days to bar positions, in rising key order.
struct DynamicSlider {
    std::vector<std::pair<int, int>> entries;
};

class DailyPuzzleSlider : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::Object> handle;
    float min = 0;
    float max = 31;
    float offset = 0;

    void SetSliderValue(float val);
    void ChangeSliderValue(float progress);
    float GetMaxValue() const { return max; }
    void SetMaxValue(float value);
    // Empties the bar and hides its handle.
    void SetMinValue();

protected:
    void Awake() override;
};

}  // namespace Quillon
