/*
 * Plays the pending journey chest's collection as a chain of callbacks: the theme flies first,
 * then up to two tiles, and Finish clears the saved mark and reports back. The saved level decides
 * whether there is anything to play. While a chain runs, running_ holds further requests in
 * waiting_, and Finish replays them.
 */
#include "economy/chests/CollectionRewardCollection.h"

#include "economy/chests/ChestServices.h"
#include "engine/time/Time.h"
#include "framework/save/StorageManager.h"

namespace Quillon {

// A table set by hand wins. Otherwise the manager's second chest entry (index 1) supplies it, so
// the list must hold at least two.
const CollectionReward* CollectionRewardCollection::Table() const {
    if (collection) return collection;
    auto manager = ChestManager::Instance;
    if (manager && manager->chests.size() > 1) return &manager->chests[1].collectionReward;
    return nullptr;
}

void CollectionRewardCollection::MoveRewardToTarget(Action onComplete) {
    // A step asked for while one runs waits for it, then finds what is still pending.
    if (running_) {
        waiting_.push_back(std::move(onComplete));
        return;
    }
    auto storage = StorageManager::Instance();
    int level = storage ? storage->CollectionChestRewardedLevel() : 0;
    // Zero means nothing is pending, and a missing storage is treated the same way.
    if (level == 0) {
        if (onComplete) onComplete();
        return;
    }
    // Both are set before the checks below, because Finish resets the flag and calls the stored
    // callback.
    running_ = true;
    onComplete_ = std::move(onComplete);
    const CollectionReward* table = Table();
    if (!table || !table->Contains(std::to_string(level)) || !GetObject().ActiveInHierarchy()) {
        // A level without a collection has nothing to fly; its mark goes so the chain moves on.
        Finish();
        return;
    }
    // Kept as a member because the callbacks run after this method has returned and still need the
    // tiles.
    current_ = table->At(std::to_string(level));
    ShowThemeReward(current_, [this] {
        if (current_.tileRewards.empty()) {
            Finish();
            return;
        }
        // The last flight left the picture at the target, so it is put back and shrunk before the
        // next one.
        ResetPos();
        ShowTileReward(0, current_, [this] {
            if (current_.tileRewards.size() < 2) {
                Finish();
                return;
            }
            ResetPos();
            ShowTileReward(1, current_, [this] { Finish(); });
        });
    });
}

// One flight: sound, movement, haptic tap, then a pause of half a second before the next step. A
// theme with two tiles therefore spends 1.5 seconds in pauses alone.
void CollectionRewardCollection::Fly(Action landed) {
    ChestServices::PlaySfx(ChestServices::kTrophyRewardClip, 1);
    auto after = [this, landed = std::move(landed)] {
        ChestServices::PlayHaptic(audioPresetType);
        engine::Delay(this, kWaitAfterLanding, landed);
    };
    if (rewardCollectionAnimator)
        rewardCollectionAnimator(after);
    else
        after();
}

void CollectionRewardCollection::ShowThemeReward(const JourneyRewardCollection& reward, Action onComplete) {
    if (animatingBgImage) animatingBgImage->GetObject().SetActive(false);
    if (animatingRewardImage) {
        animatingRewardImage->picture = reward.themeReward.rewardSprite;
        animatingRewardImage->Rect().SetSizeDelta({kThemeSize, kThemeSize});
    }
    Fly(std::move(onComplete));
}

void CollectionRewardCollection::ShowTileReward(int index, const JourneyRewardCollection& reward, Action onComplete) {
    // An index outside the list completes at once, so the chain cannot stall on it.
    if (index < 0 || index >= static_cast<int>(reward.tileRewards.size())) {
        if (onComplete) onComplete();
        return;
    }
    if (animatingBgImage) animatingBgImage->GetObject().SetActive(true);
    if (animatingRewardImage) {
        animatingRewardImage->picture = reward.tileRewards[static_cast<std::size_t>(index)].rewardSprite;
        animatingRewardImage->Rect().SetSizeDelta({kTileSize, kTileSize});
    }
    Fly(std::move(onComplete));
}

void CollectionRewardCollection::ResetPos() {
    if (!animatingRewardObject) return;
    animatingRewardObject->Rect().SetWorldPosition({0, 0});
    animatingRewardObject->Rect().SetLocalScale(0);
}

// The order matters. The mark is cleared first, so waiting requests find nothing pending and
// complete at once. The flag is dropped and both callbacks and queue are moved out before anything
// is called, because done() may start a new step; requests replayed after that simply queue again.
void CollectionRewardCollection::Finish() {
    if (auto storage = StorageManager::Instance()) storage->ClearCollectionChestReward();
    running_ = false;
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    if (done) done();
    for (auto& next : waiting)
        MoveRewardToTarget(std::move(next));
}

}  // namespace Quillon
