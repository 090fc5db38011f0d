#pragma once

// A stopwatch for timing levels in quality checks: it restarts when a level starts, copies the first
// board's time to the clipboard when that board is done and starts again, and stops and copies when the
// level is won. Space stops it and C copies what it shows; its buttons start, stop and copy.

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "framework/events/Callback.h"

#include <string>

namespace Quillon {

class ManualStopwatch : public engine::Component {
public:
    engine::Ref<engine::ui::Label> stopWatchText;
    float currentTime = 0;
    bool startStopWatch = false;

    // "0.00": seconds with two decimals.
    static std::string Format(float seconds);

    void StartManualStopWatch();
    void StopManualStopWatch();
    void CopyButton();

    void OnLevelStarted(const EventSystem::Payload& arg);
    void OnSubLevelCompleted(const EventSystem::Payload& arg);
    void OnLevelCompleted(const EventSystem::Payload& arg);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void OnKey(const engine::ui::KeyEvent& event);
    void Restart();
    void Show();

    int keyListener_ = 0;
};

}  // namespace Quillon
