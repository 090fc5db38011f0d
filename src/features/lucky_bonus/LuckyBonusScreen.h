#pragma once

// The lucky bonus: a ladder of five rewards over a board of three tile columns and a bar. Each tapped
// tile flies into the bar with a picture chosen as it is tapped; three of a picture vanish. An empty
// board and bar win the rung, which is claimed with the claim button; more than three unmatched tiles
// lose the attempt, and the next one runs on the same rung with better luck. The player's rung is saved;
// the lucky-bonus timer's restart starts the ladder again.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "features/lucky_bonus/LuckyBonusBoardController.h"
#include "features/lucky_bonus/LuckyBonusProbabilityController.h"
#include "features/lucky_bonus/LuckyBonusRewardData.h"
#include "features/lucky_bonus/LuckyBonusRewardItem.h"
#include "features/lucky_bonus/LuckyBonusSoundHandler.h"
#include "features/lucky_bonus/LuckyBonusToolTip.h"
#include "features/lucky_bonus/LuckyTileEntity.h"
#include "framework/events/Callback.h"
#include "framework/windows/ScreenBase.h"

namespace engine::ui {
class HorizontalLayoutGroup;
class Image;
class Label;
class ParticleSystem;
class SnapScrollView;
}  // namespace engine::ui

namespace Quillon {

namespace UI::Component {
class QuillonButton;
}
class TimerHandler;

class LuckyBonusScreen : public ScreenBase {
public:
    static inline engine::Ref<LuckyBonusScreen> Instance;

    engine::Ref<engine::ui::HorizontalLayoutGroup> horizontalLayoutGroup;
    engine::Ref<engine::ui::SnapScrollView> scrollSnap;
    std::vector<engine::Ref<LuckyBonusRewardItem>> rewardObjects;
    engine::Ref<LuckyBonusRewardData> luckyBonusRewardData;
    engine::Ref<LuckyBonusBoardController> luckyBonusBoardController;
    engine::Ref<LuckyBonusProbabilityController> luckyBonusProbabilityController;
    engine::Ref<LuckyBonusSoundHandler> luckyBonusSoundHandler;
    engine::Ref<LuckyBonusToolTip> luckyBonusToolTip;
    engine::Ref<engine::Object> toolTipPanel;
    engine::Ref<engine::Object> toolTipCloseButton;
    engine::Ref<engine::Object> tileSelectionPanel;
    // Builds a bar tile under its parent.
    std::function<engine::Ref<LuckyTileEntity>(engine::Ref<engine::Object> parent)> bottomTileTemplate;
    engine::Ref<engine::Object> bottomCollectionParent;
    engine::Ref<engine::Object> bottomCollectionPanel;
    engine::Ref<engine::Object> bottomCollectionPanelToPosition;
    engine::Ref<engine::Object> tryAgainPanel;
    engine::Ref<engine::Object> tryAgainHolder;
    engine::Ref<engine::Object> tryAgainHolderToPos;
    engine::Ref<engine::Object> topRewardPanel;
    engine::Ref<engine::Object> topRewardPanelFromPos;
    engine::Ref<engine::Object> topRewardPanelToPos;
    engine::Ref<engine::Object> topRewardCreative;
    engine::Ref<engine::Object> topRewardCreativeFromPos;
    engine::Ref<engine::Object> topRewardCreativeToPos;
    engine::Ref<engine::ui::Image> rewardImg;
    engine::Ref<UI::Component::QuillonButton> claimButton;
    engine::Ref<engine::ui::ParticleSystem> claimButtonParticle;
    engine::Ref<engine::ui::ParticleSystem> rewardBonusParticle;
    engine::Ref<engine::Object> completeMessagePanel;
    engine::Ref<engine::ui::Label> messageText;
    engine::Ref<TimerHandler> timerHandler;

    std::vector<engine::Ref<LuckyTileEntity>> bottomCollectionTiles;
    std::vector<std::string> bottomCollection;
    std::vector<std::string> tileImageIdMatchCollection;
    int currentActiveRewardIndex = 0;
    engine::Ref<LuckyBonusRewardItem> currectActiveRewardItem;
    bool isGameStartAnalyticEventTriggered = false;
    engine::Vec2 rewardInitPosition{};
    engine::Vec2 bottomCollectionInitPosition{};
    engine::Vec2 tryAgainHolderInitPosition{};

    // The bar's slots. A full bar, counting the tiles still flying to it, takes no tile.
    static constexpr std::size_t kBarSlots = 5;

    void NewTileSelected(engine::Vec2 globalPosition, engine::Ref<LuckyTileEntity> selectedTileEntity);
    void ShowToolTip(const std::vector<LuckyBonusRewardItem::ChestRewardData>& chestRewards);
    void OnClickToolTipClose();
    void OnClaimBtnClicked();
    void OnCloseClick() override;

    void StartNewReward();
    void ShowRewardOnWinBonus();
    void ShowLuckBonusCompleteMessage();
    void ShowTryAgainPanel(std::function<void()> onComplete);
    void Reset();
    void ResetBottomCollection();
    void GenerateRewardCards();
    void ShowStartAnimation();
    void SetRewardContentPadding();

    engine::Routine RunMatchingAlgorithm(std::string tileImageIdAdded);
    int GetMatchFoundIndex(const std::string& tileImageIdAdded);
    int GetIndexOfEntry(const std::string& tileImageId) const;
    void RearrangeBottomTiles(int selectedTileIndex);
    static engine::Vec2 GetDestinationPointInBottomCollectionsBar(int index);
    bool HasGameEndedInDefeat() const;
    bool HasGameEndedInSuccess() const;

    // Whether the current attempt has ended (won or lost) and waits for its reset; no tap counts then.
    bool IsAttemptOver() const { return attemptOver_; }
    // The left and right padding of the card strip for a screen of `width` by `height` pixels.
    static int RewardContentPadding(int width, int height);
    // The rung index as saved, clamped to the ladder (0 to the number of cards).
    int SavedRewardIndex() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTileAdded(const EventSystem::Payload& arg);
    void OnTimerRestarted(const EventSystem::Payload& arg);
    int CardCount() const;
    // Grants the rung once the reward has landed on its card, then moves on.
    void FinishClaim();

    bool attemptOver_ = false;
    bool pointerWasDown_ = false;
    bool claiming_ = false;
};

struct LuckyBoardContent;
// The board the template deals: its columns and pictures, as the content authors them.
void SetLuckyBoardContent(LuckyBoardContent content);
// The template, registered under WindowAddress(Window::LuckyBonusScreen).
engine::Ref<engine::Object> LuckyBonusScreenTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
