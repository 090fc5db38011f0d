#include "board/screens/ScreenParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "features/daily_puzzle/PlantRewardScreen.h"
#include "framework/kit/Kit.h"

namespace Quillon {

namespace {
// The largest milestone set pays five rewards.
constexpr int kRewardRows = 5;
}  // namespace

engine::Ref<engine::Object> PlantRewardScreenTemplate(engine::Ref<engine::Object> parent) {
    auto root = kit::Fill(parent, "PlantRewardScreen");
    auto screen = root->Add<PlantRewardScreen>();
    screen->newRewards = PlantRewardScreen::rewardSets;
    screen->screenCanvasGroup = ScreenParts::Group(root, 1);
    auto dim = kit::Fill(root, "Backdrop");
    auto shade = dim->Add<engine::ui::Image>();
    shade->color = kit::palette::Backdrop;
    ScreenParts::Confetti(root);

    kit::Ribbon(root, {.name = "Heading", .text = "Your Plant Grew!", .at = {0, 820}, .width = 900});
    kit::Picture(root, {.name = "Glow", .picture = kit::art::Kit("glow"), .at = {0, 330}, .size = {820, 820}});
    screen->plantImage = kit::Picture(root, {.name = "Plant", .at = {0, 330}, .size = {256, 256}});

    auto card = kit::Card(root, {.name = "Rewards", .at = {0, -330}, .size = {1080, 420}});
    kit::Label(card, {.text = "Milestone rewards", .at = {0, 130}, .size = {800, 80}, .name = "Caption"});
    auto panel = kit::Place(card, "RewardPanel", {0, -50}, {1040, 220});
    auto layout = panel->Add<engine::ui::HorizontalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = engine::ui::Align::MiddleCenter;
    for (int i = 0; i < kRewardRows; ++i)
        kit::RewardItem(panel, {.name = "Reward" + std::to_string(i + 1), .amount = "0", .size = 190})
            .root->SetActive(false);
    screen->rewardPanel = panel;

    auto claim = kit::Button(root, {.name = "claim",
                                    .label = "Claim",
                                    .at = {0, -760},
                                    .tone = kit::Tone::Reward,
                                    .size = {520, 180},
                                    .onClick = kit::Call(screen, &PlantRewardScreen::OnClaimClicked)});
    screen->claimButton = claim->GetObjectRef();
    screen->claimButtonEffect = ScreenParts::Glitter(root, {0, -760}, "ClaimGlitter", 220);
    return root;
}

}  // namespace Quillon
