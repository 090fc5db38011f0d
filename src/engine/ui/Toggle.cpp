/*
 * Keeps a toggle's state, its check mark and its group in step. Changes of state go through
 * SetIsOn(), which has the group switch the other toggles off before this one's own handlers run.
 * The group holds references to its toggles and drops dead ones whenever one registers or
 * unregisters.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

void Toggle::SetIsOn(bool on, bool notify) {
    // Stops repeated calls from running the handlers again.
    if (on == isOn_) return;
    isOn_ = on;
    if (on && group_) group_->NotifyToggleOn(*this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (group_ == group) return;
    if (group_) group_->Unregister(*this);
    group_ = group;
    if (group_) {
        group_->Register(*this);
        // A toggle that is already on when it joins wins over the ones on in the group.
        if (isOn_) group_->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEvent& event) {
    if (event.button != 0 || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Only clicks are held back here; code calling SetIsOn(false) can still leave the group with
    // none on.
    if (isOn_ && group_ && group_->IsActiveAndEnabled() && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::Update() {
    Selectable::Update();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (group_) group_->Unregister(*this);
}

void Toggle::ShowGraphic() {
    // Runs on each update, so it touches the graphic only when the two disagree.
    if (graphic && graphic->Enabled() != isOn_) graphic->SetEnabled(isOn_);
}

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t.Get() == &toggle; }))
        toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Works on a copy, because handlers run inside the loop and may add or remove toggles.
    auto toggles = toggles_;
    for (auto& other : toggles)
        if (other && other.Get() != &toggle && other->IsOn()) other->SetIsOn(false, notify);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> on;
    for (auto& t : toggles_)
        if (t && t->IsOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allowed = allowSwitchOff;
    allowSwitchOff = true;
    auto toggles = toggles_;
    for (auto& t : toggles)
        if (t) t->SetIsOn(false, notify);
    allowSwitchOff = allowed;
}

}  // namespace engine::ui
