#pragma once

// A sound recipe is the short text in content/sound/ from which one clip of the game is synthesised. An effect
// lists a handful of notes; a piece of music names a scale, a tempo, sections of chords and melodies, and the
// parts that play them. Reading a recipe checks every rule and unrolls it into a flat score of notes, so the
// synthesiser only ever meets sound input.

#include <stdexcept>
#include <string>
#include <vector>

namespace tools::sound {

// A recipe that breaks a rule, told by its file, the key inside it and the rule.
class RecipeError : public std::runtime_error {
public:
    RecipeError(std::string file, std::string key, std::string rule);
    const std::string file;
    const std::string key;
    const std::string rule;
};

enum class Voice { Mallet, Pluck, Pad, Bell, Bass, Sine, Noise };

// One sounding event. Times are in seconds from the start of the clip.
struct Note {
    Voice voice = Voice::Sine;
    double at = 0;
    double frequency = 0;  // Hz; unused by noise
    double length = 0;     // held time; the release follows it
    double attack = 0;
    double release = 0;
    double gain = 1;
    double pan = 0;               // -1 left to 1 right
    double glide = 0;             // semitones reached at the end of the held time
    double toneFrom = 0;          // noise: band centre at the start, Hz
    double toneTo = 0;            // noise: band centre at the end of the held time, Hz
    unsigned long long seed = 0;  // noise and plucked strings draw from it
};

struct Score {
    bool music = false;
    double level = -6;    // peak level in dB below full scale
    double reverb = 0;    // wet share, 0 to 1
    double room = 0.5;    // reverb size, 0 to 1
    double duration = 0;  // music: the loop's length; effects: where the clip ends
    std::vector<Note> notes;
};

// Reads one recipe. FILE names it in errors; MUSIC says whether the clip it stands for is a piece of music.
Score ReadRecipe(const std::string& file, const std::string& text, bool music);

}  // namespace tools::sound
