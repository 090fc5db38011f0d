#pragma once

// The sound builder's own source of chance: splitmix64, small and the same on every machine and library, so
// that the same recipe always gives the same bytes.

namespace tools::sound {

inline unsigned long long Mix(unsigned long long x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

class Chance {
public:
    explicit Chance(unsigned long long seed) : state_(seed) {}
    unsigned long long Next() { return Mix(state_++); }
    // From 0 up to 1.
    double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
    // From -1 up to 1.
    double Signed() { return 2 * Unit() - 1; }

private:
    unsigned long long state_;
};

}  // namespace tools::sound
