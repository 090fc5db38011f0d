/*
 * Fills, aims and shows the tooltip bubble, which holds either one line of advice or the parts of
 * a chest joined by plus signs. SetView chooses the content, SetArrow turns on one arrow and moves
 * the pivot to match, and ShowDialogue and HideDialogue switch the bubble on and off. The reward
 * icons are made afresh for each view and tracked in instantiatedObjects, which is emptied before
 * a new view and when the tooltip is disabled.
 */
#include "features/lumo_pass/LumoPassToolTip.h"

#include <fmt/format.h>

#include "economy/collections/SpriteManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

namespace Quillon {

namespace {
std::string SpriteOf(RewardType type) {
    if (auto sprites = SpriteManager::Instance) return sprites->rewardResourcesData.GetSprite(type);
    return SpriteManager::DefaultRewardResources().GetSprite(type);
}
}  // namespace

// Claimed is tested before unlocked, so a claimed reward gets its own message whatever the second
// flag says. Other types give null, and SetView then leaves the label's text as it was.
const char* LumoPassToolTip::DialogueFor(ToolTipType type, bool isRewardCollected, bool isRewardUnlocked) {
    switch (type) {
        case ToolTipType::progressTier: return "Collect cups to move\n to the next stage";
        case ToolTipType::reward:
            if (isRewardCollected) return "You have already claimed\n this reward";
            if (!isRewardUnlocked) return "Collect cups to earn\n this reward";
            return "Collect to earn\n this reward";
        default: return nullptr;
    }
}

void LumoPassToolTip::DisableAllArrows() {
    for (auto& arrow : {topArrow, bottomArrow, topLeftArrow, bottomLeftArrow})
        if (arrow) arrow->SetActive(false);
}

void LumoPassToolTip::SetArrow(Direction direction) {
    // Clearing first means at most one arrow shows; an unknown direction leaves none, with the
    // pivot unchanged.
    DisableAllArrows();
    engine::Ref<engine::Object> shown;
    engine::Vec2 pivot;
    switch (direction) {
        case Direction::Top:
            pivot = {0.5f, 1};
            shown = topArrow;
            break;
        case Direction::Bottom:
            pivot = {0.5f, 0};
            shown = bottomArrow;
            break;
        case Direction::TopLeft:
            pivot = {0, 1};
            shown = topLeftArrow;
            break;
        case Direction::BottomLeft:
            pivot = {0, 0};
            shown = bottomLeftArrow;
            break;
        default: return;
    }
    // The pivot lies on the arrow's side, so the bubble scales out from the edge or corner that
    // points at its target.
    Rect().SetPivot(pivot);
    if (shown) shown->SetActive(true);
}

void LumoPassToolTip::SetView(const std::vector<LumoPassRewardCard::ChestRewardData>* rewardList,
                              bool isRewardCollected, bool isRewardUnlocked, ToolTipType toolTipType) {
    // Without this, a second call would add its icons beside the old ones.
    DestroyCreated();
    if (!rewardList || rewardList->empty()) {
        if (!dialogueText) return;
        dialogueText->GetObject().SetActive(true);
        if (const char* text = DialogueFor(toolTipType, isRewardCollected, isRewardUnlocked))
            dialogueText->SetText(text);
        return;
    }
    if (dialogueText) dialogueText->GetObject().SetActive(false);
    if (!parent || !rewardObject) return;
    for (std::size_t i = 0; i < rewardList->size(); ++i) {
        const auto& entry = (*rewardList)[i];
        auto icon = rewardObject(parent);
        if (!icon) continue;
        if (auto image = icon->GetInChildren<engine::ui::Image>(true)) image->picture = SpriteOf(entry.rewardType);
        if (auto label = icon->GetInChildren<engine::ui::Label>(true)) label->SetText(fmt::format("x{0}", entry.value));
        icon->SetActive(true);
        instantiatedObjects.push_back(icon);
        // Signs go only between entries: three rewards make three icons and two signs.
        if (i + 1 < rewardList->size() && plusObject) {
            auto sign = plusObject(parent);
            if (!sign) continue;
            sign->SetActive(true);
            instantiatedObjects.push_back(sign);
        }
    }
}

void LumoPassToolTip::ShowDialogue() {
    GetObject().SetActive(true);
    engine::tween::Scale(GetObjectRef(), 1.0f, kShowSeconds).SetEase(engine::Ease::OutBack);
}

void LumoPassToolTip::HideDialogue() {
    // ShowDialogue animates from the current scale, so it has to be zero again before the next
    // opening.
    Rect().SetLocalScale(0.0f);
    GetObject().SetActive(false);
}

void LumoPassToolTip::OnDisable() {
    DestroyCreated();
}

void LumoPassToolTip::DestroyCreated() {
    for (auto& object : instantiatedObjects)
        if (object) engine::Object::Destroy(object);
    instantiatedObjects.clear();
}

}  // namespace Quillon
