#pragma once

// An invisible catcher over the tray: it takes the tray's placement on its first frame, keeps its own
// size, and swallows taps there so that none reaches the board beneath.

#include "engine/scene/Object.h"

namespace Quillon {

class BottomCollectionClickBlocker : public engine::Component {
public:
    engine::Ref<engine::Object> rt;
    engine::Ref<engine::Object> bottomCollectionRt;

    void MatchRectTransform();
    void SetupImageComponent();

protected:
    void Start() override;
};

}  // namespace Quillon
