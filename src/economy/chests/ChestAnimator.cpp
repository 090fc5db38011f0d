/*
 * Plays a chest's reward show: the chest appears in place or flies in, is squashed a few times,
 * opens, and sends out one cell per reward. Both entry points store the rewards, callback and
 * chest type, create the cells at scale zero, and then start a chain in which each step is
 * launched by the completion of the one before, through SettleAndOpen to OpenChest. From there
 * LayRewardsOut staggers the cells by timers and ReportComplete tells the caller. The chain hangs
 * on the chest object, so if that is missing the later steps and the callback do not come.
 */
#include "economy/chests/ChestAnimator.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "economy/chests/ChestServices.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/utils/QuillonUtils.h"

namespace Quillon {

namespace {

// Seconds for one leg of a squash; out and back make 0.25 s, the beat on which the steps of the
// opening are timed.
constexpr float kSquashHalf = 0.125f;
// Seconds for one of the four legs of a wobble: left, back, right, back, 0.25 s together.
constexpr float kWobbleQuarter = 0.0625f;
constexpr float kWobbleAngle = 10;
constexpr float kCellGrowSeconds = 0.4f;
constexpr float kBobSeconds = 1;
constexpr float kGridColumnGap = 280;
constexpr float kGridRowGap = 280;
constexpr float kGridFirstRow = 420;
constexpr int kGridColumns = 3;

}  // namespace

float ChestAnimator::CellSize(RewardType type) {
    switch (type) {
        case RewardType::Theme: return 300;
        case RewardType::Tile: return 150;
        default: return 200;
    }
}

// An unlimited life of 30 minutes reads "30:00". Other rewards show their plain number, or nothing
// at all when the value is zero or less.
std::string ChestAnimator::AmountText(const Reward& reward) {
    if (reward.rewardType == RewardType::LifeUnlimitedForMin) return fmt::format("{}:00", reward.rewardValue);
    return reward.rewardValue > 0 ? std::to_string(reward.rewardValue) : std::string();
}

ChestAnimator::Layout ChestAnimator::LayoutFor(int count) {
    // The authored layouts (1, 2, 3 and 5) release a cell every half second and report with the last
    // release; any other count follows the same rhythm, so every chest reaches Claim.
    Layout layout;
    // Three cells leave at 0, 1 and 2 times kRewardStagger, and completeAt equals the last of
    // these, so completion is reported while the last cell is still on its way.
    for (int i = 0; i < count; ++i)
        layout.moves.push_back({i, kRewardStagger * static_cast<float>(i)});
    layout.completeAt = count > 0 ? kRewardStagger * static_cast<float>(count - 1) : 0;
    return layout;
}

// Centres each row on x = 0 and spreads the cells evenly instead of filling rows to three. For 4
// cells, rows = 6 / 3 = 2 and perRow = 5 / 2 = 2, so they stand 2 and 2 at x = -140 and 140, with
// y = 420 and 700. For 7 the rows hold 3, 3 and 1.
std::vector<engine::Vec2> ChestAnimator::GridSlots(int count) {
    std::vector<engine::Vec2> slots;
    if (count <= 0) return slots;
    int rows = (count + kGridColumns - 1) / kGridColumns;
    int perRow = (count + rows - 1) / rows;
    for (int row = 0, placed = 0; row < rows; ++row) {
        int inRow = std::min(perRow, count - placed);
        for (int column = 0; column < inRow; ++column) {
            float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * kGridColumnGap;
            slots.push_back({x, kGridFirstRow + kGridRowGap * static_cast<float>(row)});
        }
        placed += inRow;
    }
    return slots;
}

// A straight line from start to end with the curve's height added to y; direction 1 bends it
// towards larger y, -1 towards smaller. Halfway from (0, 0) to (100, 0), with a curve value of 1,
// height 200 and direction -1, the point is (50, -200). A duration of zero counts as arrived.
engine::Vec2 ChestAnimator::ArcPoint(engine::Vec2 start, engine::Vec2 end, float elapsed, float duration,
                                     const engine::AnimationCurve& curve, int direction, float height) {
    float t = duration > 0 ? elapsed / duration : 1;
    float h = std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
    // Clamped so that a last frame that overshoots the duration does not carry the object past
    // end.
    t = std::clamp(t, 0.0f, 1.0f);
    engine::Vec2 point = start + (end - start) * t;
    point.y += h * height * static_cast<float>(direction);
    return point;
}

std::string ChestAnimator::GetOpenChestSprite() const {
    switch (chestType) {
        case ChestType::LevelChest: return levelChestOpenSprite;
        case ChestType::JourneyChest: return journeyChestOpenSprite;
        case ChestType::CustomChest: return customChestOpenSprite;
        case ChestType::TimedEventChest: return timedEventChestOpenSprite;
        default: return commonChestOpenSprite;
    }
}

std::string ChestAnimator::GetClosedChestSprite() const {
    switch (chestType) {
        case ChestType::LevelChest: return levelChestClosedSprite;
        case ChestType::JourneyChest: return journeyChestClosedSprite;
        case ChestType::CustomChest: return customhestClosedSprite;
        case ChestType::TimedEventChest: return timedEventClosedSprite;
        default: return commonChestClosedSprite;
    }
}

// The fields are set first because CreateCells reads rewards and Animate picks the closed sprite
// by chestType.
void ChestAnimator::ShowReward(std::vector<Reward> list, Action onComplete, ChestType type) {
    rewards = std::move(list);
    onChestAnimationComplete = std::move(onComplete);
    chestType = type;
    CreateCells();
    Animate();
}

void ChestAnimator::ShowRewardFromPosition(engine::Ref<engine::Object> fromPositionRect, std::vector<Reward> list,
                                           Action onComplete, ChestType type) {
    rewards = std::move(list);
    onChestAnimationComplete = std::move(onComplete);
    chestType = type;
    CreateCells();
    // Stays at the parent's origin if there is no object to start from.
    engine::Vec2 startPoint{};
    if (fromPositionRect && chest && chest->Parent()) {
        // Where the origin's centre lies in the chest's own frame, whatever the window below is scaled to.
        startPoint = chest->Parent()->Rect().WorldToLocal(fromPositionRect->Rect().WorldRect().Center());
    }
    QuillonUtils::Log(fmt::format("tempPosition ({:.1f}, {:.1f}, 0.0)", startPoint.x, startPoint.y));
    AnimateFromPosition(fromPositionRect, startPoint);
}

// Starts the flight again with the cells and chest type already stored; it creates no cells.
void ChestAnimator::ButtonClick() {
    engine::Vec2 startPoint{};
    if (originRectTransfrom && chest && chest->Parent())
        startPoint = chest->Parent()->Rect().WorldToLocal(originRectTransfrom->Rect().WorldRect().Center());
    AnimateFromPosition(originRectTransfrom, startPoint);
}

// A cell that the prefab fails to deliver is skipped, so instantiatedRewards can be shorter than
// rewards. The layout therefore counts cells, not rewards. Without a prefab or parent there are no
// cells, and the chest still opens and reports.
void ChestAnimator::CreateCells() {
    if (!rewardPrefab || !rewardParent) return;
    for (const Reward& reward : rewards) {
        auto cell = rewardPrefab(rewardParent);
        if (!cell) continue;
        // Keeps the cell out of sight until MoveReward grows it to full size.
        cell->Rect().SetLocalScale(0);
        auto item = cell->Get<RewardItem>();
        if (!item) item = cell->Add<RewardItem>();
        float size = CellSize(reward.rewardType);
        if (item->rootRectTransfrom) item->rootRectTransfrom->Rect().SetSizeDelta({size, size});
        if (item->rewardImage) item->rewardImage->picture = reward.rewardSprite;
        if (item->rewardAmountText) item->rewardAmountText->SetText(AmountText(reward));
        if (item->tileRewardBg) item->tileRewardBg->SetActive(reward.rewardType == RewardType::Tile);
        cell->SetActive(true);
        instantiatedRewards.push_back(item);
    }
}

// Stretches the chest to height y and back again, then runs the next step. Without a chest it
// returns before then is attached, which ends the chain.
void ChestAnimator::Squash(float y, Action then) {
    if (!chest) return;
    auto tween = engine::tween::ScaleY(chest, y, kSquashHalf).SetLoops(2, engine::LoopType::Yoyo);
    if (then) tween.OnComplete(std::move(then));
}

// Waits 0.25 s, then swings to one side and back and to the other side and back. The second swing
// holds the chest itself rather than this component, and checks that it still exists.
void ChestAnimator::Wobble() {
    if (!chest) return;
    auto target = chest;
    engine::tween::Rotate(chest, -kWobbleAngle, kWobbleQuarter)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetDelay(0.25f)
        .OnComplete([target] {
            if (target) engine::tween::Rotate(target, kWobbleAngle, kWobbleQuarter).SetLoops(2, engine::LoopType::Yoyo);
        });
}

// Three squashes in a row, 0.75 s in all, and then the chest opens. The drop to y = 0 and the
// darkening shadow take 0.25 s, the length of the middle squash they run beside. The callers
// differ only in the height of the last squash.
void ChestAnimator::SettleAndOpen(float lastSquash) {
    Squash(2.1f, [this, lastSquash] {
        if (chestShadow) {
            engine::ui::Fade(chestShadow, 1, 0.25f);
            engine::tween::Scale(chestShadow->GetObjectRef(), 1, 0.25f);
        }
        if (chest) engine::tween::LocalMoveY(chest, 0, 0.25f);
        Squash(2.4f, [this, lastSquash] { Squash(lastSquash, [this] { OpenChest(); }); });
    });
}

// Puts the chest invisible in the middle, then fades it in while it rises to 150. The first squash
// takes 0.25 s and SettleAndOpen another 0.75 s, so the chest opens about one second after the
// start. The wobble's own delay makes it begin as the rise ends.
void ChestAnimator::Animate() {
    if (!chest) return;
    if (chestCanvasGroup) chestCanvasGroup->alpha = 0;
    chest->Rect().SetLocalPosition({0, 0});
    chest->Rect().SetLocalScale(2.2f);
    if (chestImage) chestImage->picture = GetClosedChestSprite();
    for (auto& cell : instantiatedRewards)
        if (cell) cell->Rect().SetLocalScale(0);

    if (chestCanvasGroup) engine::ui::Fade(chestCanvasGroup, 1, 0.25f);
    engine::tween::Scale(chest, 2.3f, 0.25f);
    engine::tween::LocalMoveY(chest, 150, 0.25f);
    Wobble();
    if (chestShadow) engine::ui::Fade(chestShadow, 0.4f, 0.2f);
    Squash(2.4f, [this] { SettleAndOpen(1.9f); });
}

// The start point already holds the origin's place in the frame of the chest's parent, so the
// object itself is not needed here.
void ChestAnimator::AnimateFromPosition(engine::Ref<engine::Object> /*originRect*/, engine::Vec2 start) {
    if (!chest) return;
    if (chestImage) chestImage->picture = GetClosedChestSprite();
    for (auto& cell : instantiatedRewards)
        if (cell) cell->Rect().SetLocalScale(0);
    chest->Rect().SetLocalPosition(start);
    chest->Rect().SetLocalScale(1);
    if (chestCanvasGroup) chestCanvasGroup->alpha = 1;

    engine::Delay(this, 0.2f, [this, start] {
        // Tested again, because the chest may have gone during the delay.
        if (!chest) return;
        engine::tween::Scale(chest, 2.3f, 0.5f).SetDelay(0.25f);
        engine::Vec2 end = center ? center->Rect().LocalPosition() : engine::Vec2{};
        // Direction -1 makes the chest swing below the straight line. The wobble and the squashes
        // wait for the landing, since they are started from the flight's completion.
        StartRoutine(MoveToTarget(chest, start, end, -1, &chestFromPosAnimationCurve, [this] {
            Wobble();
            if (chestShadow) engine::ui::Fade(chestShadow, 0.4f, 0.2f);
            Squash(2.4f, [this] { SettleAndOpen(2.0f); });
        }));
    });
}

void ChestAnimator::OpenChest() {
    ChestServices::PlaySfx(ChestServices::kGiftOpenBoxClip, 1);
    if (chestImage) chestImage->picture = GetOpenChestSprite();
    if (openChestGlow) openChestGlow->SetActive(true);
    for (auto& particles :
         {chestOpenBurstParticle, chestOpenParticle, chestBgGlowParticle, confettiLeftParticle, confettiRightParticle})
        if (particles) particles->Play();
    // With no cell or just one, this calls the caller's callback before it returns, so the squash
    // below comes after it.
    LayRewardsOut();
    Squash(2.4f, {});
}

// Uses the places set up in the scene for 1, 2, 3 or 5 cells, converted to rewardParent's frame,
// in which the cells are positioned. Any other count, or a missing place, falls back to the grid.
// The cell must be from 0 to count - 1, as the moves of LayoutFor are, because the grid is indexed
// without a check.
engine::Vec2 ChestAnimator::SlotOf(int cell) const {
    int count = static_cast<int>(instantiatedRewards.size());
    auto local = [this](const engine::Ref<engine::Object>& slot) -> std::optional<engine::Vec2> {
        if (!slot || !rewardParent) return std::nullopt;
        return rewardParent->Rect().WorldToLocal(slot->Rect().WorldPosition());
    };
    std::optional<engine::Vec2> authored;
    if (count == 1) authored = local(oneObjectPosition);
    if (count == 2 && cell < static_cast<int>(twoObjectPosition.size())) authored = local(twoObjectPosition[cell]);
    if (count == 3 && cell < static_cast<int>(threeObjectPosition.size())) authored = local(threeObjectPosition[cell]);
    if (count == 5 && cell < static_cast<int>(fiveObjectPosition.size())) authored = local(fiveObjectPosition[cell]);
    if (authored) return *authored;
    return GridSlots(count)[static_cast<std::size_t>(cell)];
}

void ChestAnimator::LayRewardsOut() {
    Layout layout = LayoutFor(static_cast<int>(instantiatedRewards.size()));
    for (const Move& move : layout.moves) {
        // Worked out for all cells when the chest opens; a delayed cell carries its slot along in
        // the capture.
        engine::Vec2 slot = SlotOf(move.cell);
        if (move.at <= 0)
            MoveReward(move.cell, slot);
        else
            engine::Delay(this, move.at, [this, cell = move.cell, slot] { MoveReward(cell, slot); });
    }
    if (layout.completeAt <= 0)
        ReportComplete();
    else
        engine::Delay(this, layout.completeAt, [this] { ReportComplete(); });
}

// Grows the cell while it flies from the chest's picture to its slot. After landing it bobs
// between slot.y and slot.y + kBobHeight without end, until OnDestroy kills the tween.
void ChestAnimator::MoveReward(int cell, engine::Vec2 slot) {
    auto item = instantiatedRewards[static_cast<std::size_t>(cell)];
    if (!item) return;
    auto object = item->GetObjectRef();
    engine::Vec2 start{};
    if (chestImage && rewardParent) start = rewardParent->Rect().WorldToLocal(chestImage->Rect().WorldPosition());
    engine::tween::Scale(object, 1, kCellGrowSeconds);
    StartRoutine(MoveToTarget(object, start, slot, 1, &rewardAnimationCurve, [object, slot] {
        if (object)
            engine::tween::LocalMoveY(object, slot.y + kBobHeight, kBobSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    }));
}

// The curve is a bare pointer used across frames, so it must outlive the flight; both callers pass
// a field of this component. If the object disappears on the way, the routine ends without calling
// onComplete.
engine::Routine ChestAnimator::MoveToTarget(engine::Ref<engine::Object> object, engine::Vec2 start, engine::Vec2 end,
                                            int direction, const engine::AnimationCurve* curve, Action onComplete) {
    float elapsed = 0;
    // The time is tested before the frame is added, so the last pass reaches or exceeds the
    // duration. With a duration of 0.5 and frames of 0.2 the object is placed at 0.2, 0.4 and 0.6,
    // and ArcPoint treats the last as the end. onComplete follows one frame later.
    while (elapsed <= moveDuration) {
        elapsed += engine::Time::DeltaTime();
        if (!object) co_return;
        object->Rect().SetLocalPosition(
            ArcPoint(start, end, elapsed, moveDuration, *curve, direction, animationHeight));
        co_await engine::NextFrame{};
    }
    if (onComplete) onComplete();
}

void ChestAnimator::ReportComplete() {
    if (reported_) return;
    // Raised before the call, so a callback that leads back here does not run twice.
    reported_ = true;
    if (onChestAnimationComplete) onChestAnimationComplete();
}

// The bobbing tweens loop forever and would not end by themselves.
void ChestAnimator::OnDestroy() {
    for (auto& cell : instantiatedRewards)
        if (cell) engine::Tween::Kill(cell->GetObjectRef());
}

}  // namespace Quillon
