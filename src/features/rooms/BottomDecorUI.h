#pragma once

// The picker that slides up from the bottom of the decor tab when an item of the room is tapped. Its
// colour panel shows swatches (colour rooms), its object panel pictures of the item (placement rooms);
// it shows the price and offers the options, a confirm and a close button.

#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Toggle.h"
#include "features/rooms/DecorRoomData.h"

namespace Quillon {

// One option of a panel: a toggle over a swatch or picture with the option's name.
class DecorColorItem : public engine::Component {
public:
    int Index = 0;
    engine::Ref<engine::ui::Toggle> buttonToggle;
    engine::Ref<engine::Object> decorColorObject;
    engine::Ref<engine::ui::Image> colorImg;
    engine::Ref<engine::ui::Label> colorName;
    bool isNewRoomObject = false;

    void SetView(const DecorRoomData::ColorData& colorData);
    void DefaultSelectedColor();
    void OnToggleSelected(engine::ui::Toggle& toggle);

    static constexpr float kLiftSeconds = 0.3f;
    static constexpr float kLiftHeight = 30;
    static constexpr float kLiftScale = 1.08f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int listener_ = 0;
};

// One panel of the picker.
class DecorItemSelectionPanel : public engine::Component {
public:
    std::vector<engine::Ref<DecorColorItem>> decorColorItems;
    engine::Ref<engine::ui::Label> colorCostTxt;
    engine::Ref<engine::Object> costPanel;
    engine::Ref<engine::Object> lotusIconRef;

    std::string setCost() const { return colorCostTxt ? colorCostTxt->Text() : std::string(); }
    void setCost(const std::string& text) {
        if (colorCostTxt) colorCostTxt->SetText(text);
    }
    engine::Ref<engine::Object> setCostPanelState() const { return costPanel; }
    void setCostPanelState(bool shown) {
        if (costPanel) costPanel->SetActive(shown);
    }
    engine::Ref<engine::Object> getLotusPosition() const { return lotusIconRef; }
};

class BottomDecorUI : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IBeginDragHandler,
                      public engine::ui::IEndDragHandler,
                      public engine::ui::IDragHandler {
public:
    static inline engine::Ref<BottomDecorUI> Instance;

    engine::Ref<engine::ui::Image> bottomDecorImage;
    engine::Ref<engine::Object> colorPanel;
    engine::Ref<engine::Object> objectPanel;
    engine::Ref<engine::Object> bottomDecorPanel;
    engine::Ref<engine::Object> endPositionTransform;
    engine::Vec2 initialPosition{};
    engine::Ref<engine::Object> handAnimation;
    std::function<void(int)> onClickAction;
    engine::Ref<DecorItemSelectionPanel> currentSelection;
    bool isButtonClicked = false;

    engine::Ref<DecorItemSelectionPanel> GetCurrentSelection() const { return currentSelection; }

    void UpdateBotomPanel();
    void ShowBottomUIWithAnimation();
    void HideBottomUIWithAnimation();
    void CheckForHandAnimation();
    void SetCost(int cost);
    void SetColor(const std::vector<DecorRoomData::ColorData>& colorData, int defaultColorIndex,
                  std::function<void(int)> onClickAction);
    void OnClickColor(int index);
    void OnClickOkayForNewRoom();

    // Whether the bar is up or on its way up.
    bool IsShown() const { return shown_; }

    // The bar swallows what lands on it, so nothing reaches the room below.
    void OnPointerDown(engine::ui::PointerEvent&) override {}
    void OnPointerUp(engine::ui::PointerEvent&) override {}
    void OnBeginDrag(engine::ui::PointerEvent&) override {}
    void OnEndDrag(engine::ui::PointerEvent&) override {}
    void OnDrag(engine::ui::PointerEvent&) override {}

    static constexpr float kSlideSeconds = 0.3f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Slide(float height, std::function<void()> then);
    engine::Tween slide_;
    bool shown_ = false;
    bool started_ = false;
};

}  // namespace Quillon
