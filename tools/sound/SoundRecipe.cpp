/*
 * Turns the JSON text of a recipe into a Score, a flat list of timed notes, or throws at the first
 * broken rule it meets. ReadRecipe checks the kind and passes the root on: ReadEffect makes one
 * Note of each listed note, while ReadMusic first reads parts and sections and then walks the form
 * to place notes for every part. Variation between notes is seeded from a hash of the recipe's
 * contents. Fields hold pointers to the file name and the parsed JSON, so they must not outlive
 * the ReadRecipe call.
 */
#include "sound/SoundRecipe.h"

#include "sound/Chance.h"
#include "sound/RecipeField.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace tools::sound {

// The base class is initialised before the members, so the message is built from the arguments
// while they are still intact; only then are they moved.
RecipeError::RecipeError(std::string file_, std::string key_, std::string rule_)
    : std::runtime_error(file_ + ": " + key_ + ": " + rule_),
      file(std::move(file_)),
      key(std::move(key_)),
      rule(std::move(rule_)) {}

namespace {

// MIDI numbers of the lowest and highest notes any voice is asked to play.
constexpr int kLowestNote = 28;
constexpr int kHighestNote = 108;
// These three limits are in seconds. The error messages spell out 4, 30 and 180 as text, so a
// change here needs a change there.
constexpr double kLongestEffect = 4.0;
constexpr double kShortestMusic = 30.0;
constexpr double kLongestMusic = 180.0;

// A five-note scale: degree 0 is the root, and five degrees make an octave. Code elsewhere adds 5
// to a degree to raise it by one octave.
struct Scale {
    int root = 60;
    std::array<int, 5> steps{0, 2, 4, 7, 9};

    // Rounds the octave down for negative degrees too, so the index into steps stays within 0 to
    // 4. With root 60 and the default steps, degree 7 is octave 1, step 2, giving 60 + 12 + 4 =
    // 76; degree -1 is octave -1, step 4, giving 60 - 12 + 9 = 57.
    int MidiOf(int degree) const {
        int octave = degree >= 0 ? degree / 5 : -((-degree + 4) / 5);
        return root + 12 * octave + steps[degree - 5 * octave];
    }
};

// Equal temperament with note 69 at 440 Hz, so note 57 gives 220 Hz. Dividing by 12.0 rather than
// 12 keeps the fraction of an octave.
double FrequencyOf(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// FNV-1a over the bytes. Unlike std::hash it is fixed by this code, so the seeds do not depend on
// the standard library. Overflow wraps, as unsigned arithmetic does, and unsigned char keeps bytes
// above 127 from being sign-extended.
unsigned long long HashText(const std::string& text) {
    unsigned long long hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : text)
        hash = (hash ^ c) * 0x100000001b3ULL;
    return hash;
}

// A new voice needs an entry here, a case in DefaultsOf and a mention in ReadVoice's error
// message.
const std::map<std::string, Voice>& VoiceNames() {
    static const std::map<std::string, Voice> names{
        {"mallet", Voice::Mallet}, {"pluck", Voice::Pluck}, {"pad", Voice::Pad},    {"bell", Voice::Bell},
        {"bass", Voice::Bass},     {"sine", Voice::Sine},   {"noise", Voice::Noise}};
    return names;
}

struct VoiceDefaults {
    double attack;
    double release;
};

// Envelope times used when a recipe gives no attack or release of its own.
VoiceDefaults DefaultsOf(Voice voice) {
    switch (voice) {
        case Voice::Mallet: return {0.004, 0.08};
        case Voice::Pluck: return {0.002, 0.12};
        case Voice::Pad: return {0.6, 1.2};
        case Voice::Bell: return {0.002, 0.4};
        case Voice::Bass: return {0.02, 0.18};
        case Voice::Sine: return {0.006, 0.06};
        case Voice::Noise: return {0.01, 0.06};
    }
    return {0.01, 0.1};
}

// Reads a letter, an optional # or b, and one octave digit. "Bb3" becomes 11 - 1 = 10, then 12 *
// (3 + 1) + 10 = 58; "D4" becomes 62.
Scale ReadScale(const Field& field) {
    field.AllowOnly({"root", "mode"});
    static const std::map<std::string, std::array<int, 5>> modes{
        {"major", {0, 2, 4, 7, 9}}, {"minor", {0, 3, 5, 7, 10}}, {"suspended", {0, 2, 5, 7, 10}}};
    Scale scale;
    Field root = field.At("root");
    std::string name = root.Text();
    static const std::map<char, int> letters{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    size_t i = 0;
    if (name.empty() || !letters.contains(name[0])) root.Fail("must be a note name such as \"D4\" or \"Bb3\"");
    int pitch = letters.at(name[i++]);
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) pitch += name[i++] == '#' ? 1 : -1;
    // Exactly one character must remain. That test comes first, so name[i] is read only when it
    // exists; \"D\" and \"D44\" both fail on it.
    if (i + 1 != name.size() || name[i] < '2' || name[i] > '5') root.Fail("must be a note name in octaves 2 to 5");
    scale.root = 12 * (name[i] - '0' + 1) + pitch;
    Field mode = field.At("mode");
    auto found = modes.find(mode.Text());
    if (found == modes.end()) mode.Fail("must be \"major\", \"minor\" or \"suspended\"");
    scale.steps = found->second;
    return scale;
}

Voice ReadVoice(const Field& field) {
    auto found = VoiceNames().find(field.Text());
    if (found == VoiceNames().end()) field.Fail("must be one of mallet, pluck, pad, bell, bass, sine, noise");
    return found->second;
}

// The range is checked after octave shifts and scale have been applied, so a degree that is
// allowed by itself can still fail here. The last argument serves only to name the culprit in the
// error.
double PitchOf(const Scale& scale, int degree, const Field& where) {
    int midi = scale.MidiOf(degree);
    if (midi < kLowestNote || midi > kHighestNote) where.Fail("puts a note outside the playable range");
    return FrequencyOf(midi);
}

// A single number sets both ends to the same value; a pair sets the start and the end separately,
// in that order.
void ReadTone(const Field& field, Note& note) {
    if (field.Raw().is_number()) {
        note.toneFrom = note.toneTo = field.Number(40, 16000);
        return;
    }
    if (!field.Raw().is_array() || field.Raw().size() != 2) field.Fail("must be a band centre in Hz or a pair of them");
    note.toneFrom = field.Item(0).Number(40, 16000);
    note.toneTo = field.Item(1).Number(40, 16000);
}

// Fills in voice, envelope and pitch fields shared by effect notes and music parts.
void ReadSound(const Field& field, Note& note) {
    // The voice has to be read first, because the defaults and the rules for glide and tone depend
    // on it.
    note.voice = ReadVoice(field.At("voice"));
    VoiceDefaults defaults = DefaultsOf(note.voice);
    note.attack = field.Has("attack") ? field.At("attack").Number(0.001, 4) : defaults.attack;
    note.release = field.Has("release") ? field.At("release").Number(0.005, 6) : defaults.release;
    note.gain = field.Has("gain") ? field.At("gain").Number(0, 1) : 1.0;
    if (field.Has("glide")) {
        if (note.voice == Voice::Pluck || note.voice == Voice::Noise) {
            field.At("glide").Fail("applies only to mallet, pad, bell, bass and sine");
        }
        note.glide = field.At("glide").Number(-24, 24);
    }
    // Noise must have a tone, since At fails on a missing key, and every other voice must not have
    // one.
    if (note.voice == Voice::Noise) {
        ReadTone(field.At("tone"), note);
    } else if (field.Has("tone")) {
        field.At("tone").Fail("applies only to noise");
    }
}

Score ReadEffect(const Field& root) {
    root.AllowOnly({"kind", "level", "reverb", "room", "tail", "scale", "notes"});
    Score score;
    score.level = root.At("level").Number(-12, -1);
    score.reverb = root.Has("reverb") ? root.At("reverb").Number(0, 0.6) : 0.0;
    score.room = root.Has("room") ? root.At("room").Number(0, 1) : 0.4;
    double tail = root.Has("tail") ? root.At("tail").Number(0.02, 2) : 0.2;
    Scale scale = ReadScale(root.At("scale"));
    Field notes = root.At("notes");
    if (!notes.Raw().is_array() || notes.Raw().empty()) notes.Fail("must be a list of at least one note");
    // Hashes the parsed JSON rather than the file's text, and nlohmann::json keeps object keys
    // sorted, so spacing and key order do not change the seeds. Changing any value reseeds all the
    // notes.
    unsigned long long seed = HashText(root.Raw().dump());
    double end = 0;
    for (size_t i = 0; i < notes.Raw().size(); ++i) {
        Field field = notes.Item(i);
        field.AllowOnly({"at", "voice", "degree", "length", "gain", "attack", "release", "glide", "tone"});
        Note note;
        ReadSound(field, note);
        note.at = field.Has("at") ? field.At("at").Number(0, kLongestEffect) : 0.0;
        note.length = field.At("length").Number(0.005, kLongestEffect);
        // A pitched note must have a degree; for noise a degree is an error rather than being
        // ignored.
        if (note.voice != Voice::Noise) {
            Field degree = field.At("degree");
            note.frequency = PitchOf(scale, degree.Integer(-20, 30), degree);
        } else if (field.Has("degree")) {
            field.At("degree").Fail("applies only to pitched voices");
        }
        note.seed = Mix(seed + i);
        // The release counts towards the end of a note, so at 3, length 0.8 and release 0.4 reach
        // 4.2 s and fail. Checking inside the loop lets the error name the note that went over.
        end = std::max(end, note.at + note.length + note.release);
        if (end > kLongestEffect) field.Fail("ends after 4 s; an effect must be short");
        score.notes.push_back(note);
    }
    // The tail comes on top of the 4 s limit, so with the longest tail of 2 s the score can last
    // up to 6 s.
    score.duration = end + tail;
    return score;
}

// One step of a rhythm: a hit (with its accent) held for some steps, or a rest.
struct Hit {
    // Counted from the start of the whole rhythm, which may span several bars, not from the start
    // of its bar.
    int step;
    int length;
    bool accent;
};

// Rhythms are written one character a step: x a hit, X an accented hit, - holds, . rests; spaces and bars
// are only for the eye.
std::vector<Hit> ReadRhythm(const Field& field, int stepsPerBar, int& steps) {
    std::string text = field.Text();
    std::vector<Hit> hits;
    steps = 0;
    // True from a hit until the next rest. A hold is accepted only while it is set, which also
    // guarantees that hits.back() exists. With four steps a bar, "x-.X" gives a hit at step 0
    // lasting 2 and an accented one at step 3 lasting 1.
    bool holding = false;
    for (char c : text) {
        if (c == ' ' || c == '|') continue;
        if (c == 'x' || c == 'X') {
            hits.push_back({steps, 1, c == 'X'});
            holding = true;
        } else if (c == '-') {
            if (!holding) field.Fail("holds ('-') a note that is not sounding");
            ++hits.back().length;
        } else if (c == '.') {
            holding = false;
        } else {
            field.Fail(std::string("uses '") + c + "'; a rhythm is written with x, X, - and .");
        }
        ++steps;
    }
    // Zero steps must be refused separately, as 0 divides evenly. ReadMusic later divides by the
    // number of bars in the rhythm and relies on it being at least 1.
    if (steps == 0 || steps % stepsPerBar != 0) {
        field.Fail("has " + std::to_string(steps) + " steps, not a whole number of bars of " +
                   std::to_string(stepsPerBar));
    }
    return hits;
}

// Like Hit, with the step counted from the start of the melody, but carrying its own degree.
struct LineNote {
    int step;
    int length;
    int degree;
    bool accent;
};

// Melodies are written one token a step: a scale degree (with ! for an accent), - holds, . rests.
std::vector<LineNote> ReadLine(const Field& field, int& steps) {
    std::vector<LineNote> notes;
    std::string text = field.Text();
    steps = 0;
    bool holding = false;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '|' || text[i] == '\n') {
            ++i;
            continue;
        }
        // Separators were skipped above, so the token has at least one character and token.back()
        // below is valid.
        size_t end = text.find_first_of(" |\n", i);
        if (end == std::string::npos) end = text.size();
        std::string token = text.substr(i, end - i);
        i = end;
        if (token == "-") {
            if (!holding) field.Fail("holds ('-') a note that is not sounding");
            ++notes.back().length;
        } else if (token == ".") {
            holding = false;
        } else {
            bool accent = token.back() == '!';
            if (accent) token.pop_back();
            size_t used = 0;
            int degree = 0;
            // std::stoi throws on text that is no number and on one too large for an int; both end
            // in the error below. It also stops quietly at the first stray character, so "3x" is
            // caught by comparing the characters used with the token's length. A lone "!" leaves
            // an empty token, where both counts are 0, hence the separate test for empty.
            try {
                degree = std::stoi(token, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (token.empty() || used != token.size()) {
                field.Fail("has the token '" + token + "'; a line is written with degrees, - and .");
            }
            notes.push_back({steps, 1, degree, accent});
            holding = true;
        }
        ++steps;
    }
    // The step count is not checked here, because only the caller knows how many bars the section
    // has.
    return notes;
}

enum class Play { Chords, Bass, Arpeggio, Line, Rhythm };

// One player in the music. Its sound is a template with voice, envelope, gain, pan and the like;
// ReadMusic copies it for every note and fills in time, length, pitch and seed.
struct Part {
    std::string name;
    Note sound;
    Play play = Play::Chords;
    int shift = 0;  // octaves
    int stepsPerBeat = 2;
    std::vector<Hit> rhythm;
    int rhythmSteps = 0;
    std::vector<int> order;
    std::string line;
    // Share of the written length that is really held: 0.9 leaves a small gap, and above 1 a note
    // overlaps the next.
    double legato = 0.9;
    // Field has no default constructor, so a Part can be created only with this member supplied,
    // as ReadPart does.
    Field where;
};

// A stretch of music with one chord a bar, so the number of chords is also its length in bars.
// Lines are keyed by line name, which several parts may share, but rhythms and tacet go by part
// name.
struct Section {
    Scale scale;
    std::vector<std::vector<int>> chords;
    std::map<std::string, Field> lines;
    std::set<std::string> tacet;
    std::map<std::string, Field> rhythms;  // a part's own rhythm for this section
    double gain = 1;
    Field where;
};

Part ReadPart(const Field& field, int meter) {
    field.AllowOnly({"name", "voice", "play", "gain", "pan", "shift", "steps", "rhythm", "order", "line", "legato",
                     "tone", "attack", "release", "glide"});
    Part part{.where = field};
    part.name = field.At("name").Text();
    ReadSound(field, part.sound);
    part.sound.pan = field.Has("pan") ? field.At("pan").Number(-1, 1) : 0.0;
    part.shift = field.Has("shift") ? field.At("shift").Integer(-3, 3) : 0;
    part.stepsPerBeat = field.Has("steps") ? field.At("steps").Integer(1, 4) : 2;
    part.legato = field.Has("legato") ? field.At("legato").Number(0.1, 1.5) : 0.9;
    static const std::map<std::string, Play> plays{{"chords", Play::Chords},
                                                   {"bass", Play::Bass},
                                                   {"arpeggio", Play::Arpeggio},
                                                   {"line", Play::Line},
                                                   {"rhythm", Play::Rhythm}};
    Field play = field.At("play");
    auto found = plays.find(play.Text());
    if (found == plays.end()) play.Fail("must be chords, bass, arpeggio, line or rhythm");
    part.play = found->second;
    // Compares two yes-or-no answers, so it refuses both noise with another way of playing and a
    // pitched voice with a rhythm.
    if ((part.play == Play::Rhythm) != (part.sound.voice == Voice::Noise)) {
        play.Fail("rhythm is played by noise, and noise plays only rhythm");
    }
    int stepsPerBar = meter * part.stepsPerBeat;
    if (part.play == Play::Line) {
        part.line = field.At("line").Text();
        if (field.Has("rhythm")) field.At("rhythm").Fail("does not apply to a line, whose notes carry their own");
    } else {
        if (field.Has("line")) field.At("line").Fail("applies only to a part that plays a line");
        if (field.Has("rhythm")) {
            part.rhythm = ReadRhythm(field.At("rhythm"), stepsPerBar, part.rhythmSteps);
        } else if (part.play == Play::Chords) {
            // Chords without a rhythm are struck once and held for the bar: meter 4 at 2 steps a
            // beat gives one hit of 8 steps.
            part.rhythm = {{0, stepsPerBar, false}};
            part.rhythmSteps = stepsPerBar;
        } else {
            field.At("rhythm");  // reports it missing
        }
    }
    if (part.play == Play::Arpeggio) {
        Field order = field.At("order");
        if (!order.Raw().is_array() || order.Raw().empty()) order.Fail("must be a list of chord-tone indices");
        // An index may exceed the number of notes in a chord; ReadMusic then carries on into the
        // next octave.
        for (size_t i = 0; i < order.Raw().size(); ++i)
            part.order.push_back(order.Item(i).Integer(0, 12));
    } else if (field.Has("order")) {
        field.At("order").Fail("applies only to an arpeggio");
    }
    return part;
}

Section ReadSection(const Field& field, const Scale& scale) {
    field.AllowOnly({"chords", "lines", "tacet", "rhythms", "gain", "scale"});
    Section section{.where = field};
    // A section's own scale replaces the music's scale entirely; its degrees are then counted from
    // the new root.
    section.scale = field.Has("scale") ? ReadScale(field.At("scale")) : scale;
    section.gain = field.Has("gain") ? field.At("gain").Number(0.1, 1.5) : 1.0;
    Field chords = field.At("chords");
    if (!chords.Raw().is_array() || chords.Raw().empty()) chords.Fail("must be a list of chords, one a bar");
    for (size_t i = 0; i < chords.Raw().size(); ++i) {
        Field chord = chords.Item(i);
        if (!chord.Raw().is_array() || chord.Raw().empty() || chord.Raw().size() > 6) {
            chord.Fail("must be a list of 1 to 6 scale degrees, lowest first");
        }
        std::vector<int> degrees;
        for (size_t j = 0; j < chord.Raw().size(); ++j) {
            degrees.push_back(chord.Item(j).Integer(-20, 30));
            // Strictly rising degrees rule out duplicates and make the first one the lowest, which
            // the bass part relies on when it plays chord[0].
            if (j > 0 && degrees[j] <= degrees[j - 1]) chord.Item(j).Fail("must lie above the degree before it");
        }
        section.chords.push_back(degrees);
    }
    if (field.Has("lines")) {
        Field lines = field.At("lines");
        if (!lines.Raw().is_object()) lines.Fail("must map line names to melodies");
        // Melodies are kept as Fields and parsed only when placed, since the steps they need
        // depend on the part that plays them.
        for (auto& [name, value] : lines.Raw().items())
            section.lines.emplace(name, lines.At(name));
    }
    if (field.Has("rhythms")) {
        Field rhythms = field.At("rhythms");
        if (!rhythms.Raw().is_object()) rhythms.Fail("must map part names to rhythms");
        for (auto& [name, value] : rhythms.Raw().items())
            section.rhythms.emplace(name, rhythms.At(name));
    }
    if (field.Has("tacet")) {
        Field tacet = field.At("tacet");
        if (!tacet.Raw().is_array()) tacet.Fail("must be a list of part names");
        for (size_t i = 0; i < tacet.Raw().size(); ++i)
            section.tacet.insert(tacet.Item(i).Text());
    }
    return section;
}

Score ReadMusic(const Field& root) {
    root.AllowOnly(
        {"kind", "level", "reverb", "room", "tempo", "meter", "swing", "scale", "sections", "form", "parts"});
    Score score;
    score.music = true;
    score.level = root.At("level").Number(-30, -12);
    score.reverb = root.Has("reverb") ? root.At("reverb").Number(0, 0.6) : 0.25;
    score.room = root.Has("room") ? root.At("room").Number(0, 1) : 0.7;
    double tempo = root.At("tempo").Number(40, 160);
    int meter = root.At("meter").Integer(2, 7);
    double beat = 60.0 / tempo;
    double swing = root.Has("swing") ? root.At("swing").Number(0, 0.4) : 0.0;
    Scale scale = ReadScale(root.At("scale"));

    // Parts are read before sections, because the checks on a section's lines, rhythms and tacet
    // need the part and line names.
    std::vector<Part> parts;
    Field partsField = root.At("parts");
    if (!partsField.Raw().is_array() || partsField.Raw().empty()) partsField.Fail("must be a list of parts");
    std::set<std::string> partNames;
    std::set<std::string> lineNames;
    for (size_t i = 0; i < partsField.Raw().size(); ++i) {
        parts.push_back(ReadPart(partsField.Item(i), meter));
        if (!partNames.insert(parts.back().name).second) partsField.Item(i).At("name").Fail("names a part twice");
        if (parts.back().play == Play::Line) lineNames.insert(parts.back().line);
    }

    std::map<std::string, Section> sections;
    Field sectionsField = root.At("sections");
    if (!sectionsField.Raw().is_object() || sectionsField.Raw().empty()) {
        sectionsField.Fail("must map section names to sections");
    }
    for (auto& [name, value] : sectionsField.Raw().items()) {
        Section section = ReadSection(sectionsField.At(name), scale);
        for (auto& [lineName, line] : section.lines) {
            if (!lineNames.contains(lineName)) line.Fail("is a line that no part plays");
        }
        for (auto& [partName, rhythm] : section.rhythms) {
            auto part = std::find_if(parts.begin(), parts.end(), [&](const Part& p) { return p.name == partName; });
            if (part == parts.end()) rhythm.Fail("is the rhythm of no part");
            if (part->play == Play::Line)
                rhythm.Fail("belongs to a part that plays a line, whose notes carry their own");
            int steps = 0;
            // Parsed only to report errors early, and the result is dropped. This way a bad rhythm
            // is reported even in a section the form never uses.
            ReadRhythm(rhythm, meter * part->stepsPerBeat, steps);
        }
        for (const auto& silent : section.tacet) {
            if (!partNames.contains(silent))
                section.where.At("tacet").Fail("names \"" + silent + "\", which is no part");
        }
        sections.emplace(name, std::move(section));
    }

    Field form = root.At("form");
    if (!form.Raw().is_array() || form.Raw().empty()) form.Fail("must be a list of section names");
    int bars = 0;
    for (size_t i = 0; i < form.Raw().size(); ++i) {
        auto found = sections.find(form.Item(i).Text());
        if (found == sections.end()) form.Item(i).Fail("names no section");
        bars += static_cast<int>(found->second.chords.size());
    }
    // Exactly the bars of the form, with nothing added for ringing notes, because the clip
    // repeats. At tempo 120 and meter 4 a bar lasts 2 s, so 15 bars just reach the 30 s minimum.
    score.duration = bars * meter * beat;
    if (score.duration < kShortestMusic) {
        form.Fail("lasts " + std::to_string(score.duration) + " s; music must last at least 30 s before it repeats");
    }
    if (score.duration > kLongestMusic) form.Fail("lasts over 180 s");

    // One generator serves all notes in the order they are added, so changing the order of the
    // loops below, or the number of draws per note, alters every later note.
    Chance chance(HashText(root.Raw().dump()));
    // Places one note: copies the part's sound, moves the start for swing and human timing, varies
    // the gain and works out the pitch. The length stays as given, so swing moves only where a
    // note starts.
    auto add = [&](const Part& part, const Section& section, double at, double length, int degree, bool accent,
                   const Field& where) {
        Note note = part.sound;
        bool sustained = part.sound.voice == Voice::Pad;
        // A player is never exactly on the grid nor exactly even; pads swell too slowly for it to matter.
        // Swing stretches the first half of every beat and squeezes the second, so offbeats come late.
        double beats = at / beat;
        double within = beats - std::floor(beats);
        // With swing 0.2, a note halfway through the beat moves from 0.5 to 0.6, and one at 0.75
        // moves to 0.6 + 0.25 * 0.8 = 0.8. Both halves meet at the middle and the beat still ends
        // at 1, so notes on the beat stay put and none overtakes another.
        double swung = within < 0.5 ? within * (1 + swing) : 0.5 * (1 + swing) + (within - 0.5) * (1 - swing);
        note.at = (std::floor(beats) + swung) * beat + (sustained ? 0.0 : chance.Unit() * 0.008);
        note.length = length;
        // Multiplies the part's own gain; an unaccented note gets 0.78 of an accented one before
        // the random variation.
        note.gain *= section.gain * (accent ? 1.0 : 0.78) * (0.92 + 0.08 * chance.Unit());
        // A shift of -1 turns degree 2 into -3, which is the same step of the scale one octave
        // down. Noise has no pitch, so its degree is ignored.
        if (part.sound.voice != Voice::Noise) note.frequency = PitchOf(section.scale, degree + 5 * part.shift, where);
        note.seed = chance.Next();
        score.notes.push_back(note);
    };

    // Start of the current section in seconds. It moves on only after all parts have been placed,
    // so they all begin together.
    double barStart = 0;
    for (size_t i = 0; i < form.Raw().size(); ++i) {
        const Section& section = sections.at(form.Item(i).Text());
        int sectionBars = static_cast<int>(section.chords.size());
        for (const Part& part : parts) {
            if (section.tacet.contains(part.name)) continue;
            double step = beat / part.stepsPerBeat;
            int stepsPerBar = meter * part.stepsPerBeat;
            if (part.play == Play::Line) {
                auto line = section.lines.find(part.line);
                // A section need not supply every line; a part whose line is absent is silent
                // there.
                if (line == section.lines.end()) continue;
                int steps = 0;
                std::vector<LineNote> notes = ReadLine(line->second, steps);
                // Two bars of meter 4 at 2 steps a beat need 16 steps. A melody must fill its
                // section exactly, with rests written out, because it is never repeated within it.
                if (steps != sectionBars * stepsPerBar) {
                    line->second.Fail("has " + std::to_string(steps) + " steps, but its " +
                                      std::to_string(sectionBars) + " bars need " +
                                      std::to_string(sectionBars * stepsPerBar));
                }
                for (const auto& note : notes) {
                    add(part, section, barStart + note.step * step, note.length * step * part.legato, note.degree,
                        note.accent, line->second);
                }
                continue;
            }
            std::vector<Hit> rhythm = part.rhythm;
            int rhythmSteps = part.rhythmSteps;
            // The section's own rhythm replaces the part's for this section only, so the part's is
            // copied rather than changed.
            if (auto own = section.rhythms.find(part.name); own != section.rhythms.end()) {
                rhythm = ReadRhythm(own->second, stepsPerBar, rhythmSteps);
            }
            for (int bar = 0; bar < sectionBars; ++bar) {
                const std::vector<int>& chord = section.chords[bar];
                // A rhythm shorter than the section repeats, and a longer one is cut off: two bars
                // of rhythm over five bars play as 0, 1, 0, 1, 0. It starts afresh in each
                // section.
                int rhythmBar = bar % (rhythmSteps / stepsPerBar);
                // Restarts every bar, so an arpeggio begins its order again with each new chord.
                int hitInBar = 0;
                for (const Hit& hit : rhythm) {
                    if (hit.step / stepsPerBar != rhythmBar) continue;
                    double at = barStart + bar * meter * beat + (hit.step % stepsPerBar) * step;
                    // A hit held over the bar line keeps its full length, and so sounds on against
                    // the next chord.
                    double length = hit.length * step * part.legato;
                    // Points at the chord of this bar, so a note out of range is reported with the
                    // chord that caused it.
                    Field where = section.where.At("chords").Item(bar);
                    switch (part.play) {
                        case Play::Chords:
                            for (int degree : chord)
                                add(part, section, at, length, degree, hit.accent, where);
                            break;
                        case Play::Bass: add(part, section, at, length, chord[0], hit.accent, where); break;
                        case Play::Arpeggio: {
                            // The order wraps round when a bar has more hits than it has entries.
                            // With chord {0, 2, 4}, index 4 takes chord[1] = 2 and adds 5 for one
                            // octave, giving degree 7.
                            int index = part.order[hitInBar % part.order.size()];
                            int size = static_cast<int>(chord.size());
                            add(part, section, at, length, chord[index % size] + 5 * (index / size), hit.accent, where);
                            break;
                        }
                        case Play::Rhythm: add(part, section, at, length, 0, hit.accent, where); break;
                        // Lines were placed above and never get here; the case only completes the
                        // switch.
                        case Play::Line: break;
                    }
                    ++hitInBar;
                }
            }
        }
        barStart += sectionBars * meter * beat;
    }
    // Notes are grouped by section and then by part, so they are not in order of time.
    return score;
}

}  // namespace

Score ReadRecipe(const std::string& file, const std::string& text, bool music) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw RecipeError(file, "(text)", std::string("is not valid JSON: ") + error.what());
    }
    // Checked to be an object before any member is looked up, since the lookups by name that
    // follow expect one.
    Field root(file, "(recipe)", json);
    if (!json.is_object()) root.Fail("must be an object");
    Field kind = root.At("kind");
    std::string name = kind.Text();
    if (name != "effect" && name != "music") kind.Fail("must be \"effect\" or \"music\"");
    // The kind must agree with how the game uses the clip, so a recipe cannot choose for itself
    // whether it is looped.
    if ((name == "music") != music) {
        kind.Fail(music ? "must be \"music\": the game loops this clip"
                        : "must be \"effect\": the game plays this clip once");
    }
    return music ? ReadMusic(root) : ReadEffect(root);
}

}  // namespace tools::sound
