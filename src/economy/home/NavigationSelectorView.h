#pragma once

// The highlight frame behind the selected bottom-bar button: it slides to the button and takes its size
// plus a margin, and stays put while the bar is slid away.

#include "engine/scene/Object.h"
#include "framework/events/Callback.h"

namespace Quillon {

class NavigationSelectorView : public engine::Component {
public:
    engine::Ref<engine::Object> selectorRectTransfrom;

    static constexpr float kMoveSeconds = 0.2f;
    static constexpr engine::Vec2 kMargin{50, 20};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChangeTabActive(const EventSystem::Payload& arg);
};

}  // namespace Quillon
