#pragma once

// The chest opening inside the chest reward screen: the closed chest of the right kind flies in or
// rises from the centre, shakes and squashes, opens with a sound, a glow and bursts of particles, and
// the reward cells rise out of it one after the other to their slots, where they bob until the screen
// goes. It then reports completion, once, so the screen shows Claim. It grants nothing.
//
// The timing and layout rules are plain functions (CellSize, AmountText, LayoutFor,
// ArcPoint) so that they can be checked without a scene.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "economy/resources/RewardType.h"
#include "economy/tables/ChestTables.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"

namespace Quillon {

// The view of one reward cell.
class RewardItem : public engine::Component {
public:
    engine::Ref<engine::Object> rootRectTransfrom;
    engine::Ref<engine::ui::Image> rewardImage;
    engine::Ref<engine::Object> tileRewardBg;
    engine::Ref<engine::ui::Label> rewardAmountText;
};

class ChestAnimator : public engine::Component {
public:
    using Action = std::function<void()>;

    // One reward of a chest, as every feature describes it.
    struct Reward {
        RewardType rewardType = RewardType::Coin;
        std::string rewardId;      // theme or tile id of a collection reward
        std::string rewardSprite;  // picture address
        std::int32_t rewardValue = 0;
    };

    engine::Ref<engine::Object> chest;
    engine::Ref<engine::Object> chestRectTransfrom;
    engine::Ref<engine::ui::Image> chestImage;
    engine::Ref<engine::ui::CanvasGroup> chestCanvasGroup;
    // Builds one reward cell (carrying a RewardItem) under the given parent.
    std::function<engine::Ref<engine::Object>(engine::Ref<engine::Object> parent)> rewardPrefab;
    engine::Ref<engine::Object> rewardParent;
    engine::AnimationCurve rewardAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 0);
    engine::AnimationCurve chestFromPosAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 0);
    engine::Ref<engine::ui::CanvasGroup> chestShadow;
    float moveDuration = 0.2f;
    float animationHeight = 100;
    engine::Ref<engine::Object> oneObjectPosition;
    std::vector<engine::Ref<engine::Object>> twoObjectPosition;
    std::vector<engine::Ref<engine::Object>> threeObjectPosition;
    std::vector<engine::Ref<engine::Object>> fiveObjectPosition;
    std::string commonChestOpenSprite, commonChestClosedSprite;
    std::string levelChestOpenSprite, levelChestClosedSprite;
    std::string journeyChestOpenSprite, journeyChestClosedSprite;
    std::string customChestOpenSprite, customhestClosedSprite;
    std::string timedEventChestOpenSprite, timedEventClosedSprite;
    engine::Ref<engine::ui::ParticleSystem> chestOpenBurstParticle, chestOpenParticle, chestBgGlowParticle,
        confettiLeftParticle, confettiRightParticle;
    engine::Ref<engine::Object> originRectTransfrom;
    engine::Ref<engine::Object> center;
    engine::Ref<engine::Object> openChestGlow;

    std::vector<engine::Ref<RewardItem>> instantiatedRewards;
    std::vector<Reward> rewards;
    Action onChestAnimationComplete;
    ChestType chestType = ChestType::None;

    // Centre opening.
    void ShowReward(std::vector<Reward> rewards, Action onChestAnimationComplete, ChestType chestType);
    // Fly-in opening from a rectangle of the window below to `center`.
    void ShowRewardFromPosition(engine::Ref<engine::Object> fromPositionRect, std::vector<Reward> rewards,
                                Action onChestAnimationComplete, ChestType chestType);
    // The fly-in from `originRectTransfrom` with what is stored.
    void ButtonClick();

    std::string GetOpenChestSprite() const;
    std::string GetClosedChestSprite() const;

    // --- Rules ---
    static float CellSize(RewardType type);
    static std::string AmountText(const Reward& reward);
    struct Move {
        int cell = 0;
        float at = 0;  // seconds after the opening
    };
    struct Layout {
        std::vector<Move> moves;
        float completeAt = 0;
    };
    // When each cell leaves the chest and when completion is reported, for any number of cells.
    static Layout LayoutFor(int count);
    // Slot centres for a count that has no slot list of its own: rows of three, centred.
    static std::vector<engine::Vec2> GridSlots(int count);
    // The arc's point after `elapsed` seconds of a flight of `duration` (the curve read at the unclamped t
    // and clamped, t clamped).
    static engine::Vec2 ArcPoint(engine::Vec2 start, engine::Vec2 end, float elapsed, float duration,
                                 const engine::AnimationCurve& curve, int direction, float height);

    static constexpr float kRewardStagger = 0.5f;
    static constexpr float kBobHeight = 60;

protected:
    void OnDestroy() override;

private:
    void CreateCells();
    void Animate();
    void AnimateFromPosition(engine::Ref<engine::Object> originRect, engine::Vec2 start);
    void Squash(float y, Action then);
    void Wobble();
    void SettleAndOpen(float lastSquash);
    void OpenChest();
    void LayRewardsOut();
    void MoveReward(int cell, engine::Vec2 slot);
    engine::Vec2 SlotOf(int cell) const;
    engine::Routine MoveToTarget(engine::Ref<engine::Object> object, engine::Vec2 start, engine::Vec2 end,
                                 int direction, const engine::AnimationCurve* curve, Action onComplete);
    void ReportComplete();

    bool reported_ = false;
};

}  // namespace Quillon
