/*
 * Passes bar positions to the engine slider and keeps the handle in step: setting a value shows
 * it, emptying the bar hides it.
 */
#include "features/daily_puzzle/DailyPuzzleSlider.h"

#include "engine/ui/Slider.h"

namespace Quillon {

void DailyPuzzleSlider::Awake() {
    if (slider) slider->SetRange(0, slider->MaxValue());
}

void DailyPuzzleSlider::SetSliderValue(float val) {
    if (slider) slider->SetValue(val);
    if (handle) handle->SetActive(true);
}

void DailyPuzzleSlider::ChangeSliderValue(float progress) {
    SetSliderValue(progress);
}

void DailyPuzzleSlider::SetMaxValue(float value) {
    max = value;
    // Only the upper end moves; a fill already set is not recalculated here.
    if (slider) slider->SetRange(slider->MinValue(), offset + value);
}

void DailyPuzzleSlider::SetMinValue() {
    if (slider) slider->SetValue(slider->MinValue());
    if (handle) handle->SetActive(false);
}

}  // namespace Quillon
