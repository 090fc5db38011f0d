#include "services/ads/AdCards.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/kit/Kit.h"

namespace Quillon {

using engine::Object;
using engine::Ref;

namespace {

// The service holds its presenter shared; the cards are a component of the scene, so a small forwarder
// that lets go once the cards are destroyed stands between them.
class Forwarder final : public engine::sdk::AdPresenter {
public:
    explicit Forwarder(Ref<AdCards> cards) : cards_(std::move(cards)) {}
    void ShowFullScreen(Kind kind, std::function<void()> leave) override {
        // Once the cards are destroyed the call ends here and the leave callback is dropped
        // without being run.
        if (cards_) cards_->ShowFullScreen(kind, std::move(leave));
    }
    void UpdateFullScreen(double secondsLeft) override {
        if (cards_) cards_->UpdateFullScreen(secondsLeft);
    }
    void HideFullScreen() override {
        if (cards_) cards_->HideFullScreen();
    }
    void SetBannerVisible(bool visible) override {
        if (cards_) cards_->SetBannerVisible(visible);
    }
    void SetMRecVisible(bool visible) override {
        if (cards_) cards_->SetMRecVisible(visible);
    }

private:
    Ref<AdCards> cards_;
};

// Anchor and pivot both sit at the middle of the parent's bottom edge, so the object rests on that
// edge and a larger height grows upwards only.
Ref<Object> BottomPlace(Ref<Object> parent, const std::string& name, engine::Vec2 size) {
    auto object = Object::Create(name, parent);
    object->Rect().SetAnchor({0.5f, 0});
    object->Rect().SetPivot({0.5f, 0});
    object->Rect().SetAnchoredPosition({0, 0});
    object->Rect().SetSizeDelta(size);
    return object;
}

}  // namespace

const std::vector<std::string>& AdCards::Tips() {
    // Built once and never changed, so the references that NextTip hands out stay valid.
    static const std::vector<std::string> tips{
        "Tip: clear the tiles on top first - they free the most below them.",
        "Tip: keep a slot of the tray free; a full tray ends the level.",
        "Tip: undo takes back your last tile when a move goes wrong.",
        "Tip: shuffle mixes the board when no good move is left.",
        "Tip: golden tiles fill the golden bar - collect them for rewards.",
        "Tip: plan for triples - three alike leave the tray together.",
    };
    return tips;
}

const std::string& AdCards::NextTip() {
    const auto& tips = Tips();
    // The counter keeps growing and the remainder wraps it: with six tips, 5 gives the last one
    // and 6 the first again. All three cards share the counter, so a tip shown on the banner moves
    // the full-screen ad on to the next.
    const auto& tip = tips[nextTip_ % tips.size()];
    ++nextTip_;
    return tip;
}

Ref<AdCards> AdCards::Create(Ref<Object> parent) {
    auto root = Object::Create("AdCards", parent);
    root->Rect().Stretch();
    auto canvas = root->Add<engine::ui::Canvas>();
    // The canvas sorts by its own order and not by its parent's, which lets kSortingOrder decide
    // what the cards cover.
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    auto cards = root->Add<AdCards>();

    // Full screen: the backdrop swallows every tap while the ad runs.
    cards->fullScreen = kit::Fill(root, "fullScreenAd");
    auto backdrop = kit::Fill(cards->fullScreen, "backdrop")->Add<engine::ui::Image>();
    backdrop->color = kit::palette::Backdrop;
    auto card = kit::Card(cards->fullScreen, {.name = "adCard", .at = {0, 40}, .size = {940, 1100}});
    kit::Heading(card, {.text = "A word from Lumo", .at = {0, 420}, .size = {860, 120}});
    cards->fullScreenTip = kit::Body(card, {.text = "", .at = {0, 80}, .size = {820, 420}, .name = "tip"});
    cards->countdown = kit::Label(card, {.text = "", .at = {0, -220}, .size = {820, 100}, .name = "countdown"});
    cards->leaveButton = kit::Button(card, {.name = "leaveAd",
                                            .label = "Close",
                                            .at = {0, -400},
                                            .tone = kit::Tone::Leave,
                                            .onClick = kit::Call(cards, &AdCards::LeaveFullScreenClicked)});
    // Each of the three parts starts inactive and appears only when the presenter calls ask for
    // it.
    cards->fullScreen->SetActive(false);

    cards->banner = BottomPlace(root, "bannerAd", {engine::RectTransform::CanvasSize.x, kBannerHeight});
    auto strip = kit::Fill(cards->banner, "strip")->Add<engine::ui::Image>();
    strip->color = kit::palette::Cream;
    cards->bannerTip = kit::Body(cards->banner, {.text = "", .size = {1080, 140}, .fontSize = 40, .name = "tip"});
    cards->banner->SetActive(false);

    cards->rectangle = BottomPlace(root, "rectangleAd", kRectangleSize);
    auto panel = kit::Card(cards->rectangle, {.name = "rectangleCard", .size = kRectangleSize});
    kit::Heading(panel, {.text = "Lumo tip", .at = {0, 260}, .size = {800, 110}});
    // A tile on a glow fills the card's middle, which a two-line tip alone leaves empty.
    kit::Picture(panel, {.name = "Glow", .picture = kit::art::Kit("glow"), .at = {0, 70}, .size = {300, 300}});
    kit::Picture(panel, {.name = "Tile", .picture = kit::art::Icon("tile"), .at = {0, 70}, .size = {180, 180}});
    cards->rectangleTip = kit::Body(panel, {.text = "", .at = {0, -190}, .size = {780, 260}, .name = "tip"});
    cards->rectangle->SetActive(false);

    // Handed over last, when every part exists, since the service may use the presenter from here
    // on. With any other service the cast gives null, no presenter is set and the cards stay
    // hidden.
    if (auto* local = dynamic_cast<engine::sdk::LocalAdMediation*>(&engine::sdk::AdMediation::Current()))
        local->SetPresenter(std::make_shared<Forwarder>(cards));
    return cards;
}

void AdCards::LeaveFullScreenClicked() {
    // Empty before the first ad and after HideFullScreen, so a tap then does nothing.
    if (leave_) leave_();
}

void AdCards::ShowFullScreen(Kind kind, std::function<void()> leave) {
    // Stored because UpdateFullScreen picks its wording by the kind and is not told it again.
    kind_ = kind;
    leave_ = std::move(leave);
    fullScreenTip->SetText(NextTip());
    // Only a rewarded ad may be left early; an interstitial closes itself.
    leaveButton->GetObject().SetActive(kind == Kind::Rewarded);
    fullScreen->SetActive(true);
}

void AdCards::UpdateFullScreen(double secondsLeft) {
    // Rounded up so that 0 appears only when the time is over: 4.2 shows 5 and 0.3 shows 1. A
    // negative rest is raised to 0 first.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, secondsLeft)));
    countdown->SetText(kind_ == Kind::Rewarded ? "Reward in " + std::to_string(seconds) + " s"
                                               : "Closing in " + std::to_string(seconds) + " s");
}

void AdCards::HideFullScreen() {
    // Lets go of the callback and whatever it holds, so it cannot be run for an ad that has ended.
    leave_ = nullptr;
    fullScreen->SetActive(false);
}

void AdCards::SetBannerVisible(bool visible) {
    // A new tip is taken only when the banner goes from hidden to shown. Repeated calls with true
    // keep the text and do not use up tips.
    if (visible && !banner->ActiveSelf()) bannerTip->SetText(NextTip());
    banner->SetActive(visible);
}

void AdCards::SetMRecVisible(bool visible) {
    // Tested before SetActive, which would make the rectangle look already shown and leave its tip
    // unchanged.
    if (visible && !rectangle->ActiveSelf()) rectangleTip->SetText(NextTip());
    rectangle->SetActive(visible);
}

}  // namespace Quillon
