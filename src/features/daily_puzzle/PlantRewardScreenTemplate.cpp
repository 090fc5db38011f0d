/*
 * Lays out the milestone window and hands its parts to the PlantRewardScreen component, which
 * fills and animates them. The plant and the reward amounts are placeholders here, since the set
 * to pay is not known until the component starts.
 */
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

// Everything stands above the bottom 750 units, which the level-complete window's rectangle ad keeps.

engine::Ref<engine::Object> PlantRewardScreenTemplate(engine::Ref<engine::Object> parent) {
    auto root = kit::Fill(parent, "PlantRewardScreen");
    auto screen = root->Add<PlantRewardScreen>();
    // Start looks up and grants rewards from this copy, so it has to be filled before Start runs.
    screen->newRewards = PlantRewardScreen::rewardSets;
    screen->screenCanvasGroup = ScreenParts::Group(root, 1);
    auto dim = kit::Fill(root, "Backdrop");
    auto shade = dim->Add<engine::ui::Image>();
    // Nearly opaque: the level-complete window stays open below, and its ribbon and rewards would read
    // through around the plant.
    shade->color = kit::Rgb(0x2b1a0e, 0.95f);
    ScreenParts::Confetti(root);

    kit::Ribbon(root, {.name = "Heading", .text = "Your Plant Grew!", .at = {0, 1000}, .width = 900});
    kit::Picture(root, {.name = "Glow", .picture = kit::art::Kit("glow"), .at = {0, 500}, .size = {760, 760}});
    // No picture is given because Start chooses it. The animation doubles the 256 units to 512,
    // which still fits inside the 760-unit glow.
    screen->plantImage = kit::Picture(root, {.name = "Plant", .at = {0, 500}, .size = {256, 256}});

    auto card = kit::Card(root, {.name = "Rewards", .at = {0, -60}, .size = {1080, 380}});
    kit::Label(card, {.text = "Milestone rewards", .at = {0, 120}, .size = {800, 80}, .name = "Caption"});
    auto panel = kit::Place(card, "RewardPanel", {0, -40}, {1040, 220});
    auto layout = panel->Add<engine::ui::HorizontalLayoutGroup>();
    // Five items of 190 with four gaps of 10 take 990 units, so a full set fits the panel's 1040;
    // a larger item, gap or row count has to be checked against that width.
    layout->spacing = 10;
    layout->childAlignment = engine::ui::Align::MiddleCenter;
    // The rows begin hidden, and Start switches on as many as the set needs, going by their order
    // in the panel. Raise the row count if a set grows, or its last rewards go unlisted.
    for (int i = 0; i < kRewardRows; ++i)
        kit::RewardItem(panel, {.name = "Reward" + std::to_string(i + 1), .amount = "0", .size = 190})
            .root->SetActive(false);
    screen->rewardPanel = panel;

    auto claim = kit::Button(root, {.name = "claim",
                                    .label = "Claim",
                                    .at = {0, -380},
                                    .tone = kit::Tone::Reward,
                                    .size = {520, 180},
                                    .onClick = kit::Call(screen, &PlantRewardScreen::OnClaimClicked)});
    screen->claimButton = claim->GetObjectRef();
    // The glitter shares the button's position, so move the two together.
    screen->claimButtonEffect = ScreenParts::Glitter(root, {0, -380}, "ClaimGlitter", 220);
    return root;
}

}  // namespace Quillon
