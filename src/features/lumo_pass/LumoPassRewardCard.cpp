/*
 * Fills a reward card, keeps track of whether it is claimed and pays it, by hand or through Claim
 * All. SetData or SetChestData resets the card; TierUnlocked then reads the saved claim and, for
 * an unclaimed card, writes down what it owes. OnClickCollected pays from the fields in memory,
 * ClaimReward goes by what was written down, and both end in SaveRewardData, which closes the
 * other route. The tier and index stored first by the setters form the saved keys, so nothing that
 * touches the prefs may run before them.
 */
#include "features/lumo_pass/LumoPassRewardCard.h"

#include <fmt/format.h>

#include "economy/resources/RewardHandler.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "services/analytics/AllAnalyticsManager.h"
#include "services/analytics/QuillonAnalyticsCurrencyTracker.h"

namespace Quillon {

using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;

namespace {

constexpr std::string_view kSource = "lumo_pass";
constexpr int kNone = -1;

// Reports coins, build currency and power-ups; any other type, such as Lifeinfinity or Chest,
// falls to default and goes unreported. Return3Powerups is counted as Super_Undo and
// ShufflePowerups as Mixer.
void Track(RewardType type, int amount) {
    auto tracker = QuillonAnalyticsCurrencyTracker::instance;
    if (!tracker) return;
    switch (type) {
        case RewardType::Coin: tracker->UpdateCoins(kSource, amount, false); return;
        case RewardType::BuildCurrency: tracker->UpdateBuildCurrency(kSource, amount, false); return;
        case RewardType::Return3Powerups:
            tracker->UpdatePowerups(kSource, PowerUpType::Super_Undo, amount, false);
            return;
        case RewardType::UndoPowerups: tracker->UpdatePowerups(kSource, PowerUpType::Undo, amount, false); return;
        case RewardType::ShufflePowerups: tracker->UpdatePowerups(kSource, PowerUpType::Mixer, amount, false); return;
        default: return;
    }
}

void RecordClaim(RewardType type) {
    if (auto analytics = AllAnalyticsManager::instance) analytics->RecordLumoPassClaim(type);
}

}  // namespace

// The tier and index are joined without a separator: tier 3, index 1 gives LumoPassReward_31. The
// other two keys add a suffix to the same stem, so changing this form would orphan claims already
// saved.
std::string LumoPassRewardCard::ClaimedKey(int tier, int index) {
    return fmt::format("{0}{1}{2}", PlayerPrefsSuffixKey, tier, index);
}

std::string LumoPassRewardCard::ClaimTypeKey(int tier, int index) {
    return fmt::format("{0}{1}{2}{3}", PlayerPrefsSuffixKey, tier, index, prefixClaimRewardType);
}

std::string LumoPassRewardCard::ClaimValueKey(int tier, int index) {
    return fmt::format("{0}{1}{2}{3}", PlayerPrefsSuffixKey, tier, index, prefixClaimRewardValue);
}

// Zero or negative parts are dropped: coin 50 and undoPowerup 2 with the rest at 0 give two
// entries, coin first.
std::vector<LumoPassRewardCard::ChestRewardData> LumoPassRewardCard::ChestContents(const LumoPassDataStruct& data) {
    std::vector<ChestRewardData> parts;
    for (auto [type, value] : {std::pair{RewardType::BuildCurrency, data.buildCurrency},
                               {RewardType::Coin, data.coin},
                               {RewardType::Lifeinfinity, data.lifeInfinite},
                               {RewardType::Return3Powerups, data.return3Powerup},
                               {RewardType::ShufflePowerups, data.shufflePowerup},
                               {RewardType::UndoPowerups, data.undoPowerup}})
        if (value > 0) parts.push_back({type, value});
    return parts;
}

void LumoPassRewardCard::SetData(int index, int tier, int count, int /*isLocked*/, RewardType type,
                                 const std::string& rewardSprite, bool isResetDetected) {
    tierNumber = tier;
    rewardIndex = index;
    rewardType = type;
    rewardCount = count;
    Clear();
    // The keys are built from tierNumber and rewardIndex, so the reset has to follow their
    // assignment above.
    if (isResetDetected) ResetData();
    if (rewardCard) rewardCard->picture = normalCardSprite;
    if (rewardCountHolder && count == 0) rewardCountHolder->SetActive(false);
    if (rewardCountTxt) rewardCountTxt->SetText(fmt::format("x{0}", count));
    if (lockImg) lockImg->SetActive(false);
    if (rewardImg) {
        if (type == RewardType::Coin) rewardImg->GetObject().Rect().SetSizeDelta({140, 140});
        rewardImg->picture = rewardSprite;
    }
}

void LumoPassRewardCard::SetChestData(int index, const LumoPassDataStruct& data, RewardType type,
                                      const std::string& rewardSprite, bool isResetDetected) {
    tierNumber = data.tier;
    rewardIndex = index;
    rewardType = type;
    rewardCount = 0;
    lumoPassData = data;
    Clear();
    if (isResetDetected) ResetData();
    if (rewardCard) rewardCard->picture = normalCardSprite;
    if (rewardCountHolder) rewardCountHolder->SetActive(false);
    if (lockImg) lockImg->SetActive(false);
    if (rewardImg) rewardImg->picture = rewardSprite;
}

void LumoPassRewardCard::Clear() {
    isTierUnlocked = false;
    if (claimButton) claimButton->SetActive(false);
    if (collectedImg) collectedImg->SetActive(false);
}

// Only the saved state is wiped; isRewardCollected keeps its value until LoadSavedData reads the
// prefs again.
void LumoPassRewardCard::ResetData() {
    PlayerPrefWrapper::SetPlayerPrefsInt(ClaimedKey(tierNumber, rewardIndex), 0);
    PlayerPrefWrapper::SetPlayerPrefsInt(ClaimTypeKey(tierNumber, rewardIndex), kNone);
    PlayerPrefWrapper::SetPlayerPrefsInt(ClaimValueKey(tierNumber, rewardIndex), kNone);
}

void LumoPassRewardCard::TierUnlocked() {
    // Set before LoadSavedData, which writes no claim for a card still locked.
    isTierUnlocked = true;
    LoadSavedData();
    CheckIsRewardCollected();
}

void LumoPassRewardCard::LoadSavedData() {
    // Starting from none means a claimed or locked card leaves nothing for Claim All; only an
    // unclaimed card of a reached tier writes its type and amount below.
    PlayerPrefWrapper::SetPlayerPrefsInt(ClaimTypeKey(tierNumber, rewardIndex), kNone);
    PlayerPrefWrapper::SetPlayerPrefsInt(ClaimValueKey(tierNumber, rewardIndex), kNone);
    isRewardCollected = PlayerPrefWrapper::GetPlayerPrefsInt(ClaimedKey(tierNumber, rewardIndex), 0) == 1;
    if (isRewardCollected || !isTierUnlocked) return;
    PlayerPrefWrapper::SetPlayerPrefsInt(ClaimTypeKey(tierNumber, rewardIndex), static_cast<int>(rewardType));
    PlayerPrefWrapper::SetPlayerPrefsInt(ClaimValueKey(tierNumber, rewardIndex), rewardCount);
}

void LumoPassRewardCard::CheckIsRewardCollected() {
    if (!isTierUnlocked) return;
    if (isRewardCollected) {
        if (claimButton) claimButton->SetActive(false);
        if (collectedImg) collectedImg->SetActive(true);
        return;
    }
    if (claimButton) claimButton->SetActive(true);
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_CLAIM_EXIST_ON_LUMOPASS_TIER,
                                    PayloadTable{{"LumoPassTier", tierNumber}});
}

void LumoPassRewardCard::SaveRewardData() {
    isRewardCollected = true;
    PlayerPrefWrapper::SetPlayerPrefsInt(ClaimedKey(tierNumber, rewardIndex), 1);
    // A card paid by hand has nothing left for Claim All.
    PlayerPrefWrapper::SetPlayerPrefsInt(ClaimTypeKey(tierNumber, rewardIndex), kNone);
    PlayerPrefWrapper::SetPlayerPrefsInt(ClaimValueKey(tierNumber, rewardIndex), kNone);
}

void LumoPassRewardCard::Grant(RewardType type, int amount) const {
    RewardHandler::AddRewardOfType(type, amount);
}

void LumoPassRewardCard::OnClickCollected() {
    // The button shows only on a reached, unclaimed card; a late second tap must not pay again.
    if (!isTierUnlocked || isRewardCollected) return;
    if (!IsChest()) {
        RecordClaim(rewardType);
        Track(rewardType, rewardCount);
        Grant(rewardType, rewardCount);
    } else {
        RecordClaim(RewardType::Chest);
        CollectChestReward();
    }
    // Saving sets isRewardCollected, so the check that follows takes its collected branch and
    // swaps the button for the mark.
    SaveRewardData();
    CheckIsRewardCollected();
}

void LumoPassRewardCard::CollectChestReward() {
    // The contents come from the tier record kept by SetChestData, not from the prefs, so the card
    // must have been set up before a chest can pay.
    for (const auto& part : ChestContents(lumoPassData)) {
        if (part.rewardType != RewardType::Lifeinfinity) Track(part.rewardType, part.value);
        Grant(part.rewardType, part.value);
    }
}

// Goes by the written claim instead of the fields: -1 means nothing is owed and the card is left
// as it is. A chest is tested before the amount because its written value is 0, which the value >
// 0 test would turn away. Saving afterwards puts the type back to -1, so a second call returns at
// once.
void LumoPassRewardCard::ClaimReward() {
    int type = PlayerPrefWrapper::GetPlayerPrefsInt(ClaimTypeKey(tierNumber, rewardIndex), kNone);
    if (type < 0) return;
    int value = PlayerPrefWrapper::GetPlayerPrefsInt(ClaimValueKey(tierNumber, rewardIndex), kNone);
    // A chest is written down as the chest alone; it pays what it holds.
    if (static_cast<RewardType>(type) == RewardType::Chest)
        CollectChestReward();
    else if (value > 0)
        Grant(static_cast<RewardType>(type), value);
    SaveRewardData();
}

void LumoPassRewardCard::OnClickReward() {
    PayloadTable table;
    if (IsChest()) {
        // The reader casts each entry to its exact type, so the ToolTipType and the vector must be
        // stored as such. The contents entry exists just for a chest.
        table["lumopass_tool_tip_type"] = ToolTipType::chest;
        table["lumo_chest_reward"] = ChestContents(lumoPassData);
    } else {
        table["lumopass_tool_tip_type"] = ToolTipType::reward;
    }
    table["lumo_reward_position"] = GetObjectRef();
    table["lumopass_is_reward_collected"] = isRewardCollected;
    table["Lumopass_RewardCardIsTierUnlocked"] = isTierUnlocked;
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_OPEN_TOOLTIP, table);
}

}  // namespace Quillon
