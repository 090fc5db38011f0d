/*
 * Builds the panel of the explanation and hands its parts to LumoPassInfoScreen, which animates
 * them. Small helpers give the steps a common look, and each part goes through Hidden, so it stays
 * at zero scale until the screen pops it in. A new part therefore needs both a field here and a
 * place in the screen's chain, or it never appears.
 */
#include "engine/ui/Image.h"
#include "features/lumo_pass/LumoPassInfoScreen.h"
#include "features/lumo_pass/LumoPassWindows.h"
#include "framework/kit/Kit.h"

namespace Quillon {

namespace {
using engine::Object;
using engine::Ref;

// Starts shrunk to nothing: the screen pops each part in.
Ref<Object> Hidden(Ref<Object> object) {
    // The screen's tweens end at scale 1, so the sizes given below are the final ones.
    object->Rect().SetLocalScale(0.0f);
    return object;
}

Ref<Object> StepText(Ref<Object> parent, const char* name, const char* text, float y) {
    return Hidden(
        kit::Body(
            parent,
            {.text = text, .at = {110, y}, .size = {620, 150}, .align = engine::ui::Align::MiddleLeft, .name = name})
            ->GetObjectRef());
}

// The defaults suit a step with a single picture; step 2 overrides them to fit two smaller ones
// side by side.
Ref<Object> StepPicture(Ref<Object> parent, const char* name, const std::string& picture, float y, float x = -300,
                        float size = 180) {
    return Hidden(
        kit::Picture(parent, {.name = name, .picture = picture, .at = {x, y}, .size = {size, size}})->GetObjectRef());
}

Ref<Object> Arrow(Ref<Object> parent, const char* name, float y) {
    return Hidden(
        kit::Picture(parent, {.name = name, .picture = kit::art::Icon("arrow_down"), .at = {-300, y}, .size = {90, 90}})
            ->GetObjectRef());
}
}  // namespace

Ref<Object> LumoPassInfoScreenTemplate(Ref<Object> parent) {
    auto screen = kit::Screen<LumoPassInfoScreen>(parent, {.name = "LumoPassInfoScreen"});
    auto root = screen->GetObjectRef();
    // The tint is applied only if the screen's root carries an image.
    if (auto backdrop = root->Get<engine::ui::Image>()) backdrop->color = kit::palette::Backdrop;

    auto panel = kit::Card(root, {.name = "Panel", .at = {0, 40}, .size = {1000, 1960}});
    // The parent of what the ribbon call returns is scaled, not the returned object alone, so
    // everything under that parent pops in together.
    screen->headingText =
        Hidden(kit::Ribbon(panel, {.name = "Heading", .text = "How it works", .at = {0, 900}, .width = 800})
                   ->GetObject()
                   .Parent());

    screen->step1Image = StepPicture(panel, "Step1Image", kit::art::Icon("play"), 640);
    // The level is spelled out in this text, while LumoPassMenu takes its gate from
    // QuillonConfig::LUMO_PASS_UNLOCK_LEVEL; a change to one has to be carried to the other.
    screen->step1Text = StepText(panel, "Step1Text", "Play levels from level 20 to win cups.", 640);
    screen->step1Arrow = Arrow(panel, "Step1Arrow", 470);

    // The two cups are 120 wide and 130 apart, which leaves a gap of 10; each count below shares
    // its cup's x.
    screen->step2Trophy1Image = StepPicture(panel, "Step2Cup1", kit::art::Icon("trophy"), 310, -400, 120);
    screen->step2Trophy2Image = StepPicture(panel, "Step2Cup2", kit::art::Icon("trophy"), 310, -270, 120);
    screen->step2Trophy1Text =
        Hidden(kit::Heading(panel, {.text = "x3", .at = {-400, 220}, .size = {120, 64}, .name = "Step2Cup1Text"})
                   ->GetObjectRef());
    screen->step2Trophy2Text =
        Hidden(kit::Heading(panel, {.text = "x2", .at = {-270, 220}, .size = {120, 64}, .name = "Step2Cup2Text"})
                   ->GetObjectRef());
    // The amounts repeat the "x3" and "x2" labels above, so the three texts change together.
    screen->step2Text = StepText(panel, "Step2Text", "Win at the first try for 3 cups, the second for 2.", 280);
    screen->step2Arrow = Arrow(panel, "Step2Arrow", 80);

    screen->step3Image = StepPicture(panel, "Step3Image", kit::art::Icon("season_pass"), -90);
    screen->step3Text = StepText(panel, "Step3Text", "Cups climb the tiers and unlock their rewards.", -90);

    screen->step4Image = StepPicture(panel, "Step4Image", kit::art::Icon("gift"), -400);
    screen->step4Text = StepText(panel, "Step4Text", "Claim them before the season ends.", -400);

    // The only control built here that leaves the screen. It is hidden like the rest and pops in
    // after step 4.
    screen->tapToContinueButton =
        Hidden(kit::Button(panel, {.name = "continue",
                                   .label = "Tap to continue",
                                   .at = {0, -800},
                                   .size = {640, 170},
                                   .onClick = kit::Call(screen, &LumoPassInfoScreen::OnCloseClick)})
                   ->GetObjectRef());
    return root;
}

}  // namespace Quillon
