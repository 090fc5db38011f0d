#pragma once

// A small hall: parallel damped combs into a chain of all-passes, one set a channel with slightly different
// lengths so that stereo music gets width. It puts every voice in the same garden air.

#include <vector>

namespace tools::sound {

class Reverb {
public:
    // ROOM from 0 (small, short) to 1 (large, long); CHANNEL picks the set of lengths.
    Reverb(double room, int channel);
    double Process(double input);

private:
    struct Comb {
        std::vector<double> buffer;
        size_t index = 0;
        double store = 0;
    };
    struct AllPass {
        std::vector<double> buffer;
        size_t index = 0;
    };
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
    double feedback_;
    double damping_;
};

}  // namespace tools::sound
