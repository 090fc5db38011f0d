/*
 * Swaps the finger's picture as cycles end, with alt choosing delayed or immediate straightening.
 */
#include "framework/widgets/TapAnimation.h"

void TapAnimation::OnComplete() {
    if (!GetObject().ActiveInHierarchy()) return;
    if (image) image->picture = bentFinger;
    // alt starts at 0, so the first cycle waits.
    if (alt % 2 == 0)
        Invoke([this] { Straighten(); }, kBentSeconds);
    else
        Straighten();
}

void TapAnimation::Straighten() {
    ++alt;
    if (image) image->picture = straightFinger;
}
