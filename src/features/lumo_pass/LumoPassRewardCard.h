#pragma once

// One reward card of a season-pass row: a single reward (an icon and "x3") or a chest holding the tier's
// whole reward. A card of a reached tier offers a claim button; while it is unclaimed it also writes
// down what it would grant, so that the season's Claim All can pay it without the player.
//
// Every card pays once a season: a claim by hand clears what Claim All would grant, and Claim All marks
// the card claimed, so neither pays twice whatever order they come in.

#include <string>
#include <vector>

#include "economy/resources/RewardType.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "features/lumo_pass/LumoPassData.h"

namespace Quillon {

// What a tooltip request points at: a tier badge, a chest card with its contents, a single reward.
enum class ToolTipType : int { progressTier = 0, chest = 1, reward = 2 };

class LumoPassRewardCard : public engine::Component {
public:
    struct ChestRewardData {
        RewardType rewardType = RewardType::Coin;
        int value = 0;
    };

    static constexpr const char* PlayerPrefsSuffixKey = "LumoPassReward_";
    static constexpr const char* prefixClaimRewardType = "_reward_to_claim_type";
    static constexpr const char* prefixClaimRewardValue = "_reward_to_claim_value";

    engine::Ref<engine::Object> rewardCountHolder;
    engine::Ref<engine::ui::Label> rewardCountTxt;
    engine::Ref<engine::Object> lockImg;
    engine::Ref<engine::ui::Image> rewardImg;
    engine::Ref<engine::ui::Image> rewardCard;
    engine::Ref<engine::Object> claimButton;
    engine::Ref<engine::Object> collectedImg;
    std::string normalCardSprite;

    LumoPassDataStruct lumoPassData;
    int tierNumber = 0;
    int rewardIndex = 0;
    RewardType rewardType = RewardType::Chest;
    int rewardCount = 0;
    bool isRewardCollected = false;
    bool isTierUnlocked = false;

    void SetData(int index, int tier, int count, int isLocked, RewardType type, const std::string& rewardSprite,
                 bool isResetDetected);
    void SetChestData(int index, const LumoPassDataStruct& data, RewardType type, const std::string& rewardSprite,
                      bool isResetDetected);
    void LoadSavedData();
    void CheckIsRewardCollected();
    void TierUnlocked();
    void Clear();
    void ResetData();
    void SaveRewardData();
    // Claim All: pays what was written down for this card, then marks it claimed.
    void ClaimReward();
    void OnClickCollected();
    void OnClickReward();
    void CollectChestReward();

    // The saved keys of a card: claimed, and the type and amount Claim All grants (-1 for none).
    static std::string ClaimedKey(int tier, int index);
    static std::string ClaimTypeKey(int tier, int index);
    static std::string ClaimValueKey(int tier, int index);
    // The parts of a chest, each only when positive, in the order they are listed and granted.
    static std::vector<ChestRewardData> ChestContents(const LumoPassDataStruct& data);

private:
    void Grant(RewardType type, int amount) const;
    bool IsChest() const { return rewardType == RewardType::Chest; }
};

}  // namespace Quillon
