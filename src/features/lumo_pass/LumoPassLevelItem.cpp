/*
 * Builds the cards of one tier from its data row and switches the row between ahead, in progress
 * and reached. SetItem comes first, since the cards it makes are the ones that later calls reveal
 * and claim. UnlockTier shows a reached tier at once, UnlockTierWithAnimation fills the bar before
 * showing it, and ActivateActiveTier lights the frame of the tier being climbed. While enabled,
 * the row also listens for news of an unclaimed reward on its tier.
 */
#include "features/lumo_pass/LumoPassLevelItem.h"

#include <any>

#include "engine/ui/UiTweens.h"
#include "framework/events/QuillEventHandler.h"

namespace Quillon {

using EventSystem::PayloadTable;
using EventSystem::QuillEventHandler;

void LumoPassLevelItem::OnEnable() {
    // Both flags start over on every enabling, so the row has to be unlocked and told of its claim
    // again after being hidden.
    IsClaimExist = false;
    IsTierUnlocked = false;
    QuillEventHandler::AddListener(EventID::EVENT_ON_CLAIM_EXIST_ON_LUMOPASS_TIER,
                                   {this, &LumoPassLevelItem::OnClaimExistOnThisTier}, 5);
}

void LumoPassLevelItem::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_CLAIM_EXIST_ON_LUMOPASS_TIER,
                                      {this, &LumoPassLevelItem::OnClaimExistOnThisTier});
}

void LumoPassLevelItem::OnClaimExistOnThisTier(const EventSystem::Payload& arg) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an
    // unexpected payload is ignored.
    const auto* table = std::any_cast<PayloadTable>(&arg);
    if (!table) return;
    auto entry = table->find("LumoPassTier");
    if (entry == table->end()) return;
    const auto* tier = std::any_cast<int>(&entry->second);
    // Every enabled row hears the event; only the one whose tier matches takes the claim.
    if (tier && *tier == lumoPassData.tier) IsClaimExist = true;
}

void LumoPassLevelItem::SetItem(const LumoPassDataStruct& data, bool resetDetected) {
    // Stored before the cards are made, because GenerateRewardCard and its helpers read the
    // member. The counters and the card list aren't cleared, so this is for a newly built row.
    lumoPassData = data;
    isResetDetected = resetDetected;
    if (tierText) tierText->SetText(std::to_string(data.tier));
    GenerateRewardCard();
}

void LumoPassLevelItem::GenerateRewardCard() {
    // A chest stands for all the tier's rewards: tier 3 of the fixed table has coins, an undo and
    // a mixer but gets a single card, which receives the whole row.
    if (lumoPassData.isRepresentedAsChest == 1) {
        InstantiateChestCard(lumoPassData, RewardType::Chest);
        return;
    }
    CheckIfRewardExist(lumoPassData.coin, RewardType::Coin);
    CheckIfRewardExist(lumoPassData.lifeInfinite, RewardType::Lifeinfinity);
    CheckIfRewardExist(lumoPassData.buildCurrency, RewardType::BuildCurrency);
    CheckIfRewardExist(lumoPassData.return3Powerup, RewardType::Return3Powerups);
    CheckIfRewardExist(lumoPassData.undoPowerup, RewardType::UndoPowerups);
    CheckIfRewardExist(lumoPassData.shufflePowerup, RewardType::ShufflePowerups);
}

void LumoPassLevelItem::CheckIfRewardExist(int rewardCount, RewardType rewardType) {
    if (rewardCount <= 0) return;
    // The plus goes in just before the second card. Tier 8, with 20 coins and 2 of return3Powerup,
    // becomes coin, golden plus, return3. No tier of the fixed table without a chest has more than
    // two rewards, so one plus is enough.
    if (rewardInstantiateCount == 1) {
        if (lumoPassData.isLocked == 1)
            InstantiateGoldenPlus();
        else
            InstantiatePlus();
    }
    InstantiateCard(rewardCount, lumoPassData.isLocked, rewardType);
    ++rewardInstantiateCount;
}

void LumoPassLevelItem::InstantiateCard(int rewardCount, int isLocked, RewardType rewardType) {
    // Counted before the checks, so the first card gets index 1 and the number moves on even if no
    // card could be built.
    ++index;
    if (!rewardCard || !parent) return;
    auto card = rewardCard(parent);
    if (!card) return;
    card->SetData(index, lumoPassData.tier, rewardCount, isLocked, rewardType,
                  rewardResourcesData.GetSprite(rewardType), isResetDetected);
    rewardCardList.push_back(card);
}

void LumoPassLevelItem::InstantiateChestCard(const LumoPassDataStruct& data, RewardType rewardType) {
    ++index;
    if (!rewardCard || !parent) return;
    auto card = rewardCard(parent);
    if (!card) return;
    card->SetChestData(index, data, rewardType, rewardResourcesData.GetSprite(rewardType), isResetDetected);
    rewardCardList.push_back(card);
}

void LumoPassLevelItem::InstantiatePlus() {
    if (plus && parent) plus(parent);
}

void LumoPassLevelItem::InstantiateGoldenPlus() {
    if (goldenPlus && parent) goldenPlus(parent);
}

void LumoPassLevelItem::RevealCards() {
    for (auto& card : rewardCardList)
        if (card) card->TierUnlocked();
}

void LumoPassLevelItem::ShowReached() {
    if (tierHolderImage && !unlockedTierHolderSprite.empty()) tierHolderImage->picture = unlockedTierHolderSprite;
    if (lockedCardPanel) lockedCardPanel->SetActive(false);
}

void LumoPassLevelItem::UnlockTier() {
    IsTierUnlocked = true;
    ShowReached();
    UpdateProgress();
    RevealCards();
    DisabledActiveTier();
}

void LumoPassLevelItem::UnlockTierWithAnimation() {
    // Set before the bar runs, so a tap on the badge during the two seconds no longer opens the
    // tooltip of a tier still ahead.
    IsTierUnlocked = true;
    if (!tierProgressSlider) {
        // Without a bar there is no completion to wait for, so the cards are revealed right away.
        RevealCards();
        return;
    }
    // The animation counts from 0 to 10, while UpdateProgress uses 0 to 1; each sets its own range
    // before its value.
    tierProgressSlider->SetRange(0, 10);
    engine::Ref<LumoPassLevelItem> self(this);
    // Once the row's bar is full the tier looks reached, as the cards become claimable.
    engine::ui::ValueTo(tierProgressSlider, 10, kUnlockSeconds).OnComplete([self] {
        if (!self) return;
        self->ShowReached();
        self->RevealCards();
    });
}

void LumoPassLevelItem::ActivateActiveTier(bool isDelay) {
    if (lockedCardPanel) lockedCardPanel->SetActive(false);
    if (!isDelay) {
        for (auto& separator : {currentActiveSeparatorTop, currentActiveSeparatorBottom})
            if (separator) separator->fillAmount = 1;
        CurrentActiveTier();
        return;
    }
    // The frame is made visible first and fills only after kActivateDelay. That equals
    // kUnlockSeconds, so a row whose unlocking starts at the same moment has a full bar by then.
    CurrentActiveTier();
    for (auto& separator : {currentActiveSeparatorTop, currentActiveSeparatorBottom})
        if (separator) engine::ui::FillTo(separator, 1, kSeparatorSeconds).SetDelay(kActivateDelay);
}

void LumoPassLevelItem::SetTierProgress() {
    UpdateProgress();
}

void LumoPassLevelItem::UpdateProgress() {
    if (!tierProgressSlider) return;
    tierProgressSlider->SetRange(0, 1);
    // Sets the full bar without raising the slider's change event.
    tierProgressSlider->SetValueWithoutNotify(1);
}

// The frame drains to 0 but its objects stay active.
void LumoPassLevelItem::DisabledActiveTier() {
    for (auto& separator : {currentActiveSeparatorTop, currentActiveSeparatorBottom})
        if (separator) engine::ui::FillTo(separator, 0, kSeparatorSeconds);
}

void LumoPassLevelItem::CurrentActiveTier() {
    for (auto& separator : {currentActiveSeparatorTop, currentActiveSeparatorBottom})
        if (separator) separator->GetObject().SetActive(true);
}

void LumoPassLevelItem::ClaimAllReward() {
    for (auto& card : rewardCardList)
        if (card) card->ClaimReward();
}

void LumoPassLevelItem::OnClickTierProgress() {
    if (IsTierUnlocked) return;
    // The tooltip is placed at the badge, or at the row itself when there is no badge image.
    engine::Ref<engine::Object> badge = tierHolderImage ? tierHolderImage->GetObjectRef() : GetObjectRef();
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_OPEN_TOOLTIP,
                                    PayloadTable{{"lumopass_tool_tip_type", ToolTipType::progressTier},
                                                 {"lumo_reward_position", badge},
                                                 {"lumopass_is_reward_collected", false},
                                                 {"Lumopass_RewardCardIsTierUnlocked", false}});
}

}  // namespace Quillon
