#pragma once

// The instruments of the game's sound: soft mallets, bells, plucked strings, pads, a round bass, a plain tone
// and tuned noise. Each renders one note, from the first sample of its attack to the last of its release, so
// that every note starts and ends at silence.
// At a gain of 1 every voice is about as loud as the others over its first half second, so recipes balance
// parts by their gains alone.

#include "sound/SoundRecipe.h"

#include <vector>

namespace tools::sound {

constexpr int kSampleRate = 44100;

std::vector<float> RenderNote(const Note& note);

}  // namespace tools::sound
