#pragma once

// An on/off control: a click flips it (in a group that needs one on, clicking the one that is on keeps
// it on), its check-mark graphic shows while it is on, and its handlers hear every change of state.
// A ToggleGroup keeps at most one of its toggles on.

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

#include <vector>

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;  // the check mark; none to show nothing
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Switches it and, when the state changes and `notify`, runs the handlers.
    void SetIsOn(bool on, bool notify = true);
    void SetIsOnWithoutNotify(bool on) { SetIsOn(on, false); }

    Ref<ToggleGroup> Group() const { return group_; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(PointerEvent& event) override;
    void Update() override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Ref<Toggle>> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Ref<Toggle>>& Toggles() const { return toggles_; }

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
