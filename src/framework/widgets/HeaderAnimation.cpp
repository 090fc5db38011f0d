#include "framework/widgets/HeaderAnimation.h"

#include "engine/tween/TransformTweens.h"

namespace Quillon {

void HeaderAnimation::Awake() {
    wait = 2 * duration;
}

void HeaderAnimation::OnEnable() {
    for (auto& letter : headerLetter)
        if (letter) letter->Rect().SetLocalScale(0);
    letters_.Kill();
    letters_ = engine::Tween::Sequence(this);
    float at = initialDelay;
    for (auto& letter : headerLetter) {
        if (!letter) continue;
        letters_.Insert(at, engine::tween::Scale(letter, 1.5f, duration));
        letters_.Insert(at + duration, engine::tween::Scale(letter, 1, duration));
        at += wait;
    }
}

void HeaderAnimation::OnDisable() {
    // As a routine would, the letters stop where they are when the header is hidden.
    letters_.Kill();
}

}  // namespace Quillon
