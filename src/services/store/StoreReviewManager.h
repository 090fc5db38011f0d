#pragma once

// Decides after which won levels the store's review prompt is asked for and runs the store's two-step
// review flow. The level-complete screen asks whether the level just played qualifies: with the default
// record after levels 15, 25, 35 and so on. Remote configuration may replace the record; a malformed one
// is logged and the current record stays. Main thread only.

#include <optional>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "framework/events/Callback.h"

namespace Quillon {

class StoreReviewManager : public engine::Component {
public:
    struct StoreReviewData {
        int rateUsPromptInterval = 10;
        int showRateUsPromptAt = 15;
        bool canShowRateUsPrompt_Android = true;
        bool canShowRateUsPrompt_IOS = true;

        // Fields the text leaves out keep their defaults; nothing for text that is not such a record.
        static std::optional<StoreReviewData> FromJson(std::string_view text);
    };

    static inline StoreReviewManager* instance = nullptr;
    StoreReviewData storeReviewManagerData;

    ~StoreReviewManager() override;

    bool CheckForRateUsPromptEligibility() const;
    // The rule for level index L: L at least the start and L % interval == 5 (truncating; an interval of
    // 0 leaves L itself).
    static bool IsEligible(int levelIndex, const StoreReviewData& data);
    void ShowRateUsPrompt();
    void RequestStoreReview();

    void Callback_On_RemoteConfig_Fetched(const EventSystem::Payload& args);

    // Steps finished by the last flow, for tests and the developer panel: 0 none, 1 requested, 2 launched.
    int FlowSteps() const { return flowSteps_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ReviewFlow();
    int flowSteps_ = 0;
};

}  // namespace Quillon
