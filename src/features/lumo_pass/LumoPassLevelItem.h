#pragma once

// One row of the season-pass screen: the tier's badge, its reward cards with a plus sign between the
// first two, a cover over the cards while the tier is ahead, the frame of the tier in progress and the
// row's own bar, which fills when the tier is reached.

#include <string>
#include <vector>

#include "economy/collections/CollectionData.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "features/lumo_pass/LumoPassData.h"
#include "features/lumo_pass/LumoPassRewardCard.h"
#include "framework/events/Callback.h"

namespace Quillon {

class LumoPassLevelItem : public engine::Component {
public:
    // Templates of a card and the two plus signs; each builds one under the given parent.
    std::function<engine::Ref<LumoPassRewardCard>(engine::Ref<engine::Object>)> rewardCard;
    std::function<engine::Ref<engine::Object>(engine::Ref<engine::Object>)> plus;
    std::function<engine::Ref<engine::Object>(engine::Ref<engine::Object>)> goldenPlus;
    engine::Ref<engine::Object> parent;
    engine::Ref<engine::ui::Label> tierText;
    engine::Ref<engine::ui::Image> tierHolderImage;
    RewardResourcesData rewardResourcesData;
    engine::Ref<engine::ui::Image> currentActiveSeparatorTop;
    engine::Ref<engine::ui::Image> currentActiveSeparatorBottom;
    engine::Ref<engine::Object> lockedCardPanel;
    std::string unlockedTierHolderSprite;
    engine::Ref<engine::ui::Slider> tierProgressSlider;

    bool IsClaimExist = false;
    bool IsTierUnlocked = false;
    LumoPassDataStruct lumoPassData;
    int index = 0;
    int rewardInstantiateCount = 0;
    bool isResetDetected = false;
    std::vector<engine::Ref<LumoPassRewardCard>> rewardCardList;

    static constexpr float kUnlockSeconds = 2.0f;
    static constexpr float kSeparatorSeconds = 1.0f;
    static constexpr float kActivateDelay = 2.0f;

    void SetItem(const LumoPassDataStruct& data, bool resetDetected);
    void UnlockTier();
    void UnlockTierWithAnimation();
    void ActivateActiveTier(bool isDelay);
    void ClaimAllReward();
    void SetTierProgress();
    void UpdateProgress();
    void DisabledActiveTier();
    void CurrentActiveTier();
    void OnClickTierProgress();
    void OnClaimExistOnThisTier(const EventSystem::Payload& arg);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void GenerateRewardCard();
    void CheckIfRewardExist(int rewardCount, RewardType rewardType);
    void InstantiateCard(int rewardCount, int isLocked, RewardType rewardType);
    void InstantiateChestCard(const LumoPassDataStruct& data, RewardType rewardType);
    void InstantiatePlus();
    void InstantiateGoldenPlus();
    void RevealCards();
    void ShowReached();
};

}  // namespace Quillon
