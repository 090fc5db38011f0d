#include "sound/NoteVoice.h"

#include "sound/Chance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tools::sound {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNyquistGuard = 0.42 * kSampleRate;

// A table makes the many partials of pads and bells cheap, and gives the same numbers on every run.
class SineTable {
public:
    SineTable() {
        for (size_t i = 0; i <= kSize; ++i)
            table_[i] = std::sin(2 * kPi * static_cast<double>(i) / kSize);
    }
    // PHASE counts whole turns.
    double operator()(double phase) const {
        double position = (phase - std::floor(phase)) * kSize;
        size_t index = static_cast<size_t>(position);
        double fraction = position - static_cast<double>(index);
        return table_[index] + (table_[index + 1] - table_[index]) * fraction;
    }

private:
    static constexpr size_t kSize = 4096;
    std::array<double, kSize + 1> table_{};
};

const SineTable& Sine() {
    static const SineTable table;
    return table;
}

// Raised-cosine attack and release: no corner anywhere, so nothing clicks.
double Envelope(const Note& note, double t) {
    // cos(pi u) read from the sine table, a quarter turn on.
    const SineTable& sine = Sine();
    double value = 1;
    if (t < note.attack) value *= 0.5 - 0.5 * sine(0.5 * t / note.attack + 0.25);
    if (t > note.length) value *= 0.5 + 0.5 * sine(0.5 * std::min(1.0, (t - note.length) / note.release) + 0.25);
    return value;
}

// The pitch factor of a glide; it eases out, as a voice does when it bends.
double GlideFactor(const Note& note, double t) {
    if (note.glide == 0) return 1;
    double u = std::min(1.0, t / note.length);
    return std::pow(2.0, note.glide / 12.0 * (1 - (1 - u) * (1 - u)));
}

struct Partial {
    double ratio;
    double amplitude;
    double decay;  // seconds to fall to 1/e; 0 holds
};

// Additive synthesis over a set of partials, each with its own decay and starting phase.
void AddPartials(const Note& note, const std::vector<Partial>& partials, std::vector<float>& out,
                 const std::vector<double>& startPhases) {
    const SineTable& sine = Sine();
    double dt = 1.0 / kSampleRate;
    for (size_t k = 0; k < partials.size(); ++k) {
        const Partial& partial = partials[k];
        double top = note.frequency * partial.ratio * std::max(1.0, std::pow(2.0, note.glide / 12.0));
        if (top > kNyquistGuard) continue;
        double phase = startPhases.empty() ? 0.0 : startPhases[k];
        double fall = partial.decay > 0 ? std::exp(-dt / partial.decay) : 1.0;
        double level = partial.amplitude;
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) * dt;
            out[i] += static_cast<float>(level * sine(phase));
            phase += note.frequency * partial.ratio * GlideFactor(note, t) * dt;
            level *= fall;
        }
    }
}

void Mallet(const Note& note, std::vector<float>& out) {
    // A tuned bar: its overtones lie near 4 and 10 times the fundamental and die away fast, the softer the
    // mallet the faster.
    double ring = 0.25 + 0.9 * std::pow(220.0 / note.frequency, 0.5);
    AddPartials(note, {{1, 1.15, ring}, {3.93, 0.23, ring * 0.16}, {9.5, 0.05, ring * 0.05}}, out, {});
}

void Bell(const Note& note, std::vector<float>& out) {
    double ring = 1.6 * std::pow(660.0 / note.frequency, 0.35);
    AddPartials(note,
                {{1, 0.85, ring},
                 {1.0028, 0.3, ring},
                 {2.005, 0.36, ring * 0.7},
                 {2.76, 0.22, ring * 0.45},
                 {4.07, 0.12, ring * 0.3},
                 {5.43, 0.06, ring * 0.18}},
                out, {});
}

void Tone(const Note& note, std::vector<float>& out) {
    AddPartials(note, {{1, 1, 0}, {2, 0.08, 0}}, out, {});
}

void Bass(const Note& note, std::vector<float>& out) {
    AddPartials(note, {{1, 0.55, 0}, {1, 0.45, 0.5}, {2, 0.2, 0.6}, {3, 0.05, 0.3}}, out, {});
}

void Pad(const Note& note, std::vector<float>& out) {
    // Soft harmonics in one cycle of a table, read by two voices slightly apart in pitch: they beat slowly
    // against each other, which makes the pad breathe. The table is cut below the highest pitch reached.
    constexpr size_t kSize = 2048;
    std::vector<double> cycle(kSize + 1, 0.0);
    Chance chance(note.seed);
    double top = note.frequency * std::max(1.0, std::pow(2.0, note.glide / 12.0)) * 1.0035;
    const SineTable& sine = Sine();
    for (int n = 1; n <= 24 && n * top < kNyquistGuard; ++n) {
        double amplitude = std::pow(n, -1.4) * std::exp(-n * note.frequency / 2200.0);
        if (amplitude < 0.003) break;
        double start = chance.Unit();
        for (size_t i = 0; i <= kSize; ++i) {
            cycle[i] += amplitude * sine(start + static_cast<double>(n * i) / kSize);
        }
    }
    double dt = 1.0 / kSampleRate;
    std::array<double, 2> phases{chance.Unit(), chance.Unit()};
    std::array<double, 2> detune{1.0035, 0.9965};
    for (size_t i = 0; i < out.size(); ++i) {
        double value = 0;
        double glide = GlideFactor(note, static_cast<double>(i) * dt);
        for (size_t v = 0; v < 2; ++v) {
            double position = phases[v] * kSize;
            size_t index = static_cast<size_t>(position);
            double fraction = position - static_cast<double>(index);
            value += cycle[index] + (cycle[index + 1] - cycle[index]) * fraction;
            phases[v] += note.frequency * detune[v] * glide * dt;
            phases[v] -= std::floor(phases[v]);
        }
        out[i] = static_cast<float>(0.75 * value);
    }
}

void Pluck(const Note& note, std::vector<float>& out) {
    // A plucked string: a burst of soft noise circulating in a delay line as long as one period, losing its
    // highs on every pass.
    double period = kSampleRate / note.frequency;
    double delay = period - 0.5;
    double ring = 0.35 + 1.1 * std::pow(220.0 / note.frequency, 0.6);
    double loss = std::exp(-1.0 / (note.frequency * ring));
    size_t burst = static_cast<size_t>(period);
    std::vector<double> excitation(burst);
    Chance noise(note.seed);
    // A soft finger, not a pick: the burst is smoothed twice, the more for low strings, then brought back to
    // full size with its offset removed, which a string would otherwise hold as a slowly dying bias.
    double smoothing = std::clamp(10 * note.frequency / kSampleRate, 0.1, 0.6);
    double first = 0;
    double second = 0;
    double mean = 0;
    for (double& x : excitation) {
        first += smoothing * (noise.Signed() - first);
        second += smoothing * (first - second);
        x = second;
        mean += x / static_cast<double>(burst);
    }
    double largest = 1e-9;
    // A window over the burst joins its end to its start, or the string would carry a step round and round.
    for (size_t i = 0; i < burst; ++i) {
        double window = 0.5 - 0.5 * std::cos(2 * kPi * (static_cast<double>(i) + 0.5) / static_cast<double>(burst));
        excitation[i] = (excitation[i] - mean) * window;
        largest = std::max(largest, std::abs(excitation[i]));
    }
    for (double& x : excitation)
        x /= largest;
    std::vector<double> y(out.size());
    double previous = 0;
    for (size_t n = 0; n < y.size(); ++n) {
        double read = static_cast<double>(n) - delay;
        double delayed = 0;
        if (read >= 0) {
            size_t i = static_cast<size_t>(read);
            double fraction = read - static_cast<double>(i);
            delayed = y[i] + (y[i + 1] - y[i]) * fraction;
        }
        double input = n < burst ? excitation[n] : 0.0;
        y[n] = input + loss * 0.5 * (delayed + previous);
        previous = delayed;
    }
    for (size_t n = 0; n < y.size(); ++n)
        out[n] = static_cast<float>(y[n] * 2.0);
}

void TunedNoise(const Note& note, std::vector<float>& out) {
    // White noise through a band-pass whose centre moves from one tone to the other: wind, brushes, shakers.
    Chance noise(note.seed);
    double s1 = 0;
    double s2 = 0;
    double damping = 1 / (2 * 1.2);
    double sweep = note.toneTo / note.toneFrom;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double centre = note.toneFrom * std::pow(sweep, std::min(1.0, t / note.length));
        double g = std::tan(kPi * std::min(centre, kNyquistGuard) / kSampleRate);
        double h = 1 / (1 + 2 * damping * g + g * g);
        double high = (noise.Signed() - (2 * damping + g) * s1 - s2) * h;
        double band = g * high + s1;
        s1 = g * high + band;
        double low = g * band + s2;
        s2 = g * band + low;
        out[i] = static_cast<float>(2 * damping * band);
    }
}

}  // namespace

std::vector<float> RenderNote(const Note& note) {
    size_t frames = static_cast<size_t>(std::ceil((note.length + note.release) * kSampleRate)) + 1;
    std::vector<float> out(frames, 0.0f);
    switch (note.voice) {
        case Voice::Mallet: Mallet(note, out); break;
        case Voice::Pluck: Pluck(note, out); break;
        case Voice::Pad: Pad(note, out); break;
        case Voice::Bell: Bell(note, out); break;
        case Voice::Bass: Bass(note, out); break;
        case Voice::Sine: Tone(note, out); break;
        case Voice::Noise: TunedNoise(note, out); break;
    }
    for (size_t i = 0; i < frames; ++i) {
        out[i] *= static_cast<float>(note.gain * Envelope(note, static_cast<double>(i) / kSampleRate));
    }
    out.back() = 0.0f;
    return out;
}

}  // namespace tools::sound
