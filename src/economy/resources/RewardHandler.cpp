/*
 * Routes a reward by its type to the resource manager or the lives manager. Both public calls go
 * through Grant, whose answer tells the "to main" call which item to fold afterwards. Lives, types
 * without an effect and grants that failed for want of a manager answer nullptr, so no fold
 * follows them.
 */
#include "economy/resources/RewardHandler.h"

#include "economy/resources/LivesManager.h"
#include "economy/resources/PlayerResourceManager.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

namespace {

// The power-up item a reward type grants, or nothing.
const std::string* PowerUpOf(RewardType type) {
    // The addresses are of static strings, so the pointer stays valid after the return.
    switch (type) {
        case RewardType::Return3Powerups: return &PlayerResourceManager::RETUR3_POWERUP_ITEM_ID;
        case RewardType::UndoPowerups: return &PlayerResourceManager::UNDO_POWERUP_ITEM_ID;
        case RewardType::ShufflePowerups: return &PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID;
        default: return nullptr;
    }
}

// The grant; answers the item to fold for a grant to main, or nullptr.
const std::string* Grant(RewardType type, int quantity) {
    switch (type) {
        case RewardType::Coin:
        case RewardType::BuildCurrency: {
            // Coins and lotus are added through the manager instance and are lost with a log line
            // when there is none. Power-ups go through the static Give and need no instance here.
            auto manager = PlayerResourceManager::Instance;
            if (!manager) {
                QuillonUtils::LogError("No resource manager: reward of " + std::string(RewardTypeName(type)) +
                                       " not granted");
                return nullptr;
            }
            if (type == RewardType::Coin) {
                manager->AddCoins(quantity);
                return &PlayerResourceManager::COINS_ITEM_ID;
            }
            manager->AddBuildCurrency(quantity);
            return &PlayerResourceManager::BUILD_CURRENCY_ITEM_ID;
        }
        case RewardType::Lifeinfinity:
        case RewardType::LifeUnlimitedForMin: {
            auto lives = Singleton<LivesManager>::Instance();
            if (!lives) {
                QuillonUtils::LogError("No lives manager: reward of " + std::string(RewardTypeName(type)) +
                                       " not granted");
                return nullptr;
            }
            // A full refill ignores the quantity; for the timed reward the quantity is passed on
            // as the duration.
            if (type == RewardType::Lifeinfinity) {
                lives->refillAllLives();
            } else {
                lives->getUnlimitedLivesFor_Min(quantity);
            }
            return nullptr;
        }
        default:
            if (auto* id = PowerUpOf(type)) {
                PlayerResourceManager::Give(*id, quantity);
                return id;
            }
            return nullptr;
    }
}

}  // namespace

void RewardHandler::Awake() {
    instance = engine::Ref<RewardHandler>(this);
}

void RewardHandler::OnDestroy() {
    instance.Reset();
}

void RewardHandler::AddRewardOfType(RewardType type, int quantity) {
    Grant(type, quantity);
}

void RewardHandler::AddRewardToMainOfType(RewardType type, int quantity) {
    // The fold takes in earlier pending grants too: with 100 settled and 20 pending, a reward of
    // 50 coins leaves 170 settled and 0 pending, if the item's maximum allows it.
    if (auto* folded = Grant(type, quantity)) PlayerResourceManager::UpdateToPlayerData(*folded);
}

}  // namespace Quillon
