#include "sound/SoundRenderer.h"

#include "sound/NoteVoice.h"
#include "sound/Reverb.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools::sound {

namespace {

// Longer than the largest room takes to fall silent.
constexpr double kRoomMemory = 8.0;
// The end of an effect fades over this long, so that the last of the room's echo does not stop dead.
constexpr double kEffectEndFade = 0.08;

void Place(Note note, std::vector<double>& left, std::vector<double>& right, const Score& score) {
    bool stereo = score.music;
    if (score.music && note.at + note.length + note.release > score.duration) {
        // A loop leaves nothing sounding past its end: the note lets go early and its own release ends there,
        // while the room's echo carries over the seam.
        note.release = std::max(0.005, std::min(note.release, score.duration - note.at));
        note.length = std::max(0.0, score.duration - note.at - note.release);
    }
    std::vector<float> samples = RenderNote(note);
    size_t frames = left.size();
    size_t start = static_cast<size_t>(std::lround(note.at * kSampleRate));
    if (start >= frames) return;
    size_t count = std::min(samples.size(), frames - start);
    double angle = (note.pan + 1) * std::numbers::pi / 4;
    double toLeft = stereo ? std::cos(angle) * std::numbers::sqrt2 : 1.0;
    double toRight = stereo ? std::sin(angle) * std::numbers::sqrt2 : 0.0;
    for (size_t i = 0; i < count; ++i) {
        left[start + i] += samples[i] * toLeft;
        if (stereo) right[start + i] += samples[i] * toRight;
    }
}

// The room's answer to CHANNEL. For a loop the room first hears the loop's last seconds, so that its start
// carries the echo of the end just as it will when the game plays the loop round; the echo has died away
// long before those seconds are up.
std::vector<double> Room(const Score& score, const std::vector<double>& dry, int channel) {
    Reverb reverb(score.room, channel);
    std::vector<double> wet(dry.size());
    if (score.music) {
        size_t lead = std::min(dry.size(), static_cast<size_t>(kRoomMemory * kSampleRate));
        for (size_t i = dry.size() - lead; i < dry.size(); ++i)
            reverb.Process(dry[i]);
    }
    for (size_t i = 0; i < dry.size(); ++i)
        wet[i] = dry[i] + score.reverb * reverb.Process(dry[i]);
    return wet;
}

}  // namespace

Audio Render(const Score& score) {
    size_t frames = static_cast<size_t>(std::ceil(score.duration * kSampleRate));
    bool stereo = score.music;
    std::vector<double> left(frames, 0.0);
    std::vector<double> right(stereo ? frames : 0, 0.0);
    for (const Note& note : score.notes)
        Place(note, left, right, score);

    std::vector<std::vector<double>> channels{Room(score, left, 0)};
    if (stereo) channels.push_back(Room(score, right, 1));
    if (!score.music) {
        size_t fade = std::min(frames, static_cast<size_t>(kEffectEndFade * kSampleRate));
        for (size_t i = 0; i < fade; ++i) {
            double u = static_cast<double>(i + 1) / static_cast<double>(fade);
            channels[0][frames - fade + i] *= 0.5 + 0.5 * std::cos(std::numbers::pi * u);
        }
    }

    double peak = 0;
    for (const auto& channel : channels) {
        for (double sample : channel)
            peak = std::max(peak, std::abs(sample));
    }
    double scale = peak > 0 ? std::pow(10.0, score.level / 20) / peak : 0.0;
    Audio audio{.channels = stereo ? 2 : 1};
    audio.samples.resize(frames * channels.size());
    for (size_t i = 0; i < frames; ++i) {
        for (size_t c = 0; c < channels.size(); ++c) {
            audio.samples[i * channels.size() + c] = static_cast<float>(channels[c][i] * scale);
        }
    }
    return audio;
}

std::string EncodeWav(const Audio& audio) {
    std::string bytes;
    auto put = [&](unsigned long value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    unsigned long channels = static_cast<unsigned long>(audio.channels);
    unsigned long data = audio.samples.size() * 2;
    bytes += "RIFF";
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(channels, 2);
    put(kSampleRate, 4);
    put(kSampleRate * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    bytes += "data";
    put(data, 4);
    for (float sample : audio.samples) {
        long value = std::lround(std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767);
        put(static_cast<unsigned long>(value) & 0xffff, 2);
    }
    return bytes;
}

}  // namespace tools::sound
