/*
 * Keeps references to the parts of the explanation, which a template fills in, and starts their
 * animation when the screen is enabled. The parts are read as their turn comes, and an unset one
 * is skipped without holding up the rest.
 */
#pragma once

// How the season pass works, in four steps that pop in one after another over the pass screen.

#include "engine/scene/Object.h"
#include "framework/windows/ScreenBase.h"

namespace Quillon {

class LumoPassInfoScreen : public ScreenBase {
public:
    engine::Ref<engine::Object> headingText;
    engine::Ref<engine::Object> step1Image;
    engine::Ref<engine::Object> step1Text;
    engine::Ref<engine::Object> step1Arrow;
    engine::Ref<engine::Object> step2Trophy1Image;
    engine::Ref<engine::Object> step2Trophy2Image;
    engine::Ref<engine::Object> step2Trophy1Text;
    engine::Ref<engine::Object> step2Trophy2Text;
    engine::Ref<engine::Object> step2Text;
    engine::Ref<engine::Object> step2Arrow;
    engine::Ref<engine::Object> step3Image;
    engine::Ref<engine::Object> step3Text;
    engine::Ref<engine::Object> step4Image;
    engine::Ref<engine::Object> step4Text;
    // Comes last in the chain, so the way out shows only after all four steps.
    engine::Ref<engine::Object> tapToContinueButton;

    void OnCloseClick() override;

protected:
    void OnEnable() override;

private:
    // Times are in seconds. `done` runs when the tween completes, or at once if `target` is null.
    void PopIn(engine::Ref<engine::Object> target, float duration, float delay, std::function<void()> done = {});
};

}  // namespace Quillon
