/*
 * Builds the chest screen's whole object tree in code and stores each part in the field where
 * ChestRewardScreen or its ChestAnimator looks for it. The screen gets the layers that cover the
 * window, the header and the claim button; the animator gets everything that stands on the stage.
 * Creation order is drawing order, so the dim comes first, the chest comes after its glows and
 * shadow, and the claim button comes last. Most parts start transparent, inactive or scaled to
 * zero, and code elsewhere reveals them through the stored references.
 */
#include "economy/chests/ChestRewardScreen.h"
#include "engine/tween/TransformTweens.h"
#include "framework/kit/Kit.h"

namespace Quillon {

namespace {

using engine::Ref;
using engine::Vec2;
using engine::ui::ParticleSystem;

std::string ChestArt(const char* name) {
    return std::string("art/chests/") + name + ".svg";
}

// The chest stands a little above the middle, clear of the rectangle ad's band at the bottom.
constexpr Vec2 kStageAt{0, 120};
// Side of the square used for the stage, the chest and its picture alike. The slots and particle
// positions are fixed offsets from the stage's centre, so they do not follow when this size
// changes.
constexpr float kChestArt = 220;

// Builds one empty reward cell. The picture and the amount stay blank here; whoever asks for a
// cell fills them through the RewardItem, which holds references to the icon, the tile frame and
// the amount label.
Ref<engine::Object> RewardCell(Ref<engine::Object> parent) {
    auto cell = kit::Place(parent, "Reward", {}, {200, 200});
    auto item = cell->Add<RewardItem>();
    item->rootRectTransfrom = cell;

    auto halo = kit::Fill(cell, "Halo");
    // Negative insets push the halo 60 units past each side, so behind a 200 cell it is 320 wide
    // and high.
    halo->Rect().Stretch(-60, -60, -60, -60);
    auto haloImage = halo->Add<engine::ui::Image>();
    haloImage->picture = kit::art::Kit("glow");
    haloImage->color = kit::Rgb(0xffe7a0, 0.75f);
    haloImage->raycastTarget = false;

    auto tileBack = kit::Fill(cell, "TileBg");
    auto tileImage = tileBack->Add<engine::ui::Image>();
    tileImage->picture = "art/tile/frame.svg";
    tileImage->preserveAspect = true;
    tileImage->raycastTarget = false;
    // Off by default, so a cell shows a bare icon over its halo until the frame is switched on
    // through tileRewardBg.
    tileBack->SetActive(false);
    item->tileRewardBg = tileBack;

    auto icon = kit::Fill(cell, "Icon");
    icon->Rect().Stretch(16, 30, 16, 6);
    item->rewardImage = icon->Add<engine::ui::Image>();
    item->rewardImage->preserveAspect = true;
    item->rewardImage->raycastTarget = false;

    auto amount = kit::Heading(cell, {.text = "", .size = {200, 76}, .fontSize = kit::type::Button, .name = "Amount"});
    auto& rect = amount->Rect();
    // The label is anchored along the cell's bottom edge and centred on it. Its width is the
    // cell's plus 80, so a 200 cell gets a 280 label with room for long amounts, and half of its
    // 76 height (38) hangs below the cell.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({80, 76});
    item->rewardAmountText = amount;
    return cell;
}

// Makes a particle system that stays silent until it is played explicitly and then runs once. The
// small object only marks the point the particles come from.
Ref<ParticleSystem> Particles(Ref<engine::Object> parent, const char* name, Vec2 at) {
    auto object = kit::Place(parent, name, at, {10, 10});
    auto particles = object->Add<ParticleSystem>();
    particles->playOnEnable = false;
    particles->looping = false;
    return particles;
}

// Fills the animator's particle fields. It has to run before the chest object is made, so that the
// effects come before the chest among the stage's children and appear behind it. Positions are
// offsets from the stage's centre.
void SetUpParticles(ChestAnimator& animator, Ref<engine::Object> stage) {
    const engine::Color gold = kit::Rgb(0xffd45c);
    const engine::Color cream = kit::Rgb(0xfff8e7);

    auto burst = Particles(stage, "OpenBurst", {0, 40});
    burst->picture = kit::art::Icon("star");
    // All 36 stars leave at once at time zero. The drag then slows them, and a star that starts at
    // 80 has shrunk to 32 by the end of its life.
    burst->bursts = {{0, 36}};
    burst->lifetime = {0.6f, 1.1f};
    burst->speed = {500, 1000};
    burst->size = {40, 80};
    burst->drag = 2.5f;
    burst->angularVelocity = {-180, 180};
    burst->startColor = gold;
    burst->endColor = gold.WithAlpha(0);
    burst->endSizeFactor = 0.4f;
    animator.chestOpenBurstParticle = burst;

    auto sparkle = Particles(stage, "OpenSparkle", {0, 80});
    sparkle->picture = kit::art::Kit("glow");
    // Emission runs for 2.5 seconds at 18 a second, about 45 sparks. The last ones live up to 1.4
    // seconds more, so the effect can be seen for nearly 4 seconds.
    sparkle->duration = 2.5f;
    sparkle->emissionRate = 18;
    sparkle->shapeRadius = 120;
    sparkle->direction = 90;
    sparkle->spread = 60;
    sparkle->speed = {120, 260};
    sparkle->size = {30, 60};
    sparkle->lifetime = {0.8f, 1.4f};
    sparkle->startColor = cream;
    sparkle->endColor = gold.WithAlpha(0);
    animator.chestOpenParticle = sparkle;

    auto glow = Particles(stage, "BgGlow", {0, 60});
    glow->picture = kit::art::Kit("glow");
    glow->bursts = {{0, 6}};
    glow->speed = {10, 40};
    glow->size = {500, 800};
    glow->lifetime = {1.2f, 1.8f};
    glow->startColor = kit::Rgb(0xffe7a0, 0.45f);
    // Same colour with zero alpha, so the glow fades out without shifting its hue.
    glow->endColor = kit::Rgb(0xffe7a0, 0);
    animator.chestBgGlowParticle = glow;

    // One recipe for both confetti throwers; only the name, the side and the angle differ.
    auto confetti = [&](const char* name, float x, float direction) {
        auto particles = Particles(stage, name, {x, -200});
        particles->picture = kit::art::Kit("badge");
        particles->bursts = {{0, 40}};
        particles->direction = direction;
        particles->spread = 35;
        particles->speed = {1100, 1700};
        particles->size = {18, 34};
        // The y axis points up, so this pulls the pieces down. Even without drag a piece thrown
        // straight up at 1700 turns after about 1.1 seconds, and the shortest life is 1.4 seconds,
        // so every piece is seen falling as well as rising.
        particles->gravity = {0, -1600};
        particles->drag = 0.6f;
        particles->angularVelocity = {-400, 400};
        particles->lifetime = {1.4f, 2.0f};
        particles->startColor = kit::Rgb(0xff8a65);
        particles->endColor = kit::Rgb(0xffd45c, 0);
        return particles;
    };
    // The angles mirror each other around 90, which is straight up: 65 leans right from the left
    // side and 115 leans left from the right side, so both throw towards the middle. Change them
    // as a pair.
    animator.confettiLeftParticle = confetti("ConfettiLeft", -560, 65);
    animator.confettiRightParticle = confetti("ConfettiRight", 560, 115);
}

}  // namespace

Ref<engine::Object> ChestRewardScreenTemplate(Ref<engine::Object> parent) {
    auto root = kit::Fill(parent, "ChestRewardScreen");
    auto screen = root->Add<ChestRewardScreen>();
    // This group covers the whole tree, so one alpha fades the entire screen. The dim and the warm
    // layer below have groups of their own and can fade in separately.
    screen->screenCanvasGroup = root->Add<engine::ui::CanvasGroup>();

    // The dim over the window below swallows every tap: Claim is the only way out.
    auto dim = kit::Fill(root, "TransparentBg");
    auto dimImage = dim->Add<engine::ui::Image>();
    // Nearly opaque: the level-complete window below is busy, and its ribbon and rewards would read
    // through around the chest and its prizes.
    dimImage->color = kit::Rgb(0x2b1a0e, 0.95f);
    screen->transaprentBg = dim->Add<engine::ui::CanvasGroup>();
    screen->transaprentBg->alpha = 0;

    auto warm = kit::Fill(root, "Bg");
    auto warmImage = warm->Add<engine::ui::Image>();
    warmImage->color = kit::Rgb(0x3a2010, 0.35f);
    // The warm layer lies over the dim, so it stays out of hit testing and leaves the taps to the
    // dim.
    warmImage->raycastTarget = false;
    screen->bg = warm->Add<engine::ui::CanvasGroup>();
    screen->bg->alpha = 0;
    warm->SetActive(false);

    auto header = kit::Place(root, "Header", {0, 1060}, {820, 160});
    kit::Ribbon(header, {.name = "Ribbon", .text = "Chest Rewards", .width = 820});
    header->SetActive(false);
    screen->header = header;

    // Everything about the chest hangs under this one object, so moving kStageAt shifts the chest,
    // its effects and the reward slots together. The header, the fly-in origin and the claim
    // button are children of the root and stay where they are.
    auto stage = kit::Place(root, "Stage", kStageAt, {kChestArt, kChestArt});
    auto glow =
        kit::Picture(stage, {.name = "Glow", .picture = kit::art::Kit("glow"), .at = {0, 40}, .size = {1000, 1000}});
    glow->color = kit::Rgb(0xffe7a0, 0.55f);
    screen->glow = glow->GetObjectRef();

    auto animator = stage->Add<ChestAnimator>();
    screen->chestAnimator = animator;
    animator->center = kit::Place(stage, "Center", {0, 0}, {10, 10});

    auto openGlow =
        kit::Picture(stage, {.name = "OpenGlow", .picture = kit::art::Kit("glow"), .at = {0, 60}, .size = {760, 760}});
    openGlow->color = kit::Rgb(0xfff2c0, 0.9f);
    openGlow->GetObject().SetActive(false);
    animator->openChestGlow = openGlow->GetObjectRef();
    // The glow turns slowly behind the open chest.
    engine::tween::Rotate(openGlow->GetObjectRef(), 360, 12, engine::tween::RotateMode::Beyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1);

    auto shadow =
        kit::Picture(stage, {.name = "Shadow", .picture = kit::art::Kit("glow"), .at = {0, -210}, .size = {520, 150}});
    shadow->color = kit::Rgb(0x2b1a0e, 0.7f);
    animator->chestShadow = shadow->GetObject().Add<engine::ui::CanvasGroup>();
    // The shadow starts invisible and at 0.6 of its size, 312 by 90 instead of 520 by 150, which
    // leaves it room to grow and darken under the chest.
    animator->chestShadow->alpha = 0;
    shadow->GetObject().Rect().SetLocalScale(0.6f);

    SetUpParticles(*animator, stage);

    auto chest = kit::Place(stage, "Chest", {0, 0}, {kChestArt, kChestArt});
    animator->chest = chest;
    // The same object fills both chest and chestRectTransfrom, and its canvas group fades the
    // picture with it. Keep the two references on one object.
    animator->chestRectTransfrom = chest;
    animator->chestCanvasGroup = chest->Add<engine::ui::CanvasGroup>();
    animator->chestImage = kit::Picture(chest, {.name = "Image", .size = {kChestArt, kChestArt}});
    // Each kind of chest has a closed and an open picture. The file names do not follow the field
    // names throughout: the common chest uses the fortune art and the custom chest uses the month
    // art.
    animator->levelChestClosedSprite = ChestArt("level_closed");
    animator->levelChestOpenSprite = ChestArt("level_open");
    animator->journeyChestClosedSprite = ChestArt("journey_closed");
    animator->journeyChestOpenSprite = ChestArt("journey_open");
    animator->commonChestClosedSprite = ChestArt("fortune_closed");
    animator->commonChestOpenSprite = ChestArt("fortune_open");
    animator->customhestClosedSprite = ChestArt("month_closed");
    animator->customChestOpenSprite = ChestArt("month_open");
    animator->timedEventClosedSprite = ChestArt("event_closed");
    animator->timedEventChestOpenSprite = ChestArt("event_open");

    // The cells sit in front of the chest; their slots stand above it, a row of three under a row of two.
    auto rewardParent = kit::Place(stage, "Rewards", {0, 0}, {10, 10});
    animator->rewardParent = rewardParent;
    // A function stands in for a prefab: each call builds a fresh cell under the given parent.
    animator->rewardPrefab = RewardCell;
    auto slot = [&](const char* name, Vec2 at) { return kit::Place(rewardParent, name, at, {10, 10}); };
    // Each reward count has its own set of slots, measured from the stage's centre. The stage
    // itself sits 120 above the middle, so a slot at 470 is 590 above the middle of the screen.
    animator->oneObjectPosition = slot("One", {0, 470});
    animator->twoObjectPosition = {slot("Two0", {-190, 470}), slot("Two1", {190, 470})};
    animator->threeObjectPosition = {slot("Three0", {-290, 430}), slot("Three1", {0, 520}), slot("Three2", {290, 430})};
    // The first three slots are the lower row and the last two the upper one. The upper row lands
    // at 720 + 120 = 840, so a 200 high cell there reaches 940 and stays below the header, whose
    // lower edge is at 1060 - 80 = 980.
    animator->fiveObjectPosition = {slot("Five0", {-290, 430}), slot("Five1", {0, 430}), slot("Five2", {290, 430}),
                                    slot("Five3", {-150, 720}), slot("Five4", {150, 720})};
    // A child of the root, not of the stage, so its 700 below the middle is counted from the
    // screen's centre and lies 820 below the chest.
    animator->originRectTransfrom = kit::Place(root, "Origin", {0, -700}, {200, 200});

    auto claim = kit::Button(root, {.name = "claim",
                                    .label = "Claim",
                                    .at = {0, -430},
                                    .size = {460, 170},
                                    .onClick = kit::Call(screen, &ChestRewardScreen::OnClickClaim)});
    // At scale zero the button cannot be seen and has no area to tap, so Claim is out of reach
    // until the screen scales it up.
    claim->GetObject().Rect().SetLocalScale(0);
    screen->claimButton = claim;
    // The sparkle is a child of the button, so it follows the button's position and scale.
    auto claimSparkle = Particles(claim->GetObjectRef(), "Sparkle", {0, 0});
    claimSparkle->picture = kit::art::Icon("star");
    claimSparkle->bursts = {{0, 20}};
    claimSparkle->speed = {300, 600};
    claimSparkle->drag = 3;
    claimSparkle->size = {26, 48};
    claimSparkle->startColor = kit::Rgb(0xffd45c);
    claimSparkle->endColor = kit::Rgb(0xffd45c, 0);
    screen->claimButtonParticleOnClick = claimSparkle;
    return root;
}

}  // namespace Quillon
