#pragma once

// Turns a score into samples: every note rendered and placed, the room added, and the whole brought to the
// recipe's peak level. Music is rendered as a loop: nothing is left sounding past its end and the room's echo
// of the end carries on over the start, so the seam cannot be heard. Effects fade out at their very end.

#include "sound/SoundRecipe.h"

#include <string>
#include <vector>

namespace tools::sound {

struct Audio {
    int channels = 1;
    std::vector<float> samples;  // interleaved, from -1 to 1

    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
};

Audio Render(const Score& score);

// A 16-bit PCM WAV file at 44.1 kHz.
std::string EncodeWav(const Audio& audio);

}  // namespace tools::sound
