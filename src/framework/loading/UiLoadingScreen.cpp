/*
 * Runs the overlay from ShowLoading to HideLoadingScreen. ShowLoading stores the state and
 * duration and lets Init choose the picture and quote, show the container and work out the step
 * that FixedUpdate then adds to the bar. A separate routine waits to report the start of loading,
 * so slow analytics never hold up the display.
 */
#include "framework/loading/UiLoadingScreen.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "framework/state/GlobalVariables.h"

namespace {

// An unwired isAnalyticsReady counts as not ready, so without it the start is never reported.
bool ReadyToRecordStart() {
    const auto& ready = UiLoadingScreen::services.isAnalyticsReady;
    return Quillon::GlobalVariables::isBackendInitialized && ready && ready();
}

}  // namespace

void UiLoadingScreen::Awake() {
    Instance = this;
}

void UiLoadingScreen::OnDestroy() {
    // A newer overlay may have taken over Instance; only its present holder may clear it.
    if (Instance.Get() == this) Instance.Reset();
}

void UiLoadingScreen::Start() {
    if (services.playMusic) services.playMusic("AUDIO_CLIP_HOME_SCREEN_MUSIC", 0.9f, true);
    // A click at volume 0: it makes no sound.
    if (services.playSfx) services.playSfx("AUDIO_CLIP_BUTTON_CLICK", 0, false);
}

void UiLoadingScreen::ShowLoading(float duration, LoadingState loadingState) {
    currentLoadingState = loadingState;
    fakeLoadingDuration = duration;
    Init();
}

// Can be called again for a new run: it takes the bar back to 0 and recomputes the step from the
// current duration.
void UiLoadingScreen::Init() {
    UpdateState();
    StartRoutine(LoadingStartRoutine());
    if (mainContainer) mainContainer->SetActive(true);
    fillValue = 0;
    if (fillbar) fillbar->SetValue(0);
    // A duration of nothing fills the bar in one step rather than dividing by zero.
    const float steps = fakeLoadingDuration / engine::Time::FixedDeltaTime;
    // With a fixed step of 0.02 s, for example, 1.5 s makes 75 steps, and a stop level of 0.9
    // gives 0.012 per step.
    fillIncremint = steps > 1 ? fakeLoadingStuckNormalizedPercentage / steps : fakeLoadingStuckNormalizedPercentage;
    canRunFillBar = true;
}

void UiLoadingScreen::UpdateState() {
    if (inspirationText) {
        const bool quotes = currentLoadingState == LoadingState::Quotes;
        inspirationText->GetObject().SetActive(quotes);
        if (quotes) SetRandomQuote();
    }
    if (!foregroundImage) return;
    // Cleared first, so a state with no entry, or an entry with an empty picture, ends with the
    // image hidden instead of showing the last state's picture.
    foregroundImage->picture.clear();
    for (const auto& data : loadingStateDatas) {
        if (data.loadingState == currentLoadingState) {
            foregroundImage->picture = data.mainSprite;
            break;
        }
    }
    foregroundImage->GetObject().SetActive(!foregroundImage->picture.empty());
}

void UiLoadingScreen::SetRandomQuote() {
    // With no quotes to choose from the label keeps its present text.
    if (inspirationalQuotes.empty() || !inspirationText) return;
    const int index = engine::Random::Shared().Range(0, static_cast<int>(inspirationalQuotes.size()));
    inspirationText->SetText(inspirationalQuotes[index]);
}

void UiLoadingScreen::FixedUpdate() {
    if (canRunFillBar) UpdateFillBar();
}

void UiLoadingScreen::UpdateFillBar() {
    if (fillValue <= fakeLoadingStuckNormalizedPercentage) {
        fillValue += fillIncremint;
        if (fillbar) fillbar->SetValue(fillValue);
    } else {
        // Past the stop level the bar only stops advancing; the overlay stays up until someone
        // hides it.
        canRunFillBar = false;
    }
}

void UiLoadingScreen::HideLoadingScreen() {
    canRunFillBar = false;
    if (mainContainer) mainContainer->SetActive(false);
    if (services.recordLoadingEnd) services.recordLoadingEnd();
}

// Switches visibility alone: unlike HideLoadingScreen it neither stops the bar nor reports an end.
void UiLoadingScreen::ToggleMainContainer(bool toggle) {
    if (mainContainer) mainContainer->SetActive(toggle);
}

engine::Routine UiLoadingScreen::LoadingStartRoutine() {
    co_await engine::Until(&ReadyToRecordStart);
    if (services.recordLoadingStart) services.recordLoadingStart();
}
