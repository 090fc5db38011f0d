#pragma once

// Stops the home music on request, for controls bound in a window's template. QuillOnboardingBGHandler
// marks the onboarding scene's sound object and does nothing.

#include "engine/scene/Object.h"

class QuillMainMenuBGHandler : public engine::Component {
public:
    void PauseMusic();
};

class QuillOnboardingBGHandler : public engine::Component {};
