#pragma once

// One step of the home page's reward chain: the theme and tiles that a journey chest unlocked fly from
// the home screen to the collection button, one after the other, each with a sound and a haptic tap,
// and then the pending collection chest is cleared. The step completes exactly once, also when nothing
// is pending, when the widget is hidden, or when the pending level has no collection.

#include <functional>
#include <vector>

#include "economy/chests/ChestManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace Quillon {

class CollectionRewardCollection : public engine::Component {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::Object> animatingRewardObject;
    engine::Ref<engine::ui::Image> animatingBgImage;
    engine::Ref<engine::ui::Image> animatingRewardImage;
    // Performs each flight and calls back when the picture has landed: the home window's fly-in widget
    // (its ShowRewardCollectionAnimation). Without one a flight lands at once.
    std::function<void(Action onLanded)> rewardCollectionAnimator;
    int audioPresetType = 0;
    // The journey chest's collection table; the chest manager's when empty.
    const CollectionReward* collection = nullptr;

    void MoveRewardToTarget(Action onComplete);
    void ShowThemeReward(const JourneyRewardCollection& collection, Action onComplete);
    void ShowTileReward(int index, const JourneyRewardCollection& collection, Action onComplete);
    void ResetPos();

    static constexpr float kThemeSize = 100;
    static constexpr float kTileSize = 20;
    static constexpr float kWaitAfterLanding = 0.5f;

private:
    void Fly(Action landed);
    void Finish();
    const CollectionReward* Table() const;

    Action onComplete_;
    std::vector<Action> waiting_;
    bool running_ = false;
    JourneyRewardCollection current_;
};

}  // namespace Quillon
