#pragma once

// The full-screen loading overlay of the persistent scene: a bar that fills on its own to a stop level
// over a given time and waits there (it measures no real work), a random quote, and a picture chosen by
// the state. The launch shows it while content is prepared and whoever opens the first window hides it.
// It starts the home music when it first runs and reports the loading start and end to analytics.

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

#include <functional>
#include <string>
#include <vector>

class UiLoadingScreen : public engine::Component {
public:
    enum class LoadingState { None = 0, Quotes = 1 };

    struct LoadingStateData {
        LoadingState loadingState = LoadingState::None;
        std::string mainSprite;  // picture address
    };

    // What the overlay calls in the services and the sound; the launch wires them to the managers that
    // own them, and one left empty is skipped.
    struct Services {
        std::function<bool()> isAnalyticsReady;
        std::function<void()> recordLoadingStart;
        std::function<void()> recordLoadingEnd;
        std::function<void(const std::string& clip, float volume, bool loop)> playMusic;
        std::function<void(const std::string& clip, float volume, bool loop)> playSfx;
    };
    static inline Services services;

    static inline engine::Ref<UiLoadingScreen> Instance;
    static engine::Ref<UiLoadingScreen> pInstance() { return Instance; }

    engine::Ref<engine::ui::Slider> fillbar;
    engine::Ref<engine::ui::Label> inspirationText;
    engine::Ref<engine::ui::Image> foregroundImage;
    float fakeLoadingDuration = 8;
    float fakeLoadingStuckNormalizedPercentage = 0.9f;
    engine::Ref<engine::Object> mainContainer;
    std::vector<std::string> inspirationalQuotes;
    std::vector<LoadingStateData> loadingStateDatas;
    float fillIncremint = 0;
    float fillValue = 0;
    bool canRunFillBar = false;
    LoadingState currentLoadingState = LoadingState::None;

    void ShowLoading(float duration, LoadingState loadingState);
    void HideLoadingScreen();
    void ToggleMainContainer(bool toggle);
    void UpdateState();
    void SetRandomQuote();
    void Init();
    void UpdateFillBar();

    void FixedUpdate() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LoadingStartRoutine();
};
