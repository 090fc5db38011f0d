#pragma once

// One picture of a room's item (an item may have several): it reports a tap while the room has made it
// tappable, and breathes while its item is previewed in a placement room.

#include <string>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/widgets/QuillonButton.h"

namespace Quillon {

class DecorObject : public engine::Component {
public:
    engine::Ref<UI::Component::QuillonButton> button;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    int colorIndex = -1;

    void OnClickDecorObject();
    void StartBreathingEffect();
    void StopBreathingEffect();

    void SetID(std::string id) { ID_ = std::move(id); }
    const std::string& ID() const { return ID_; }
    void IsClickAble(bool flag) { isActive_ = flag; }
    bool IsActive() const { return isActive_; }

    static constexpr float kBreathAlpha = 0.55f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string ID_;
    bool isActive_ = false;
    engine::Tween breathing_;
    int clickListener_ = 0;
};

}  // namespace Quillon
