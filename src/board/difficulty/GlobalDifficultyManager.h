#pragma once

// Decides, before a level's board 1 is dealt, which gear it is played in: the level's own gear, or an easier
// one in the first session, after more than a day away, on the last life, while lives are unlimited, or
// after repeated failed attempts. The tables are remote-tunable.

#include <cstdint>

#include "board/difficulty/DynamicDifficultyData.h"
#include "engine/scene/Object.h"
#include "framework/events/Callback.h"

namespace Quillon {

// Where the rules read the lives; empty functions ask the lives manager.
struct DifficultyLives {
    std::int32_t (*current)() = nullptr;
    bool (*unlimited)() = nullptr;
};

class GlobalDifficultyManager : public engine::Component {
public:
    static inline engine::Ref<GlobalDifficultyManager> Instance;

    GlobalDifficultyManager();

    std::int32_t GetDynamicDifficultyValue(std::int32_t difficultyGear);
    std::int32_t AttemptNumberDynamicDifficulty(std::int32_t difficultyGear);
    void AssignAttemptNumberData_via_PlayerSegmentation();
    // Notes a first run or a return after more than 24 hours, and stores now.
    void HoursTrackingPlayerPref();
    void FetchAndUpdateData();
    void FetchDynamicDifficultyAttemptNumberData();

    DynamicDifficultyData difficultyData;
    DynamicDifficultyAttemptNumber attemptNumberDynamicDifficulty;
    bool firstTimeOpen = false;
    bool timeMoreThanOneDay = false;
    bool oneTime_LastLife = true;

    // Lives as the lives manager reports them; tests may answer instead.
    static inline DifficultyLives lives;

    void OnApplicationPause(bool paused) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void CallbackOnLevelCompleted(const EventSystem::Payload& arg);
    void CallbackOnSubLevelCompleted(const EventSystem::Payload& arg);
    void CallbackOnLifeRefilled(const EventSystem::Payload& arg);
    void CallBack_FetchData(const EventSystem::Payload& arg);
    std::int32_t CurrentLives() const;
    bool UnlimitedLives() const;
};

}  // namespace Quillon
