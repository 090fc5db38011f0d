#include "board/screens/GoldenTileRewardScreen.h"
#include "board/screens/ScreenParts.h"
#include "engine/ui/Image.h"
#include "framework/kit/Kit.h"

namespace Quillon {

engine::Ref<engine::Object> GoldenTileRewardScreenTemplate(engine::Ref<engine::Object> parent) {
    auto root = kit::Fill(parent, "GoldenTileRewardScreen");
    auto screen = root->Add<GoldenTileRewardScreen>();
    auto dim = kit::Fill(root, "Backdrop");
    auto shade = dim->Add<engine::ui::Image>();
    // Darker than a popup's: the screen has no card of its own, and the home window's golden meter and
    // play button would otherwise read through around the reward and the Claim button.
    shade->color = kit::palette::Backdrop;
    shade->color.a = 0.95f;
    screen->transparentBgCanvasGroup = ScreenParts::Group(dim, 0);
    screen->bgParticleEffect = ScreenParts::Confetti(root);
    screen->bgParticleEffect->looping = true;
    screen->rewardHeadingImg =
        kit::Ribbon(root, {.name = "Heading", .text = "Golden Reward!", .at = {0, 700}, .width = 900})
            ->GetObjectRef()
            ->Parent();
    screen->rewardObjEndPos = kit::Place(root, "RewardTarget", {0, 100}, {10, 10});
    auto reward = kit::Place(root, "Reward", {0, 100}, {220, 260});
    screen->rewardObj = reward;
    kit::Picture(reward, {.name = "Glow", .picture = kit::art::Kit("glow"), .size = {260, 260}});
    screen->rewardImg =
        kit::Picture(reward, {.name = "Icon", .picture = kit::art::Icon("coins"), .at = {0, 20}, .size = {160, 160}});
    // Light with an outline: the amount stands on the dark shade, not on a card.
    screen->rewardCount = kit::Heading(
        reward, {.text = "0", .at = {0, -95}, .size = {220, 70}, .fontSize = kit::type::Small, .name = "Amount"});
    screen->claimButton = kit::Button(root, {.name = "claim",
                                             .label = "Claim",
                                             .at = {0, -620},
                                             .tone = kit::Tone::Reward,
                                             .size = {460, 170},
                                             .onClick = kit::Call(screen, &GoldenTileRewardScreen::OnClickClaimBtn)});
    screen->tapToClaimText =
        kit::Heading(root, {.text = "Tap to claim", .at = {0, -480}, .size = {700, 90}, .name = "TapToClaim"})
            ->GetObjectRef();
    return root;
}

}  // namespace Quillon
