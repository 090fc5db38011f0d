/*
 * Builds the game's sound clips from their JSON recipes and measures the WAV bytes that come out:
 * format, length, silence at the ends, the loop's seam and loudness. The tests of the clips share
 * one build, made when the first of them asks for a clip and kept in memory as parsed samples. The
 * recipe tests skip the folder and hand text straight to BuildClip or ReadRecipe, checking the key
 * and rule that a RecipeError names. The last test copies the recipes to a scratch folder, spoils
 * one file at a time and reads the message BuildSound fails with.
 */
#include "sound/SoundBuilder.h"
#include "sound/SoundRecipe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

namespace tools::sound {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct Wav {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::vector<double>> samples;  // per channel, from -1 to 1

    // Channels have equal length in a whole file, so the first one stands for all. There must be
    // at least one.
    double Seconds() const { return static_cast<double>(samples[0].size()) / rate; }
    double Peak() const {
        double peak = 0;
        for (const auto& channel : samples) {
            for (double x : channel)
                peak = std::max(peak, std::abs(x));
        }
        return peak;
    }
};

// Puts a little-endian number together, lowest byte first: the bytes 44 AC 00 00 give 0x44 + 0xAC
// * 256 = 68 + 44032 = 44100. The inner cast to unsigned char matters, as a negative char would
// otherwise fill the upper bits with ones. The caller keeps at + size within the string.
unsigned Read(const std::string& bytes, size_t at, int size) {
    unsigned value = 0;
    for (int i = 0; i < size; ++i)
        value |= static_cast<unsigned>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// Reads the plain 44-byte header layout, with the data chunk right after the format chunk. The
// EXPECTs record a mismatch but do not stop the parsing.
Wav ParseWav(const std::string& bytes) {
    Wav wav;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    // Format code 1 is uncompressed PCM, which the 16-bit reading below relies on.
    EXPECT_EQ(Read(bytes, 20, 2), 1u);
    wav.channels = static_cast<int>(Read(bytes, 22, 2));
    wav.rate = static_cast<int>(Read(bytes, 24, 4));
    wav.bits = static_cast<int>(Read(bytes, 34, 2));
    EXPECT_EQ(bytes.substr(36, 4), "data");
    size_t data = Read(bytes, 40, 4);
    // The samples must reach exactly to the end of the file, with no further chunk after them.
    EXPECT_EQ(data + 44, bytes.size());
    wav.samples.resize(static_cast<size_t>(wav.channels));
    // Each sample takes two bytes and the channels alternate: in stereo, offsets 0, 2 and 4 go to
    // channels 0, 1 and 0. The condition i + 1 < data leaves out a half sample at the end.
    for (size_t i = 0; i + 1 < data; i += 2) {
        // The cast to int16_t brings the sign back, so 0xFFFF becomes -1. Dividing by 32768 gives
        // a range from -1 to just below 1.
        auto value = static_cast<int16_t>(Read(bytes, 44 + i, 2));
        wav.samples[(i / 2) % static_cast<size_t>(wav.channels)].push_back(value / 32768.0);
    }
    return wav;
}

// A missing file reads as an empty string; ParseWav then throws at its second substr, which starts
// beyond the end.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A folder of the test's own, since test processes run side by side.
fs::path Scratch(const std::string& name) {
    return fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

// The game's own recipes, built once for every test that judges the clips. A failed build fails the test that
// asked for it.
class GameSound : public ::testing::Test {
protected:
    static const Wav& Clip(const GameClip& clip) {
        // A static local is filled on the first call and reused within the process. If the build
        // throws, it stays unset, and the next call tries again.
        static const std::map<std::string, Wav> clips = [] {
            fs::path out = Scratch("lumo-sound");
            fs::remove_all(out);
            BuildSound(LUMO_SOURCE_CONTENT, out);
            std::map<std::string, Wav> built;
            for (const GameClip& game : GameClips()) {
                built.emplace(game.name, ParseWav(Slurp(out / "sound" / (std::string(game.name) + ".wav"))));
            }
            // The folder can go at this point, since the clips are already parsed into memory.
            fs::remove_all(out);
            return built;
        }();
        return clips.at(clip.name);
    }
};

TEST_F(GameSound, EveryClipIsCdQualityPcmMonoForEffectsStereoForMusic) {
    int music = 0;
    for (const GameClip& clip : GameClips()) {
        const Wav& wav = Clip(clip);
        SCOPED_TRACE(clip.name);
        EXPECT_EQ(wav.rate, 44100);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_EQ(wav.channels, clip.music ? 2 : 1);
        // The bool counts as 0 or 1. With 26 clips, 7 of them music, 19 effects remain.
        music += clip.music;
    }
    EXPECT_EQ(GameClips().size(), 26u);
    EXPECT_EQ(music, 7);
}

TEST_F(GameSound, EffectsAreShortAndStartAndEndAtSilence) {
    for (const GameClip& clip : GameClips()) {
        if (clip.music) continue;
        const std::vector<double>& x = Clip(clip).samples[0];
        SCOPED_TRACE(clip.name);
        EXPECT_LE(Clip(clip).Seconds(), 4.5);
        // A thousandth of full scale is about 32 steps of a 16-bit sample, too small a jump to be
        // heard as a click.
        EXPECT_LE(std::abs(x.front()), 1e-3);
        EXPECT_LE(std::abs(x.back()), 1e-3);
        // An attack, not a step: the first millisecond stays well below the clip's peak.
        double opening = 0;
        // At 44100 samples a second, 44 samples last just under a millisecond.
        for (size_t i = 0; i < 44; ++i)
            opening = std::max(opening, std::abs(x[i]));
        EXPECT_LT(opening, 0.5 * Clip(clip).Peak());
    }
}

// At the seam the signal must move no more than it does around it: a click, or an echo that stops at the end
// of the loop, is a step far larger than the samples on either side take.
TEST_F(GameSound, MusicLastsHalfAMinuteAndLoopsWithoutASeam) {
    for (const GameClip& clip : GameClips()) {
        if (!clip.music) continue;
        const Wav& wav = Clip(clip);
        SCOPED_TRACE(clip.name);
        EXPECT_GE(wav.Seconds(), 30.0);
        for (const std::vector<double>& x : wav.samples) {
            size_t n = x.size();
            // Starts at one 16-bit step, so that a loop with silence around its seam still has
            // some room for rounding.
            double nearby = 1.0 / 32768;
            for (size_t i = 0; i < 64; ++i) {
                // Collects the largest step between neighbours among the first and the last 65
                // samples. For i = 0 these are the pairs x[0], x[1] and x[n - 2], x[n - 1].
                nearby = std::max({nearby, std::abs(x[i + 1] - x[i]), std::abs(x[n - 1 - i] - x[n - 2 - i])});
            }
            // When the clip loops, x[0] is played right after x[n - 1]. If the largest step nearby
            // is 0.004, the jump across the seam may be up to 0.008.
            EXPECT_LE(std::abs(x[0] - x[n - 1]), 2 * nearby);
            // Started from silence the first time, the loop must not click either.
            EXPECT_LE(std::abs(x[0]), 0.01);
        }
    }
}

TEST_F(GameSound, MusicSitsWellBelowEveryEffect) {
    double loudestMusic = 0;
    double quietestEffect = 1;
    for (const GameClip& clip : GameClips()) {
        double peak = Clip(clip).Peak();
        if (clip.music) {
            loudestMusic = std::max(loudestMusic, peak);
        } else {
            quietestEffect = std::min(quietestEffect, peak);
        }
    }
    // Compares in decibels. Nine decibels are a factor of about 2.8 in amplitude, so if the
    // quietest effect peaks at 0.5, the loudest music may peak at about 0.18.
    EXPECT_LE(20 * std::log10(loudestMusic), 20 * std::log10(quietestEffect) - 9);
}

// Takes one effect and one piece of music. Nothing that differs between two calls, such as the
// time or an unseeded random number, may enter the synthesis.
TEST(SoundRecipe, TheSameRecipeGivesTheSameBytes) {
    for (const char* name : {"AUDIO_CLIP_TILES_POP_SFX", "AUDIO_CLIP_IN_GAME_MUSIC_SNOOZYSUMMER"}) {
        bool music = std::string(name).find("MUSIC") != std::string::npos;
        std::string text = Slurp(fs::path(LUMO_SOURCE_CONTENT) / "sound" / (std::string(name) + ".json"));
        std::string first = BuildClip(name, text, music);
        EXPECT_EQ(first, BuildClip(name, text, music)) << name;
        // Two empty results would also be equal, so the size shows that there is sound behind the
        // header.
        EXPECT_GT(first.size(), 1000u);
    }
}

// A small effect that is valid as it stands. The cases below edit it by searching for pieces of
// its text, so a change to its spelling or spacing has to be carried over to them.
const char* kEffect = R"({"kind": "effect", "level": -6, "scale": {"root": "C5", "mode": "major"},
                          "notes": [{"voice": "mallet", "degree": 0, "length": 0.1}]})";

// A valid piece of music around the given melody. Section A has three bars of four beats at 60
// beats a minute, 12 seconds in all. The default form plays it three times, 36 seconds; with two
// it lasts 24 and falls short of the 30 a piece needs.
std::string Music(const std::string& melody, const std::string& form = R"(["A", "A", "A"])") {
    return R"({"kind": "music", "level": -16, "tempo": 60, "meter": 4, "scale": {"root": "D3", "mode": "minor"},
               "parts": [{"name": "lead", "voice": "mallet", "play": "line", "line": "tune", "steps": 1},
                         {"name": "pad", "voice": "pad", "play": "chords"}],
               "sections": {"A": {"chords": [[0, 2], [1, 3], [0, 2]], "lines": {"tune": ")" +
           melody + R"("}}}, "form": )" + form + "}";
}

TEST(SoundRecipe, ABadRecipeNamesTheKeyAndTheRuleItBreaks) {
    struct Case {
        std::string text;
        bool music;
        std::string key;
        std::string rule;
    };
    std::string effect = kEffect;
    // Changes the first place where the piece occurs. If it does not occur at all,
    // std::string::replace throws, so a case cannot quietly test the unchanged recipe.
    auto replace = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    // One token for each beat, 4 in each of the 3 bars, which makes 12; the bar lines do not
    // count. A "-" holds the note before it, which is why the case that begins with ". -" is
    // refused.
    std::string tune = "0 - 1 2 | 3 - - - | 2 1 0 .";
    const std::vector<Case> cases{
        {"{\"kind\": ", false, "(text)", "not valid JSON"},
        {effect, true, "kind", "must be \"music\""},
        {replace(effect, "\"length\"", "\"lenght\""), false, "notes[0].lenght", "not a key"},
        {replace(effect, "\"degree\": 0", "\"degree\": 1.5"), false, "notes[0].degree", "whole number"},
        {replace(effect, "\"degree\": 0", "\"degree\": 30"), false, "notes[0].degree", "playable range"},
        {replace(effect, "\"degree\": 0, ", ""), false, "notes[0].degree", "missing"},
        {replace(effect, "\"mallet\"", "\"kazoo\""), false, "notes[0].voice", "must be one of"},
        {replace(effect, "\"C5\"", "\"H5\""), false, "scale.root", "note name"},
        {replace(effect, "\"length\": 0.1", "\"length\": 3.99"), false, "notes[0]", "effect must be short"},
        {replace(effect, "-6", "-0.5"), false, "level", "from -12 to -1"},
        {Music(tune), false, "kind", "must be \"effect\""},
        {Music(tune, R"(["A", "A"])"), true, "form", "at least 30 s"},
        {Music("0 - 1 2 | 3 - - - | 2 1 0"), true, "sections.A.lines.tune", "its 3 bars need 12"},
        {Music("0 - 1 2 | 3 - - - | 2 1 0 x"), true, "sections.A.lines.tune", "the token 'x'"},
        {Music(". - 1 2 | 3 - - - | 2 1 0 ."), true, "sections.A.lines.tune", "holds"},
        {Music(tune, R"(["A", "A", "B"])"), true, "form[2]", "names no section"},
        {replace(Music(tune), "\"play\": \"chords\"", "\"play\": \"chords\", \"rhythm\": \"x-x\""), true,
         "parts[1].rhythm", "not a whole number of bars"},
        {replace(Music(tune), "\"level\": -16", "\"level\": -6"), true, "level", "from -30 to -12"},
        {replace(Music(tune), "\"lines\": {", "\"tacet\": [\"leed\"], \"lines\": {"), true, "sections.A.tacet",
         "which is no part"},
        {replace(Music(tune), "\"lines\": {", "\"rhythms\": {\"leed\": \"x---\"}, \"lines\": {"), true,
         "sections.A.rhythms.leed", "rhythm of no part"},
        {replace(Music(tune), "\"lines\": {", "\"rhythms\": {\"pad\": \"x--\"}, \"lines\": {"), true,
         "sections.A.rhythms.pad", "not a whole number of bars"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ReadRecipe("sound/X.json", c.text, c.music);
            // Reached when nothing was thrown. An exception of another type is not caught here and
            // fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const RecipeError& error) {
            EXPECT_EQ(error.file, "sound/X.json");
            EXPECT_EQ(error.key, c.key);
            EXPECT_THAT(error.rule, HasSubstr(c.rule));
            // The full message joins file, key and rule with colons, the form that the folder test
            // below relies on.
            EXPECT_THAT(std::string(error.what()), HasSubstr("sound/X.json: " + c.key + ": "));
        }
    }
    // The same recipe, mended, is read.
    EXPECT_NO_THROW(ReadRecipe("sound/X.json", Music(tune), true));
    EXPECT_NO_THROW(ReadRecipe("sound/X.json", effect, false));
}

TEST(SoundBuilder, AFolderThatDoesNotMatchTheGamesClipsStopsTheBuild) {
    fs::path source = Scratch("lumo-sound-bad");
    fs::remove_all(source);
    for (const GameClip& clip : GameClips()) {
        // Both arguments are evaluated before copy_file runs, so the comma expression has created
        // the sound folder by the time the copy needs it.
        fs::copy_file(
            fs::path(LUMO_SOURCE_CONTENT) / "sound" / (std::string(clip.name) + ".json"),
            (fs::create_directories(source / "sound"), source / "sound" / (std::string(clip.name) + ".json")));
    }
    // Returns the error's message, or "built" when nothing was thrown, so a build that wrongly
    // succeeds shows up as a plain text mismatch.
    auto failure = [&] {
        try {
            BuildSound(source, source / "out");
        } catch (const RecipeError& error) {
            return std::string(error.what());
        }
        return std::string("built");
    };
    Write(source / "sound" / "AUDIO_CLIP_TILE_WOBBLE.json", kEffect);
    EXPECT_THAT(failure(), HasSubstr("AUDIO_CLIP_TILE_WOBBLE.json: (file name): names no sound clip of the game"));
    // The stray file goes before the next step, so that each build meets one fault and the message
    // can be tied to it.
    fs::remove(source / "sound" / "AUDIO_CLIP_TILE_WOBBLE.json");

    fs::remove(source / "sound" / "AUDIO_CLIP_COLOR_CLICK.json");
    EXPECT_THAT(failure(), HasSubstr("AUDIO_CLIP_COLOR_CLICK.json: (file): is missing"));

    // Fills the gap left by the removed file, but with a recipe that has no level, so the
    // complaint moves from the missing file to the missing key.
    Write(source / "sound" / "AUDIO_CLIP_COLOR_CLICK.json", "{\"kind\": \"effect\"}");
    EXPECT_THAT(failure(), HasSubstr("AUDIO_CLIP_COLOR_CLICK.json: level: is missing"));
    fs::remove_all(source);
}

}  // namespace
}  // namespace tools::sound
