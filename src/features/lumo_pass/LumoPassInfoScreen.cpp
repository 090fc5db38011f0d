/*
 * Plays the explanation as a chain of scale tweens, each step started by the completion of the
 * last part of the step before. Opening the screen starts with the heading and ends with the
 * button, about 3 seconds later; closing kills the running tweens and takes the top additive
 * screen off.
 */
#include "features/lumo_pass/LumoPassInfoScreen.h"

#include "engine/tween/TransformTweens.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

void LumoPassInfoScreen::PopIn(engine::Ref<engine::Object> target, float duration, float delay,
                               std::function<void()> done) {
    if (!target) {
        // A missing part still calls done, otherwise every later step and the button would stay at
        // zero size.
        if (done) done();
        return;
    }
    auto tween = engine::tween::Scale(target, 1.0f, duration).SetEase(engine::Ease::OutBack).SetDelay(delay);
    if (done) tween.OnComplete(std::move(done));
}

void LumoPassInfoScreen::OnEnable() {
    engine::Ref<LumoPassInfoScreen> self(this);
    // Each step waits for the one before it; a closed screen drops the rest with its objects.
    auto step4 = [self] {
        // The steps are defined last to first because each lambda captures the next one by value.
        if (!self) return;
        self->PopIn(self->step4Image, 0.3f, 0);
        self->PopIn(self->step4Text, 0.3f, 0.1f, [self] {
            if (self) self->PopIn(self->tapToContinueButton, 0.3f, 0);
        });
    };
    auto step3 = [self, step4] {
        if (!self) return;
        self->PopIn(self->step3Image, 0.3f, 0);
        // The text carries the chain on because it ends last: 0.1 of delay plus 0.3 is 0.4
        // seconds, against 0.3 for the picture.
        self->PopIn(self->step3Text, 0.3f, 0.1f, step4);
    };
    auto step2 = [self, step3] {
        if (!self) return;
        self->PopIn(self->step2Trophy1Image, 0.3f, 0);
        self->PopIn(self->step2Trophy2Image, 0.3f, 0);
        self->PopIn(self->step2Trophy1Text, 0.3f, 0.1f);
        self->PopIn(self->step2Trophy2Text, 0.3f, 0.1f);
        self->PopIn(self->step2Text, 0.3f, 0.1f, [self, step3] {
            if (self) self->PopIn(self->step2Arrow, 0.3f, 0, step3);
        });
    };
    auto step1 = [self, step2] {
        if (!self) return;
        self->PopIn(self->step1Image, 0.3f, 0);
        self->PopIn(self->step1Text, 0.3f, 0.1f, [self, step2] {
            if (self) self->PopIn(self->step1Arrow, 0.5f, 0, step2);
        });
    };
    PopIn(headingText, 0.3f, 0, step1);
}

void LumoPassInfoScreen::OnCloseClick() {
    // Stopped before the screen closes, so no completion goes on to start a further step.
    engine::Tween::KillAll();
    if (auto manager = ScreenManager::Instance) manager->CloseLastAdditiveScreen();
}

}  // namespace Quillon
