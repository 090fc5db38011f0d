/*
 * Switches the particle object on only when both the given flag and the global effects setting
 * allow it.
 */
#include "framework/widgets/UIParticleEffect.h"

#include "framework/state/GlobalVariables.h"

namespace Quillon {

void UIParticleEffect::Start() {
    EnableAndDisableEffect(enableParticle);
}

void UIParticleEffect::EnableAndDisableEffect(bool value) {
    if (uiParticle) uiParticle->SetActive(value && GlobalVariables::enableUIEffects);
}

}  // namespace Quillon
