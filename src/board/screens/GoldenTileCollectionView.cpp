/*
 * Moves the golden tiles won in levels into the home meter and hands over to the reward screen
 * when a stage fills. NewGoldenTileCollected starts a chain of callbacks: the flight animation, a
 * bounce of the tile, the meter tween, then either a save of the new count or the opening of the
 * reward screen. In the second case the chain waits for the event that screen sends as it closes,
 * and the caller's callback stays in onActionComplete until then. Stage and count are fields that
 * mirror the player prefs and StorageManager, so a write to the store has to reach the fields too.
 */
#include "board/screens/GoldenTileCollectionView.h"

#include <any>
#include <cmath>

#include "board/screens/GoldenTileRewardScreen.h"
#include "board/screens/ScreenRules.h"
#include "board/screens/ScreenServices.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/kit/Kit.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/StorageManager.h"
#include "framework/timers/TimerData.h"
#include "framework/timers/TimerHandler.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

using Key = PlayerPrefWrapper::PlayerPrefKeys;
using EventSystem::QuillEventHandler;

namespace {
// A stage that the table does not hold counts as needing 0 tiles, so callers get a number without
// testing for null.
int Required(const GoldenTileRewardData& data, int stage) {
    const auto* found = ScreenRules::FindStage(data, stage);
    return found ? found->goldenTileRequired : 0;
}
std::string Progress(int value, int of) {
    return std::to_string(value) + " / " + std::to_string(of);
}
}  // namespace

// The stage table must be assigned before this runs, because the saved stage is checked against it
// and looked up in it. UpdateView comes last since it draws the two fields loaded before it.
void GoldenTileCollectionView::Start() {
    loadCurrentGoldentTileCount();
    LoadCurrentStage();
    UpdateView();
}

void GoldenTileCollectionView::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_ON_TIMER_RESTARTED,
                                   {this, &GoldenTileCollectionView::OnTimerRestarted}, 5);
    QuillEventHandler::AddListener(EventID::EVENT_ON_GOLDENTILE_ANIM_COMPELETE,
                                   {this, &GoldenTileCollectionView::OnGoldenTileAnimComplete}, 5);
}

void GoldenTileCollectionView::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_TIMER_RESTARTED,
                                      {this, &GoldenTileCollectionView::OnTimerRestarted});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_GOLDENTILE_ANIM_COMPELETE,
                                      {this, &GoldenTileCollectionView::OnGoldenTileAnimComplete});
}

void GoldenTileCollectionView::loadCurrentGoldentTileCount() {
    auto storage = StorageManager::Instance();
    currentGoldenTileCount = storage ? storage->CurrentGoldenTileCount() : 0;
}

void GoldenTileCollectionView::LoadCurrentStage() {
    // The default of 1 and the check against the table match SavedStage in the reward screen, so
    // both classes read one key in the same way.
    currentStage = ScreenRules::KnownGoldenStage(
        goldenTileRewardData, PlayerPrefWrapper::GetSecurePlayerPrefsInt(Key::goldentile_collection_stage, 1));
}

void GoldenTileCollectionView::SaveCurrentStage() {
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Key::goldentile_collection_stage, currentStage);
}

void GoldenTileCollectionView::UpdateView() {
    const auto* stage = ScreenRules::FindStage(goldenTileRewardData, currentStage);
    int required = stage ? stage->goldenTileRequired : 0;
    if (progressSlider) {
        // The upper bound is at least 1, so an unknown stage, with required at 0, does not give
        // the slider an empty range. The label below still shows the plain number.
        progressSlider->SetRange(0, static_cast<float>(std::max(required, 1)));
        progressSlider->SetValueWithoutNotify(static_cast<float>(currentGoldenTileCount));
    }
    if (progressValueText) progressValueText->SetText(Progress(currentGoldenTileCount, required));
    // With no stage found, the reward picture and amount keep what they showed before.
    if (!stage) return;
    if (nextRewardImage) nextRewardImage->picture = ScreenRules::RewardPicture(stage->rewardType);
    if (rewardCountText) rewardCountText->SetText(ScreenRules::RewardAmountText(stage->rewardType, stage->rewardCount));
}

// The callback runs at once when no tiles wait or there is no storage. Otherwise it runs after the
// meter has settled or, for a filled stage, after the reward screen's closing event.
void GoldenTileCollectionView::NewGoldenTileCollected(std::function<void()> onComplete) {
    auto storage = StorageManager::Instance();
    if (!storage || storage->CollectedGoldenTileCount() == 0) {
        if (onComplete) onComplete();
        return;
    }
    onActionComplete = std::move(onComplete);
    ScreenServices::PlaySFX("AUDIO_CLIP_IN_HOME_SCREEN_TROPHYREWARD", 1.0f);
    // The lambda keeps a reference and tests it when the tiles land, because the view may have
    // gone while the animation ran; in that case nothing more happens.
    engine::Ref<GoldenTileCollectionView> self(this);
    ScreenServices::ShowRewardCollectionAnimation([self] {
        if (self) self->OnTilesArrived();
    });
}

void GoldenTileCollectionView::OnTilesArrived() {
    if (OnGoldenTileRewardCollectionParticle) OnGoldenTileRewardCollectionParticle->Play();
    ScreenServices::PlayHaptic(audioPresetType);
    // The waiting tiles are read here but stay in storage. They are cleared when the meter tween
    // ends or, for a filled stage, when the reward is claimed.
    auto finish = [this] {
        auto storage = StorageManager::Instance();
        collectedGoldenTile = storage ? storage->CollectedGoldenTileCount() : 0;
        UpdateCurrentCollectionProgress();
    };
    if (!goldenTileTarget) {
        finish();
        return;
    }
    // Two yoyo loops take the tile up to 1.05 and back to its own scale, and the meter starts to
    // move after the second.
    engine::tween::Scale(goldenTileTarget, 1.05f, 0.1f)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(finish);
}

// Compares the tiles in the meter plus the new ones with what the stage needs. With 4 in the
// meter, 3 new and 10 required, the bar runs to 7 and the count is saved; with 8 new the total is
// 12, the bar stops at 10 and the reward screen opens.
void GoldenTileCollectionView::UpdateCurrentCollectionProgress() {
    int required = Required(goldenTileRewardData, currentStage);
    int total = currentGoldenTileCount + collectedGoldenTile;
    bool fills = total >= required;
    float target = static_cast<float>(fills ? required : total);
    auto finish = [this, fills, total] {
        auto storage = StorageManager::Instance();
        if (!fills) {
            if (storage) {
                // Storage returns the new count, which keeps the field in step with it. The
                // waiting tiles are cleared right after, or the next call would add them again.
                currentGoldenTileCount = storage->AddCurrentGoldenTileCount(collectedGoldenTile);
                storage->ResetCollectedGoldenTile();
            }
            // The callback is moved into a local before it runs, so one that starts another
            // collection can store a new callback without overwriting the one being executed.
            if (auto done = std::move(onActionComplete)) done();
            return;
        }
        ScreenServices::SetTotalCollectedGoldenTiles(total);
        // The tiles are spent when the reward is claimed, so that a quit before the claim keeps them.
        if (rewardObject) rewardObject->SetActive(false);
        // Neither stored count is written on this path, and onActionComplete stays set until
        // OnGoldenTileAnimComplete runs it.
        if (ScreenManager::Instance)
            ScreenManager::Instance->ChangeScreen(Window::GoldenTileRewardScreen, ScreenType::Additive);
    };
    if (!progressSlider) {
        finish();
        return;
    }
    // The label follows the slider while it moves, cut down to whole tiles: a value of 6.8 with 10
    // required reads "6 / 10". The lambda holds both references itself and tests them on each
    // update.
    auto text = progressValueText;
    auto slider = progressSlider;
    meterTween_ = engine::ui::ValueTo(progressSlider, target, 1.0f)
                      .OnUpdate([text, slider, required] {
                          if (text && slider) text->SetText(Progress(static_cast<int>(slider->Value()), required));
                      })
                      .OnComplete(finish);
}

void GoldenTileCollectionView::GoToNextStage() {
    // The field still holds the stage just claimed, although ClaimReward has already saved the
    // next one. Reloading the saved stage before this step would skip a stage.
    currentStage = ScreenRules::NextGoldenStage(currentStage, ScreenRules::StageCount(goldenTileRewardData));
    if (currentStage == 1) {
        if (timeHandler) timeHandler->ResetTime();  // a new golden-tile period starts now
        if (auto storage = StorageManager::Instance()) storage->UpdatedCurrentGoldenTileCount(0);
    }
    // ClaimReward has written the leftover tiles to storage, so the field is reloaded instead of
    // worked out again: 12 tiles against 10 required leaves 2.
    loadCurrentGoldentTileCount();
    SaveCurrentStage();
}

// Resumes the chain after the reward screen. The stage advances before UpdateView, which then
// draws the next reward into the icon shown again here, and the callback goes last so that its
// caller finds the meter settled.
void GoldenTileCollectionView::OnGoldenTileAnimComplete(const EventSystem::Payload&) {
    if (rewardObject) rewardObject->SetActive(true);
    GoToNextStage();
    UpdateView();
    if (auto done = std::move(onActionComplete)) done();
}

void GoldenTileCollectionView::OnTimerRestarted(const EventSystem::Payload& arg) {
    // The pointer form of any_cast gives null for another payload type instead of throwing. A
    // payload without the timer type, or with another timer's type, leaves the meter alone.
    const auto* table = std::any_cast<EventSystem::PayloadTable>(&arg);
    if (!table) return;
    auto entry = table->find("timerTaskType");
    if (entry == table->end()) return;
    const auto* type = std::any_cast<TimerType>(&entry->second);
    if (!type || *type != TimerType::GoldenTileReward) return;
    ScreenServices::Record("RecordGoldenTileProgress", {std::to_string(currentGoldenTileCount + collectedGoldenTile),
                                                        std::to_string(Required(goldenTileRewardData, currentStage))});
    currentStage = 1;
    SaveCurrentStage();
    if (auto storage = StorageManager::Instance()) storage->UpdatedCurrentGoldenTileCount(0);
    loadCurrentGoldentTileCount();
    UpdateView();
}

engine::Ref<TimerHandler> AddGoldenTilePeriodTimer(engine::Ref<engine::Object> object) {
    // The timer reads its definition when it wakes, so its type is set first.
    engine::Construction construction;
    auto timer = object->Add<TimerHandler>();
    // OnTimerRestarted reacts to this type alone, so a timer with another type would run out
    // without resetting the meter.
    timer->timerType = TimerType::GoldenTileReward;
    return timer;
}

engine::Ref<GoldenTileCollectionView> BuildGoldenTileCollectionView(engine::Ref<engine::Object> parent,
                                                                    engine::Vec2 at) {
    auto root = kit::Place(parent, "GoldenTileMeter", at, {760, 220});
    auto view = root->Add<GoldenTileCollectionView>();
    // The stages are taken when the meter is built, so start-up must have filled
    // GoldenTileRewardScreen::stages by then.
    view->goldenTileRewardData = GoldenTileRewardScreen::stages;
    view->timeHandler = AddGoldenTilePeriodTimer(root);
    kit::Card(root, {.name = "Card", .size = {760, 220}});
    view->goldenTileTarget =
        kit::Picture(
            root, {.name = "GoldenTile", .picture = kit::art::Icon("golden_tile"), .at = {-300, 0}, .size = {150, 150}})
            ->GetObjectRef();
    view->progressSlider =
        kit::ProgressBar(root, {.name = "Meter", .at = {-20, -10}, .width = 380, .tone = kit::Tone::Reward});
    view->progressValueText = kit::Label(root, {.text = "0 / 0", .at = {-20, 60}, .size = {380, 60}, .name = "Count"});
    auto reward = kit::RewardItem(
        root, {.name = "Reward", .icon = kit::art::Icon("coins"), .amount = "0", .at = {270, 0}, .size = {150}});
    view->rewardObject = reward.root;
    view->nextRewardImage = reward.icon;
    view->rewardCountText = reward.amount;
    auto particles = kit::Place(root, "Sparkle", {-300, 0}, {150, 150})->Add<engine::ui::ParticleSystem>();
    // OnTilesArrived starts the burst; playing on enable would show it with no tiles landing.
    particles->playOnEnable = false;
    view->OnGoldenTileRewardCollectionParticle = particles;
    return view;
}

}  // namespace Quillon
