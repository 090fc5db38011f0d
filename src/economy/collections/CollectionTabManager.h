#pragma once

// The Journey / Daily switch at the top of the collection page.

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

namespace Quillon {

class CollectionTabManager : public engine::Component {
public:
    engine::Ref<engine::Object> activeJourneyTab;
    engine::Ref<engine::Object> activeDailyTab;
    engine::Ref<engine::Object> journeyPanel;
    engine::Ref<engine::Object> dailyPanel;
    engine::Ref<engine::ui::Label> journeyText;
    engine::Ref<engine::ui::Label> dailyText;

    void OnJourneyClick();
    void OnDailyClick();

private:
    void OnEnable() override;
};

}  // namespace Quillon
