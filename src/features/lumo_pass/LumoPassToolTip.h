#pragma once

// The bubble the pass screen places beside a tier badge or a reward card: a line of text, or a chest's
// contents as icons joined by plus signs, with its arrow on the side that points at the element.

#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "features/lumo_pass/LumoPassRewardCard.h"

namespace Quillon {

class LumoPassToolTip : public engine::Component {
public:
    enum class Direction : int { Top = 0, Bottom = 1, TopLeft = 2, BottomLeft = 3 };

    engine::Ref<engine::ui::Label> dialogueText;
    engine::Ref<engine::Object> parent;
    // Templates of a reward icon (an image and an "x2" label) and of a plus sign.
    std::function<engine::Ref<engine::Object>(engine::Ref<engine::Object>)> rewardObject;
    std::function<engine::Ref<engine::Object>(engine::Ref<engine::Object>)> plusObject;
    engine::Ref<engine::Object> topArrow;
    engine::Ref<engine::Object> bottomArrow;
    engine::Ref<engine::Object> topLeftArrow;
    engine::Ref<engine::Object> bottomLeftArrow;
    std::vector<engine::Ref<engine::Object>> instantiatedObjects;

    static constexpr float kShowSeconds = 0.3f;

    void SetDirection(Direction direction) { SetArrow(direction); }
    void SetArrow(Direction direction);
    void SetView(const std::vector<LumoPassRewardCard::ChestRewardData>* rewardList, bool isRewardCollected,
                 bool isRewardUnlocked, ToolTipType toolTipType);
    void ShowDialogue();
    void HideDialogue();
    void DisableAllArrows();

    // The sentence a tooltip without a list shows; nullptr leaves the text as it was.
    static const char* DialogueFor(ToolTipType type, bool isRewardCollected, bool isRewardUnlocked);

protected:
    void OnDisable() override;

private:
    void DestroyCreated();
};

}  // namespace Quillon
