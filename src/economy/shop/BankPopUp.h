#pragma once

// The coin bank: a safe on the home page that fills by 10 coins a level won, up to 480, opens from half
// full and pays its coins out from then on.

#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "framework/widgets/QuillonButton.h"
#include "framework/windows/PopupBase.h"

#include <cstdint>
#include <string>

namespace Quillon {

class BankPopUp : public PopupBase {
public:
    // The amount in a bank emptied at `startLevel`, with `highestUnlockedLevel` reached.
    static std::int32_t BankCoins(std::int32_t highestUnlockedLevel, std::int32_t startLevel);
    static std::int32_t GetCurrentCoinsInBank();
    // The level the bank was last emptied at (1 before the first collection).
    static std::int32_t WrapperForLevel();

    engine::Ref<engine::ui::Slider> fillSlider;
    float sliderSpeed = 0.8f;
    engine::Ref<engine::ui::Label> initCoinstxt;
    engine::Ref<engine::ui::Label> midWayCoinstxt;
    engine::Ref<engine::ui::Label> targetCoinsTxt;
    engine::Ref<engine::ui::Label> currentCoinsVisualMain;
    engine::Ref<engine::ui::Label> priceTxt;
    engine::Ref<UI::Component::QuillonButton> collectButton;
    engine::Ref<engine::ui::Image> collectButtonImage;
    std::string activeButtonSprite;
    std::string inactiveButtonSprite;
    engine::Ref<engine::ui::Image> bankImage;
    std::string closedBankSprite;
    std::string openBankSprite;
    engine::Ref<engine::ui::ParticleSystem> shineParticleSystem;
    engine::Ref<engine::Object> bgFx;
    engine::Ref<engine::ui::Image> lockerUIShiny;

    std::int32_t currenBankCoins = 0;
    float timeScale = 0;

    bool ShowPopup() override;
    void InitSlider();
    engine::Routine FillBankBar();
    void CheckBankState();
    void OnClickCollect();
    void BackButton();
    void OnClickInfoBtn();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetCollect(bool on);
};

engine::Ref<engine::Object> BankPopUpTemplate(engine::Ref<engine::Object> parent);

}  // namespace Quillon
