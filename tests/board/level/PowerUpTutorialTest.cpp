/*
 * Plays levels through the shared fixture to check how power-up tutorials start and end, how a
 * rewarded video grants a unit, and how a board start pauses the buttons. The tutorial tests clear
 * the stored flag before Play, so the level meets a player who has not seen that tutorial. Taps
 * and clicks then go through flow, Seconds lets flights and delays run out, and the outcome is
 * read from balances, buttons, handler state and recorded service calls.
 */
#include "board/level/LevelFixture.h"
#include "board/powerups/PowerupButtonsCooldown.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "services/ads/AdEventData.h"

namespace Quillon::testing {
namespace {

using EventSystem::QuillEventHandler;

class PowerUpTutorialTest : public LevelFixture {
protected:
    // The preference is written first, since SetTutorialStates takes no argument and has to find
    // the new value there.
    void Forget(PowerUpType type) {
        PlayerPrefWrapper::SetPlayerPrefsBool(PowerupTutorialHandler::PreferenceKey(type), false);
        PowerupTutorialHandler::SetTutorialStates();
    }
    // Searches the gameplay screen that is open now, so it works only after Play and with a name
    // that exists there.
    engine::Ref<engine::ui::Button> ButtonOf(const char* name) {
        return GamePlayScreen::Instance->GetObject().FindDeep(name)->Get<engine::ui::Button>();
    }
};

TEST_F(PowerUpTutorialTest, TheFirstTapOfLevelThreeStartsTheUndoTutorialAndItsUseEndsItUncounted) {
    Forget(PowerUpType::Undo);
    AddFlatLayout("3_0", 9);
    Play(3);
    // Starting from zero makes the balance of 1 below provable as the gift.
    SetBalance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID, 0);
    EXPECT_FALSE(ButtonOf("undo")->Interactable()) << "locked until its tutorial";
    TapTile(FreeTiles().front());
    Seconds(1);
    EXPECT_EQ(Balance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID), 1) << "the tutorial's gift";
    EXPECT_TRUE(PowerupTutorialHandler::Instance->IsShowing(PowerUpType::Undo));
    EXPECT_TRUE(ButtonOf("undo")->Interactable());
    EXPECT_EQ(Count("RecordTutorialEvent tutorial_undo start"), 1);
    // Only the lifted button takes a tap: a tile under the veil does not.
    auto under = FreeTiles().front();
    TapTile(under);
    EXPECT_EQ(flow->BottomCollectionTileCount(), 1);

    // This use spends the gift, 1 to 0, yet the use count stays 0. The tray is empty at once,
    // without waiting for the flight back.
    flow->OnClickUndo();
    EXPECT_FALSE(PowerupTutorialHandler::Instance->IsShowing(PowerUpType::Undo));
    EXPECT_TRUE(PowerupTutorialHandler::isUndoPowerupTutorialShown);
    EXPECT_EQ(Count("RecordTutorialEvent tutorial_undo end"), 1);
    EXPECT_EQ(LevelServices::PowerUpUses(PowerUpType::Undo), 0);
    EXPECT_EQ(Balance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID), 0);
    EXPECT_EQ(flow->BottomCollectionTileCount(), 0);
}

TEST_F(PowerUpTutorialTest, LevelFourStartsTheMixerTutorialWithOneMixer) {
    Forget(PowerUpType::Mixer);
    AddFlatLayout("4_0", 9);
    Play(4);
    // No tap comes before this check: unlike the undo tutorial, which waits for a tile in the
    // tray, this one shows as soon as the level is open.
    EXPECT_TRUE(PowerupTutorialHandler::Instance->IsShowing(PowerUpType::Mixer));
    EXPECT_TRUE(ButtonOf("mixer")->Interactable());
}

TEST_F(PowerUpTutorialTest, WithoutStockOrCoinsARewardedVideoGrantsOneForTheNextTap) {
    AddFlatLayout("12_0", 9);
    // 19 coins are one short of the undo price of 20, so with no stock the click falls through to
    // the video.
    Play(12, GameType::LevelMatch, 19);
    SetBalance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID, 0);
    TapTile(FreeTiles().front());
    Seconds(1);
    flow->OnClickUndo();
    EXPECT_EQ(Count("ShowRewardedAd 0"), 1);
    EXPECT_EQ(flow->powerupRequested, static_cast<int>(PowerUpType::Undo));
    EXPECT_EQ(flow->BottomCollectionTileCount(), 1) << "the granted unit is not used at once";
    // The reward event plays the part of a watched video. Until it arrives powerupRequested
    // remembers which power-up to grant, and afterwards it returns to -1.
    QuillEventHandler::TriggerEvent(EventID::EVENT_AD_STATE, AdEventData("", AdEvent::REWARDED_RECEIVE_REWARD));
    EXPECT_EQ(Balance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID), 1);
    EXPECT_EQ(flow->powerupRequested, -1);
    auto undo = GamePlayScreen::Instance->GetObject().FindDeep("undo")->Get<PowerupEntity>();
    EXPECT_EQ(undo->powerupsCountText->Text(), "1");
    EXPECT_EQ(Balance(PlayerResourceManager::COINS_ITEM_ID), 19);
}

TEST_F(PowerUpTutorialTest, TheCoinContinueEndsAPendingSuperUndoTutorialWithoutCountingAUse) {
    Forget(PowerUpType::Super_Undo);
    SetDensity(9);
    AddFlatLayout("6_0", 27);
    Play(6);
    for (auto& tile : DistinctFreeTiles(2))
        TapTile(tile);
    Seconds(1);
    ASSERT_EQ(flow->BottomCollectionTileCount(), 2);
    // The tutorial is still pending here, so this paid continue must mark it as shown, both in the
    // static flag and in the stored preference.
    flow->OnClickReturn3(true);
    EXPECT_TRUE(PowerupTutorialHandler::isReturn3PowerupTutorialShown);
    EXPECT_TRUE(
        PlayerPrefWrapper::GetPlayerPrefsBool(PowerupTutorialHandler::PreferenceKey(PowerUpType::Super_Undo), false));
    EXPECT_EQ(Count("RecordTutorialEvent tutorial_super_undo end"), 1);
    EXPECT_EQ(LevelServices::PowerUpUses(PowerUpType::Super_Undo), 0);
    EXPECT_EQ(Balance(PlayerResourceManager::COINS_ITEM_ID), 40) << "still paid as a continue";
    EXPECT_EQ(flow->BottomCollectionTileCount(), 0);
}

TEST_F(PowerUpTutorialTest, ABoardStartPausesEveryPowerUpButtonForASecond) {
    AddFlatLayout("12_0", 6);
    AddFlatLayout("12_1", 6);
    Play(12);
    for (auto name : {"undo", "mixer", "super-undo"})
        EXPECT_TRUE(ButtonOf(name)->Interactable()) << name;
    // Raised by hand, with no tile cleared. The buttons were seen enabled just before, so the
    // pause can only come from this event.
    QuillEventHandler::TriggerEvent(EventID::EVENT_ON_SUBLEVEL_COMPLETED);
    for (auto name : {"undo", "mixer", "super-undo"})
        EXPECT_FALSE(ButtonOf(name)->Interactable()) << name;
    Seconds(1.1);
    for (auto name : {"undo", "mixer", "super-undo"})
        EXPECT_TRUE(ButtonOf(name)->Interactable()) << name;
}

}  // namespace
}  // namespace Quillon::testing
