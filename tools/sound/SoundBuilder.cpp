/*
 * Turns a folder of recipes into WAV files in three stages: match the file names against the clip
 * table in both directions, parse each recipe into a Score, then render and write on worker
 * threads. An error in the first two stages throws before any output is written. The workers share
 * the scores, an atomic index that hands out the work and one failure slot per clip.
 */
#include "sound/SoundBuilder.h"

#include "sound/SoundRecipe.h"
#include "sound/SoundRenderer.h"

#include <atomic>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace tools::sound {

// The music flag decides which kind of recipe a clip accepts: ReadRecipe rejects an effect recipe
// for a clip marked true, and the reverse. The names must match the recipe file names without
// their extension.
const std::vector<GameClip>& GameClips() {
    static const std::vector<GameClip> clips{
        {"AUDIO_CLIP_BUTTON_CLICK", false},
        {"AUDIO_CLIP_HOME_SCREEN_MUSIC", true},
        {"AUDIO_CLIP_IN_GAME_MUSIC", true},
        {"AUDIO_CLIP_DOOR_CLOSE", false},
        {"AUDIO_CLIP_TILES_ARRANGE_OR_RESET_SFX", false},
        {"AUDIO_CLIP_TILES_POP_SFX", false},
        {"AUDIO_CLIP_LEVELCOMPLETE_SFX", false},
        {"AUDIO_CLIP_REWARD_SCREEN_SFX", false},
        {"AUDIO_CLIP_DOOR_OPEN", false},
        {"AUDIO_CLIP_BUTTON_CLICK_ON_GOLDENTILE", false},
        {"AUDIO_CLIP_IN_GAME_MUSIC_LAZYLEAVES", true},
        {"AUDIO_CLIP_IN_GAME_MUSIC_FORESTFORTUNE", true},
        {"AUDIO_CLIP_IN_GAME_MUSIC_SNOOZYSUMMER", true},
        {"AUDIO_CLIP_IN_GAME_MUSIC_BREEZYBACKYARD", true},
        {"AUDIO_CLIP_IN_GAME_MUSIC_DRAMATICDAWN", true},
        {"AUDIO_CLIP_IN_HOME_SCREEN_GOLDENTILE", false},
        {"AUDIO_CLIP_IN_HOME_SCREEN_GIFTOPENBOX", false},
        {"AUDIO_CLIP_IN_HOME_SCREEN_TROPHYREWARD", false},
        {"AUDIO_CLIP_IN_HOME_SCREEN_GEMREWARD", false},
        {"AUDIO_CLIP_IN_HOME_SCREEN_COINREWARD", false},
        {"AUDIO_CLIP_GOLDENTILE_BREAK_SFX", false},
        {"AUDIO_CLIP_COLOR_CLICK", false},
        {"AUDIO_CLIP_SPARKLE_ANIMATION_ON_OK", false},
        {"AUDIO_CLIP_COUNT_DOWN_SFX", false},
        {"AUDIO_CLIP_COUNT_DOWN_END_SFX", false},
        {"AUDIO_CLIP_OUT_OF_TIME_SFX", false},
    };
    return clips;
}

// Does in memory, for one recipe, what BuildSound does for the folder; there the reading is split
// off so that it can finish for all clips first.
std::string BuildClip(const std::string& file, const std::string& text, bool music) {
    return EncodeWav(Render(ReadRecipe(file, text, music)));
}

namespace {

// The machines that build the game are shared; three threads are enough to stay well inside the budget.
constexpr int kWorkers = 3;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RecipeError(path.string(), "(file)", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes to a neighbour such as NAME.wav.partial and then renames it, so when the check below
// throws, an earlier file under the final name is left as it was. The inner block closes the
// stream before the rename.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error(partial.string() + ": cannot be written");
    }
    std::filesystem::rename(partial, path);
}

}  // namespace

void BuildSound(const std::filesystem::path& source, const std::filesystem::path& out) {
    std::filesystem::path recipes = source / "sound";
    std::map<std::string, bool> clips;
    for (const GameClip& clip : GameClips())
        clips.emplace(clip.name, clip.music);

    // Sorted by name, so recipes are parsed, and their errors met, in the same order whatever
    // order the directory lists them in.
    std::map<std::string, std::filesystem::path> found;
    if (!std::filesystem::is_directory(recipes)) {
        throw RecipeError(recipes.string(), "(folder)", "is missing; it holds the sound recipes");
    }
    for (const auto& entry : std::filesystem::directory_iterator(recipes)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != ".json") {
            throw RecipeError(path.string(), "(file name)", "is not a recipe; recipes end in .json");
        }
        if (!clips.contains(path.stem().string())) {
            throw RecipeError(path.string(), "(file name)", "names no sound clip of the game");
        }
        found.emplace(path.stem().string(), path);
    }
    // The loop above catches files without a clip; this one catches clips without a file.
    for (const GameClip& clip : GameClips()) {
        if (!found.contains(clip.name)) {
            throw RecipeError((recipes / (std::string(clip.name) + ".json")).string(), "(file)",
                              "is missing; every sound clip of the game needs a recipe");
        }
    }

    // Every recipe is read and checked before any is rendered, so a bad one stops the build at once.
    std::vector<std::pair<std::string, Score>> scores;
    for (const auto& [name, path] : found)
        scores.emplace_back(name, ReadRecipe(path.string(), ReadFile(path), clips.at(name)));

    std::filesystem::create_directories(out / "sound");
    // Clips are independent, so a few are rendered side by side; each one's bytes depend only on its recipe.
    std::vector<std::exception_ptr> failures(scores.size());
    // The increment is atomic, so each index goes to exactly one worker, and a worker stops once
    // it draws an index past the end.
    std::atomic<size_t> next = 0;
    auto worker = [&] {
        for (size_t i = next++; i < scores.size(); i = next++) {
            // An exception leaving a thread's function would end the process, so it is kept in the
            // clip's own slot. No two workers touch the same slot, which is why no lock is needed.
            try {
                WriteFile(out / "sound" / (scores[i].first + ".wav"), EncodeWav(Render(scores[i].second)));
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < kWorkers; ++i)
        threads.emplace_back(worker);
    // The failures may be read only after every worker has finished. One failed clip does not stop
    // the others; the first failure in name order is then thrown.
    for (auto& thread : threads)
        thread.join();
    for (const auto& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}  // namespace tools::sound
