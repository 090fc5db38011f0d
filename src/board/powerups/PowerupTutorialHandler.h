#pragma once

// The first-use tutorial of a power-up: a dark overlay over the level with the power-up's button lifted
// above it, a pointing hand and a line of text. Only the lifted button can be tapped; its use ends the
// tutorial and saves it as shown.

#include <string>
#include <vector>

#include "board/level/PowerUpType.h"
#include "engine/scene/Object.h"

namespace engine::ui {
class CanvasGroup;
class Label;
}  // namespace engine::ui

namespace Quillon {

class PowerupTutorialHandler : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> darkOverlayCanvasGroup;
    engine::Ref<engine::Object> sufflePowerup;
    engine::Ref<engine::Object> undoPowerup;
    engine::Ref<engine::Object> return3Powerup;
    engine::Ref<engine::Object> handRectTransfrom;
    engine::Ref<engine::Object> powerupMessagePanel;
    engine::Ref<engine::ui::Label> powerupMessageText;
    static inline engine::Ref<PowerupTutorialHandler> Instance;
    static inline bool isUndoPowerupTutorialShown = false;
    static inline bool isShufflePowerupTutorialShown = false;
    static inline bool isReturn3PowerupTutorialShown = false;
    std::vector<std::string> tileInPlayList;

    // The three flags from their saved preferences.
    static void SetTutorialStates();
    static void UpdateTutorialStates() { SetTutorialStates(); }
    static bool IsTutorialShown(PowerUpType type);
    void ShowPowerupTutorial(PowerUpType powerUpType);
    void RearrangeOrderAndUpdateMessage(PowerUpType powerUpType);
    void ClosePowerUpTutorial();
    // The tutorial of that type is on screen.
    bool IsShowing(PowerUpType type) const { return showing_ && shownType_ == type; }

    static const char* Message(PowerUpType type);
    static const char* AnalyticsName(PowerUpType type);
    static const char* PreferenceKey(PowerUpType type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Object> ButtonOf(PowerUpType type) const;
    // Puts the lifted button back where it was in the bar.
    void RestoreButton();

    bool showing_ = false;
    PowerUpType shownType_ = PowerUpType::Undo;
    engine::Ref<engine::Object> liftedButton_;
    engine::Ref<engine::Object> liftedFrom_;
    int liftedIndex_ = -1;
};

}  // namespace Quillon
