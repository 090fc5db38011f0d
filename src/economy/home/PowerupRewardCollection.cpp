/*
 * Walks through the power-up kinds as a chain of callbacks: MoveKind starts one flight, and its
 * landing pulses the button, settles the amount and calls MoveKind for the next index. Kinds with
 * nothing pending are passed over at once. The callbacks hold a checked reference to the
 * component, so the chain stops if it is destroyed.
 */
#include "economy/home/PowerupRewardCollection.h"

#include "economy/collections/SpriteManager.h"
#include "economy/home/HomeServices.h"
#include "economy/resources/PlayerResourceManager.h"
#include "economy/resources/RewardType.h"
#include "engine/tween/TransformTweens.h"
#include "framework/kit/Palette.h"

#include <array>

namespace Quillon {

namespace {
// Ties together the three names of a power-up: the reward type finds its sprite, the item id its
// balance, the icon name the fallback picture.
struct Kind {
    RewardType reward;
    // A reference, also captured by the landing callbacks, so it must name a string that outlives
    // the flights, not a temporary.
    const std::string& itemId;
    const char* icon;
};
// The array order is the flight order, and its size ends the chain in MoveKind.
const std::array<Kind, 3>& Kinds() {
    static const std::array<Kind, 3> kinds{{
        {RewardType::Return3Powerups, PlayerResourceManager::RETUR3_POWERUP_ITEM_ID, "super_undo"},
        {RewardType::UndoPowerups, PlayerResourceManager::UNDO_POWERUP_ITEM_ID, "undo"},
        {RewardType::ShufflePowerups, PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID, "mixer"},
    }};
    return kinds;
}

// The picture of the shared reward table; the kit's own icon where the table has none.
std::string Picture(const Kind& kind) {
    std::string sprite;
    if (auto sprites = SpriteManager::Instance) sprite = sprites->rewardResourcesData.GetSprite(kind.reward);
    return sprite.empty() ? kit::art::Icon(kind.icon) : sprite;
}
}  // namespace

void PowerupRewardCollection::MovePowerupsToLevel(std::function<void()> onComplete) {
    MoveKind(0, std::move(onComplete));
}

void PowerupRewardCollection::MoveKind(std::size_t index, std::function<void()> onComplete) {
    // Indices 0, 1 and 2 are kinds; index 3 means the last one is done.
    if (index >= Kinds().size()) {
        if (onComplete) onComplete();
        return;
    }
    const Kind& kind = Kinds()[index];
    auto next = [self = engine::Ref<PowerupRewardCollection>(this), index, onComplete] {
        if (self) self->MoveKind(index + 1, onComplete);
    };
    // Without an animator the amount is settled with no flight, so a missing widget does not hold
    // up the reward chain.
    if (PlayerResourceManager::GetCollectedBalance(kind.itemId) == 0 || !rewardCollectionAnimator) {
        // Nothing to fly, or nothing to fly it with: the pending amount still reaches the balance.
        if (PlayerResourceManager::GetCollectedBalance(kind.itemId) != 0)
            PlayerResourceManager::UpdateToPlayerData(kind.itemId);
        next();
        return;
    }
    if (powerup) powerup->picture = Picture(kind);
    HomeServices::PlaySfx(HomeServices::Sfx::HomeTrophyReward);
    const std::string& itemId = kind.itemId;
    rewardCollectionAnimator->ShowRewardCollectionAnimation(
        [self = engine::Ref<PowerupRewardCollection>(this), &itemId, next] {
            // With the component gone the amount is not settled here and the chain ends without
            // onComplete.
            if (!self) return;
            if (self->OnRewardCollectionParticleSystem) self->OnRewardCollectionParticleSystem->Play();
            HomeServices::PlayLandingHaptic();
            // Settles this kind before the next one starts.
            auto fold = [&itemId, next] {
                PlayerResourceManager::UpdateToPlayerData(itemId);
                next();
            };
            // A hidden or missing button is not pulsed; the amount is settled straight away.
            if (!self->levelButton || !self->levelButton->ActiveInHierarchy()) {
                fold();
                return;
            }
            // Two yoyo loops of 0.1 seconds go up to 1.05 and back, so fold runs after about 0.2
            // seconds.
            engine::tween::Scale(self->levelButton, 1.05f, 0.1f)
                .SetLoops(2, engine::LoopType::Yoyo)
                .SetEase(engine::Ease::OutQuad)
                .OnComplete(fold);
        });
}

}  // namespace Quillon
