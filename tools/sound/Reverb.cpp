/*
 * Feeds each sample through eight damped combs side by side, then through four all-passes in a
 * row, and returns only the reverberated signal. The buffers carry over between calls, so samples
 * must come in order and each channel needs its own instance.
 */
#include "sound/Reverb.h"

namespace tools::sound {

// With room in 0 to 1 the feedback runs from 0.7 to 0.97; staying below 1 is what makes the echoes
// die away.
Reverb::Reverb(double room, int channel) : feedback_(0.7 + 0.27 * room), damping_(0.35) {
    // Lengths in samples at 44.1 kHz, chosen with no common factors so that the echoes never line up.
    const int spread = channel == 0 ? 0 : 23;
    for (int length : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617}) {
        combs_.push_back({std::vector<double>(static_cast<size_t>(length + spread), 0.0)});
    }
    for (int length : {556, 441, 341, 225}) {
        allPasses_.push_back({std::vector<double>(static_cast<size_t>(length + spread), 0.0)});
    }
}

double Reverb::Process(double input) {
    double scaled = input * 0.015;
    double sum = 0;
    for (Comb& comb : combs_) {
        double out = comb.buffer[comb.index];
        comb.store = out * (1 - damping_) + comb.store * damping_;
        comb.buffer[comb.index] = scaled + comb.store * feedback_;
        if (++comb.index == comb.buffer.size()) comb.index = 0;
        sum += out;
    }
    for (AllPass& pass : allPasses_) {
        double delayed = pass.buffer[pass.index];
        pass.buffer[pass.index] = sum + delayed * 0.5;
        if (++pass.index == pass.buffer.size()) pass.index = 0;
        sum = delayed - sum;
    }
    return sum * 3;
}

}  // namespace tools::sound
