#pragma once

// The golden-tile meter on the home page. Each stage of the golden-tile rewards needs some tiles and
// holds one reward; when the home reward sequence reaches the golden tiles, the widget flies the tiles
// won in levels into the meter, and a stage that fills opens the golden-tile reward screen. The stages
// run in a cycle within a timed period; a new period starts the meter again at stage 1.
//
// Tiles are moved from the won count into the meter only when the meter's tween ends, in one step, so a
// quit at any moment neither loses them nor counts them twice.

#include <functional>

#include "economy/tables/FeatureTables.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "framework/events/Callback.h"

namespace engine::ui {
class Image;
class Label;
class ParticleSystem;
class Slider;
}  // namespace engine::ui

namespace Quillon {

class TimerHandler;

class GoldenTileCollectionView : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> progressSlider;
    engine::Ref<engine::ui::Label> progressValueText;
    engine::Ref<engine::ui::Image> nextRewardImage;
    engine::Ref<engine::Object> goldenTileTarget;
    engine::Ref<engine::Object> rewardObject;
    engine::Ref<engine::ui::Label> rewardCountText;
    engine::Ref<TimerHandler> timeHandler;
    GoldenTileRewardData goldenTileRewardData;
    engine::Ref<engine::ui::ParticleSystem> OnGoldenTileRewardCollectionParticle;
    int audioPresetType = 0;
    int currentStage = 1;
    int currentGoldenTileCount = 0;
    int collectedGoldenTile = 0;
    std::function<void()> onActionComplete;

    void NewGoldenTileCollected(std::function<void()> onActionComplete);
    void UpdateView();
    void UpdateCurrentCollectionProgress();
    void GoToNextStage();
    void loadCurrentGoldentTileCount();
    void LoadCurrentStage();
    void SaveCurrentStage();
    void DebugAddGoldeTile() {}
    void OnTimerRestarted(const EventSystem::Payload& arg);
    void OnGoldenTileAnimComplete(const EventSystem::Payload& arg);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTilesArrived();
    engine::Tween meterTween_;
};

// The countdown of the golden-tile period, on `object`: a full cycle of stages starts a new period, and the
// end of a period starts the meter again at stage 1.
engine::Ref<TimerHandler> AddGoldenTilePeriodTimer(engine::Ref<engine::Object> object);

// The meter as the home page places it: a bar with its count, the stage's reward and the golden tile.
engine::Ref<GoldenTileCollectionView> BuildGoldenTileCollectionView(engine::Ref<engine::Object> parent,
                                                                    engine::Vec2 at);

}  // namespace Quillon
