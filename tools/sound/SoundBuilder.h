#pragma once

// Builds the game's sound: one WAV file for every clip the game names, from the recipe of the same name in
// content/sound/. A folder with a recipe missing, a recipe for no clip, or a recipe that breaks a rule stops
// the build and names the file, the key and the rule.

#include <filesystem>
#include <string>
#include <vector>

namespace tools::sound {

struct GameClip {
    const char* name;  // as the game's clip ids are spelt
    bool music;        // looped by the game
};

const std::vector<GameClip>& GameClips();

// The WAV bytes of one recipe; FILE names it in errors.
std::string BuildClip(const std::string& file, const std::string& text, bool music);

// Reads SOURCE/sound/*.json and writes OUT/sound/NAME.wav for each.
void BuildSound(const std::filesystem::path& source, const std::filesystem::path& out);

}  // namespace tools::sound
