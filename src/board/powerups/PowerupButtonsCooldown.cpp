/*
 * Holds a power-up button back for a short time whenever a level starts or a sublevel completes,
 * then opens it if the tutorial flag of its type is set. Both events lead to StartButtonCooldown,
 * which turns the button off and schedules the reopening through Invoke. The flags are the static
 * ones of PowerupTutorialHandler, read when the pause ends and not when it begins.
 */
#include "board/powerups/PowerupButtonsCooldown.h"

#include "board/powerups/PowerupTutorialHandler.h"
#include "engine/ui/Button.h"
#include "framework/events/QuillEventHandler.h"

using Quillon::EventSystem::QuillEventHandler;

void PowerupButtonsCooldown::Awake() {
    button = GetObject().Get<engine::ui::Button>();
}

void PowerupButtonsCooldown::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_ON_LEVEL_STARTED,
                                   {this, &PowerupButtonsCooldown::Callback_LevelStarted});
    QuillEventHandler::AddListener(EventID::EVENT_ON_SUBLEVEL_COMPLETED,
                                   {this, &PowerupButtonsCooldown::Callback_SublevelStarted});
}

void PowerupButtonsCooldown::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_LEVEL_STARTED,
                                      {this, &PowerupButtonsCooldown::Callback_LevelStarted});
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_SUBLEVEL_COMPLETED,
                                      {this, &PowerupButtonsCooldown::Callback_SublevelStarted});
    // Cancels the scheduled call: it checks its turn against this count.
    ++pending_;
    // The waiting call can no longer act, so the button is opened here; otherwise it could stay
    // off after the component is disabled.
    EnableButton();
}

void PowerupButtonsCooldown::Callback_LevelStarted(const Quillon::EventSystem::Payload&) {
    StartButtonCooldown();
}

void PowerupButtonsCooldown::Callback_SublevelStarted(const Quillon::EventSystem::Payload&) {
    StartButtonCooldown();
}

void PowerupButtonsCooldown::StartButtonCooldown() {
    if (button) button->SetInteractable(false);
    // Two starts within one interval take turns 1 and 2. When the first call fires, its 1 no
    // longer equals pending_, so the pause runs in full from the second start.
    int turn = ++pending_;
    Invoke(
        [this, turn] {
            if (turn == pending_) EnableButton();
        },
        cooldownInterval);
}

void PowerupButtonsCooldown::EnableButton() {
    if (CanInteractWithPowerup() && button) button->SetInteractable(true);
}

bool PowerupButtonsCooldown::CanInteractWithPowerup() const {
    switch (powerupType) {
        case Quillon::PowerUpType::Super_Undo: return Quillon::PowerupTutorialHandler::isReturn3PowerupTutorialShown;
        case Quillon::PowerUpType::Undo: return Quillon::PowerupTutorialHandler::isUndoPowerupTutorialShown;
        case Quillon::PowerUpType::Mixer: return Quillon::PowerupTutorialHandler::isShufflePowerupTutorialShown;
    }
    return false;
}
