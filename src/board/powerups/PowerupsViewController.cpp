/*
 * Sets the look of the three power-up buttons from the player's balances and the tutorial flags.
 * Start runs Init, which refreshes the pills, writes the prices and locks what has no tutorial
 * yet; later a purchase event refreshes the pills again. There is no separate record of a lock:
 * the active state of the lock image is what CheckForPowerups goes by. The tutorial flags are read
 * only while locking, so a flag that turns true later opens nothing until UnlockPowerup is called.
 */
#include "board/powerups/PowerupsViewController.h"

#include "board/level/LevelFlowRules.h"
#include "board/powerups/PowerupEntity.h"
#include "board/powerups/PowerupTutorialHandler.h"
#include "economy/resources/PlayerResourceManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/state/QuillonConfig.h"

namespace Quillon {

using EventSystem::QuillEventHandler;

namespace {

void SetGrey(const engine::Ref<engine::Object>& object, bool grey) {
    if (!object) return;
    for (auto& image : object->GetAllInChildren<engine::ui::Image>(true))
        image->greyscale = grey;
}

// Accepts an unset reference, so a button that lacks a pill or a lock still gets the rest of its
// look.
void SetActive(const engine::Ref<engine::Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void PowerupsViewController::Start() {
    Init();
}

void PowerupsViewController::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_ON_RESOURCE_ADDED_AFTER_PURCHASE_SUCCESS,
                                   {this, &PowerupsViewController::Callback_on_ResourceAddedAfterPurchase});
}

// Mirrors OnEnable with the same event, object and method, so that the listener is gone while the
// component is disabled.
void PowerupsViewController::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_RESOURCE_ADDED_AFTER_PURCHASE_SUCCESS,
                                      {this, &PowerupsViewController::Callback_on_ResourceAddedAfterPurchase});
}

void PowerupsViewController::Init() {
    RefreshPowerups();
    SetPowerupCost();
    // Locking comes last because it hides both pills. Run earlier, it would be undone by the
    // refresh for an entity without a lock image, which CheckForPowerups cannot recognise as
    // locked.
    LockAllPowerups();
}

void PowerupsViewController::CheckForPowerups(const std::string& powerUpItemId,
                                              const engine::Ref<PowerupEntity>& powerupEntity, int powerupCost) {
    if (!powerupEntity) return;
    auto& entity = *powerupEntity;
    // A locked button shows neither pill.
    if (entity.lockImage && entity.lockImage->ActiveSelf()) return;
    // An earlier call may have left the price showing, so both pills are first put in the state
    // for a count. The Price case then swaps them, while the Ad case keeps the count pill and only
    // changes its text.
    SetActive(entity.powerupsCountHolder, true);
    SetActive(entity.powerupCostHolder, false);
    int balance = PlayerResourceManager::GetBalance(powerUpItemId);
    int coins = PlayerResourceManager::GetBalance(PlayerResourceManager::COINS_ITEM_ID);
    // With a price of 100, a balance of 2 shows "2"; a balance of 0 shows the price with 150 coins
    // and "Ad" with 50.
    switch (LevelFlowRules::PowerupButtonFace(balance, coins, powerupCost)) {
        case LevelFlowRules::ButtonFace::Count:
            if (entity.powerupsCountText) entity.powerupsCountText->SetText(std::to_string(balance));
            break;
        case LevelFlowRules::ButtonFace::Price:
            SetActive(entity.powerupsCountHolder, false);
            // Only the pill is switched on here; its number was written by SetPowerupCost during
            // Init.
            SetActive(entity.powerupCostHolder, true);
            break;
        case LevelFlowRules::ButtonFace::Ad:
            if (entity.powerupsCountText) entity.powerupsCountText->SetText("Ad");
            break;
    }
}

void PowerupsViewController::SetPowerupCost() {
    if (shufflepowerup && shufflepowerup->powerupsCostText)
        shufflepowerup->powerupsCostText->SetText(std::to_string(QuillonConfig::SHUFFLE_POWERUP_COST));
    if (undoPowerup && undoPowerup->powerupsCostText)
        undoPowerup->powerupsCostText->SetText(std::to_string(QuillonConfig::UNDO_POWERUP_COST));
    if (return3Powerup && return3Powerup->powerupsCostText)
        return3Powerup->powerupsCostText->SetText(std::to_string(QuillonConfig::RETURN3_POWERUP_COST));
}

// Only adds locks: a type whose flag is true is left as it is. The flags start as false, so
// PowerupTutorialHandler must have loaded them before this runs, or all three power-ups get
// locked.
void PowerupsViewController::LockAllPowerups() {
    if (!PowerupTutorialHandler::isUndoPowerupTutorialShown) LockPowerup(PowerUpType::Undo);
    if (!PowerupTutorialHandler::isShufflePowerupTutorialShown) LockPowerup(PowerUpType::Mixer);
    if (!PowerupTutorialHandler::isReturn3PowerupTutorialShown) LockPowerup(PowerUpType::Super_Undo);
}

PowerupsViewController::Parts PowerupsViewController::PartsOf(PowerUpType type) const {
    switch (type) {
        case PowerUpType::Super_Undo: return {return3Powerup, return3PowerupHolder, return3PowerupIcon};
        case PowerUpType::Undo: return {undoPowerup, undoPowerupHolder, undoPowerupIcon};
        case PowerUpType::Mixer: return {shufflepowerup, shufflePowerupHolder, shufflePowerupIcon};
    }
    return {};
}

// Once the lock image is active, later refreshes skip this button, so a purchase does not bring
// its pills back.
void PowerupsViewController::LockPowerup(PowerUpType type) {
    Parts parts = PartsOf(type);
    // An unknown type has no entity and ends here. The holder and icon of a known type also stay
    // unchanged when its entity is not set.
    if (!parts.entity) return;
    auto& entity = *parts.entity;
    if (entity.powerupButton) entity.powerupButton->SetInteractable(false);
    SetActive(entity.powerupCostHolder, false);
    SetActive(entity.powerupsCountHolder, false);
    SetGrey(parts.holder, true);
    SetGrey(parts.icon, true);
    SetActive(entity.lockImage, true);
}

// Does not look at the tutorial flags; the caller decides when a power-up opens.
void PowerupsViewController::UnlockPowerup(PowerUpType type) {
    Parts parts = PartsOf(type);
    if (!parts.entity) return;
    auto& entity = *parts.entity;
    if (entity.powerupButton) entity.powerupButton->SetInteractable(true);
    SetActive(entity.powerupCostHolder, true);
    SetActive(entity.powerupsCountHolder, true);
    // The lock must be hidden before CheckForPowerups runs below, since that returns early while
    // it is active and would leave both pills on screen.
    SetActive(entity.lockImage, false);
    SetGrey(parts.holder, false);
    SetGrey(parts.icon, false);
    switch (type) {
        case PowerUpType::Super_Undo:
            CheckForPowerups(PlayerResourceManager::RETUR3_POWERUP_ITEM_ID, return3Powerup,
                             QuillonConfig::RETURN3_POWERUP_COST);
            break;
        case PowerUpType::Undo:
            CheckForPowerups(PlayerResourceManager::UNDO_POWERUP_ITEM_ID, undoPowerup,
                             QuillonConfig::UNDO_POWERUP_COST);
            break;
        case PowerUpType::Mixer:
            CheckForPowerups(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID, shufflepowerup,
                             QuillonConfig::SHUFFLE_POWERUP_COST);
            break;
    }
}

// Changes the pills and their texts but not whether a button can be tapped, so it leaves the work
// of the cooldown and the locks alone.
void PowerupsViewController::RefreshPowerups() {
    CheckForPowerups(PlayerResourceManager::RETUR3_POWERUP_ITEM_ID, return3Powerup,
                     QuillonConfig::RETURN3_POWERUP_COST);
    CheckForPowerups(PlayerResourceManager::UNDO_POWERUP_ITEM_ID, undoPowerup, QuillonConfig::UNDO_POWERUP_COST);
    CheckForPowerups(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID, shufflepowerup,
                     QuillonConfig::SHUFFLE_POWERUP_COST);
}

void PowerupsViewController::Callback_on_ResourceAddedAfterPurchase(const EventSystem::Payload&) {
    RefreshPowerups();
}

}  // namespace Quillon
