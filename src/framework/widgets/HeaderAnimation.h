#pragma once

// Pops the letters of a header one after another each time it becomes active: every letter grows to
// 1.5 and settles at 1, the next starting when the one before has settled.

#include "engine/tween/Tween.h"

#include <vector>

namespace Quillon {

class HeaderAnimation : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> headerLetter;  // in reading order
    float duration = 0.025f;
    float initialDelay = 0;
    float wait = 0;  // the pause between two letters' starts: 2 x duration

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween letters_;
};

}  // namespace Quillon
