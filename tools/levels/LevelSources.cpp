/*
 * Reads the JSON sources of the levels folder into one LevelSources and writes the difficulty
 * curves back in the same format. Each reader validates while it reads and throws a ContentError
 * with file, key and rule at the first fault, so a caller gets complete sources or none. The
 * readers fill the shared LevelSources in a fixed order, because the daily puzzles look up shapes
 * that must already be loaded. File names and text layout have to agree between the curve reader
 * and the curve writer.
 */
#include "levels/LevelSources.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "board/rules/GridSO.h"
#include "board/rules/LevelKey.h"

namespace tools::levels {

namespace {

using nlohmann::json;
using Quillon::DifficultyCurveData;
using Quillon::LevelToDifficultyCurveMapper;

// Parsing runs with exceptions off, so a syntax error comes back as a discarded value and is
// reported like the other faults. The root must be an object because the readers call value() on
// it, which throws for other types.
json ReadJson(const std::filesystem::path& path, const std::string& file) {
    std::ifstream in(path);
    if (!in) throw ContentError(file, "-", "the file is missing");
    auto parsed = json::parse(in, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) throw ContentError(file, "-", "not a JSON object");
    return parsed;
}

// A number written as 3.0 is refused too, since JSON stores it as floating point. A missing member
// gets the same message as one of the wrong type.
int Int(const json& object, const char* member, const std::string& file, const std::string& key) {
    const auto found = object.find(member);
    if (found == object.end() || !found->is_number_integer()) {
        throw ContentError(file, key, std::string("\"") + member + "\" must be a whole number");
    }
    return found->get<int>();
}

std::vector<Shape> ReadShapes(const std::filesystem::path& dir) {
    const std::string file = LevelSourceFiles::SHAPES;
    const auto root = ReadJson(dir / file, file);
    std::vector<Shape> shapes;
    std::set<std::string> names;
    // A missing list reads as an empty one and then fails the minimum count after the loop.
    for (const auto& entry : root.value("shapes", json::array())) {
        Shape shape;
        shape.name = entry.value("name", "");
        // The insert reports false for a name already seen. Names must be unique because FindShape
        // returns the first match, which would hide a second shape of that name.
        if (shape.name.empty() || !names.insert(shape.name).second) {
            throw ContentError(file, shape.name.empty() ? "-" : shape.name, "every shape needs a name of its own");
        }
        for (const auto& row : entry.value("rows", json::array())) {
            // A row that is not text becomes an empty string and fails the length check, so one
            // message covers both faults.
            const auto text = row.is_string() ? row.get<std::string>() : std::string{};
            if (text.size() != Quillon::GridSO::GRID_COLUMN_COUNT ||
                text.find_first_not_of(".#") != std::string::npos) {
                throw ContentError(file, shape.name, "every row is 14 cells of '.' or '#'");
            }
            shape.rows.push_back(text);
        }
        // The row check above fixes the width and this one the height, so a shape always fits on
        // the grid.
        if (shape.rows.empty() || shape.Height() > Quillon::GridSO::GRID_ROW_COUNT) {
            throw ContentError(file, shape.name, "a shape has 1 to 14 rows");
        }
        shapes.push_back(std::move(shape));
    }
    if (shapes.size() < 30) throw ContentError(file, "shapes", "at least 30 shapes are needed");
    return shapes;
}

// The text "3: 0 2 4" puts anchors in row 3 at columns 0, 2 and 4. Collecting them in a set drops
// duplicates and returns them sorted, whatever order the file uses.
std::vector<Anchor> ReadHandLayer(const json& rows, bool mirror, const std::string& file, const std::string& key) {
    std::set<Anchor> anchors;
    for (const auto& line : rows) {
        const auto text = line.is_string() ? line.get<std::string>() : std::string{};
        const auto colon = text.find(':');
        std::istringstream columns(colon == std::string::npos ? std::string{} : text.substr(colon + 1));
        int row = -1;
        try {
            // Only the part before the colon is converted. An entry that is not text arrives here
            // empty, and stoi throws on it as it does on a word.
            row = std::stoi(text.substr(0, colon));
        } catch (const std::exception&) {
            throw ContentError(file, key, "a layer row reads \"ROW: COLUMN COLUMN ...\", not \"" + text + "\"");
        }
        int column = 0;
        while (columns >> column) {
            anchors.insert({row, column});
            // A column and its mirror add up to MAX_ANCHOR. An anchor in the exact middle mirrors
            // onto itself, and the set keeps it once.
            if (mirror) anchors.insert({row, Quillon::GridSO::MAX_ANCHOR - column});
        }
        // The loop ends at the end of the text or at the first thing that is not a number, and
        // only the first case sets eof. "3: 0 x" stops at the x and is reported.
        if (!columns.eof()) throw ContentError(file, key, "a column is not a number in \"" + text + "\"");
    }
    return {anchors.begin(), anchors.end()};
}

std::map<std::string, HandBoard> ReadHand(const std::filesystem::path& dir) {
    const std::string file = LevelSourceFiles::HAND;
    const auto root = ReadJson(dir / file, file);
    std::map<std::string, HandBoard> boards;
    // The copy needs a name of its own: items() only refers to the object it walks, so calling it
    // on the temporary from value() would leave the loop with a dead reference.
    const auto levels = root.value("levels", json::object());
    for (const auto& [key, entry] : levels.items()) {
        if (!Quillon::LevelKey::Parse(key)) throw ContentError(file, key, "not a level key");
        HandBoard board;
        const bool mirror = entry.value("mirror", false);
        // Layers and stack values keep the order of the file. Mirroring is set once for the board
        // and applies to all its layers.
        for (const auto& layer : entry.value("layers", json::array())) {
            board.layers.push_back(ReadHandLayer(layer, mirror, file, key));
        }
        for (const auto& value : entry.value("stacks", json::array())) {
            if (!value.is_number_integer()) throw ContentError(file, key, "stack values are whole numbers");
            board.stacks.push_back(value.get<int>());
        }
        boards.emplace(key, std::move(board));
    }
    return boards;
}

void ReadGenerator(const std::filesystem::path& dir, LevelSources& sources) {
    const std::string file = LevelSourceFiles::GENERATOR;
    const auto root = ReadJson(dir / file, file);
    sources.seed = static_cast<std::uint64_t>(Int(root, "seed", file, "seed"));
    // Holds the level on which the next band has to start. After a band from 1 to 10 it is 11, so
    // a band starting at 12 leaves a gap, one starting at 10 overlaps, and both are refused.
    int expected = 1;
    for (const auto& entry : root.value("bands", json::array())) {
        Band band;
        // Bands have no name in the file, so messages count them by position, starting at 0.
        const std::string key = "band " + std::to_string(sources.bands.size());
        band.from = Int(entry, "from", file, key);
        band.to = Int(entry, "to", file, key);
        band.board0Min = Int(entry, "board0Min", file, key);
        band.board0Max = Int(entry, "board0Max", file, key);
        band.board1Min = Int(entry, "board1Min", file, key);
        band.board1Max = Int(entry, "board1Max", file, key);
        band.minLayers = Int(entry, "minLayers", file, key);
        band.maxLayers = Int(entry, "maxLayers", file, key);
        band.stackPercent = Int(entry, "stackPercent", file, key);
        band.maxStackTiles = Int(entry, "maxStackTiles", file, key);
        if (band.from != expected || band.to < band.from) {
            throw ContentError(file, key, "bands follow each other from level 1 without gaps");
        }
        // Equal bounds are allowed and fix the value for the band.
        if (band.board0Min > band.board0Max || band.board1Min > band.board1Max || band.minLayers > band.maxLayers) {
            throw ContentError(file, key, "a minimum lies above its maximum");
        }
        expected = band.to + 1;
        sources.bands.push_back(band);
    }
    // `expected` is one past the last band here: an end at 5000 gives 5001 and passes, an end at
    // 4999 gives 5000 and fails. With no bands it is still 1 and fails too.
    if (expected <= 5000) throw ContentError(file, "bands", "the bands must reach level 5000");
}

void ReadDaily(const std::filesystem::path& dir, LevelSources& sources) {
    const std::string file = LevelSourceFiles::DAILY;
    const auto root = ReadJson(dir / file, file);
    for (const auto& entry : root.value("puzzles", json::array())) {
        // The key comes from the position in the list, so the third puzzle is "3_1". Inserting or
        // reordering entries moves the later puzzles to other days.
        const std::string key = std::to_string(sources.daily.size() + 1) + "_1";
        DailyRecipe recipe{entry.value("shape", ""), Int(entry, "tiles", file, key)};
        // This needs the shapes in `sources` already, so ReadShapes has to run first.
        if (!sources.FindShape(recipe.shape))
            throw ContentError(file, key, "no shape is named \"" + recipe.shape + "\"");
        sources.daily.push_back(recipe);
    }
}

void ReadCountry(const std::filesystem::path& dir, LevelSources& sources) {
    const std::string file = LevelSourceFiles::COUNTRY;
    const auto root = ReadJson(dir / file, file);
    const auto countries = root.value("countries", json::object());
    for (const auto& [country, pairs] : countries.items()) {
        if (!pairs.is_object()) throw ContentError(file, country, "a country holds level key pairs");
        for (const auto& [key, value] : pairs.items()) {
            if (!value.is_string()) throw ContentError(file, country + " " + key, "the substitute is a level key text");
            // The table goes from country to level key to the key that takes its place. Only the
            // type of the substitute is checked at this point.
            sources.country[country][key] = value.get<std::string>();
        }
    }
}

Quillon::DifficultyCurveDataSO ReadCurve(const std::filesystem::path& dir, const std::string& name) {
    const auto file = std::string(LevelSourceFiles::CURVES_DIR) + "/" + name;
    std::ifstream in(dir / LevelSourceFiles::CURVES_DIR / name);
    if (!in) throw ContentError(file, "-", "the file is missing");
    // The whole file is read as text because the curve type brings its own parser, which also
    // decides whether the entries are valid.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto curve = DifficultyCurveData::FromJson(text);
    if (!curve) throw ContentError(file, "data", "not a curve of {\"T\", \"S\"} entries from 0 to 255");
    Quillon::DifficultyCurveDataSO asset;
    asset.data = curve->data;
    // The level count has to be updated after the data is replaced, not before.
    asset.UpdataLevelCount();
    return asset;
}

void ReadCurves(const std::filesystem::path& dir, Quillon::DifficultyCurveSet& curves) {
    curves.difficultyCurveForMainLevels = ReadCurve(dir, "main.json");
    curves.dailyPuzzleDifficultyCurveSO = ReadCurve(dir, "daily.json");
    for (int gear = 0; gear < Quillon::DifficultyCurveSet::GEAR_COUNT; ++gear) {
        // The number in the file name is the index in the list, so gear_0.json becomes gear 0. A
        // missing file for one gear stops the whole read.
        curves.difficultyCurveListForSubLevels[gear] = ReadCurve(dir, "gear_" + std::to_string(gear) + ".json");
    }
    const std::string file = std::string(LevelSourceFiles::CURVES_DIR) + "/level_to_gear.json";
    std::ifstream in(dir / file);
    if (!in) throw ContentError(file, "-", "the file is missing");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto mapper = LevelToDifficultyCurveMapper::FromJson(text);
    // Two cases are refused: text that does not parse, and text that parses but carries no data.
    if (!mapper || !mapper->data) throw ContentError(file, "data", "not a list of gears from 0 to 255");
    curves.levelToDifficultyCurveMapperSO.data = *mapper->data;
    curves.levelToDifficultyCurveMapperSO.UpdataLevelCount();
}

// Puts ten entries on a line, so 23 entries make lines of 10, 10 and 3. The entries must already
// be valid JSON, as they are inserted unchanged.
std::string CurveText(const std::vector<std::string>& entries) {
    std::string text = "{\"data\": [\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        text += (i % 10 == 0 ? "  " : " ") + entries[i] + (i + 1 < entries.size() ? "," : "");
        // One condition covers both a full line and the last entry, so a list of 20 ends with a
        // single line break and no blank line.
        if (i % 10 == 9 || i + 1 == entries.size()) text += "\n";
    }
    return text + "]}\n";
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::trunc);
    out << text;
    // Output is buffered, so a write error may only show at the flush. The same test catches a
    // file that could not be opened, because the stream is then already in a failed state.
    if (!out.flush()) throw std::runtime_error(path.string() + ": cannot be written");
}

}  // namespace

// A cell outside the shape counts as empty, so callers can ask about neighbours beyond the edge.
// The row is tested first, before `rows` is indexed with it.
bool Shape::Filled(int row, int column) const {
    if (row < 0 || row >= Height() || column < 0 || column >= Quillon::GridSO::GRID_COLUMN_COUNT) return false;
    return rows[row][column] == '#';
}

// The result points into `shapes` and stays valid only while that vector is not changed. Null
// means that no shape has the name.
const Shape* LevelSources::FindShape(const std::string& name) const {
    for (const auto& shape : shapes) {
        if (shape.name == name) return &shape;
    }
    return nullptr;
}

// Both ends belong to the band. ReadGenerator leaves no gaps, so with loaded sources null means a
// level below 1 or beyond the last band.
const Band* LevelSources::BandOf(int level) const {
    for (const auto& band : bands) {
        if (level >= band.from && level <= band.to) return &band;
    }
    return nullptr;
}

LevelSources ReadLevelSources(const std::filesystem::path& levelsDir, bool withCurves) {
    LevelSources sources;
    sources.shapes = ReadShapes(levelsDir);
    sources.hand = ReadHand(levelsDir);
    ReadGenerator(levelsDir, sources);
    ReadDaily(levelsDir, sources);
    ReadCountry(levelsDir, sources);
    // Without this step the curves stay as constructed, so the other sources can be read even when
    // the curve files do not exist yet.
    if (withCurves) ReadCurves(levelsDir, sources.curves);
    return sources;
}

// The names and the "data" list must match what ReadCurves expects. Existing files are
// overwritten, and the folder is created when needed.
void WriteCurves(const Quillon::DifficultyCurveSet& curves, const std::filesystem::path& levelsDir) {
    const auto dir = levelsDir / LevelSourceFiles::CURVES_DIR;
    std::filesystem::create_directories(dir);
    const auto curveText = [](const Quillon::DifficultyCurveDataSO& curve) {
        std::vector<std::string> entries;
        for (const auto& point : curve.data) {
            entries.push_back("{\"T\": " + std::to_string(point.T) + ", \"S\": " + std::to_string(point.S) + "}");
        }
        return CurveText(entries);
    };
    WriteText(dir / "main.json", curveText(curves.difficultyCurveForMainLevels));
    WriteText(dir / "daily.json", curveText(curves.dailyPuzzleDifficultyCurveSO));
    for (int gear = 0; gear < Quillon::DifficultyCurveSet::GEAR_COUNT; ++gear) {
        WriteText(dir / ("gear_" + std::to_string(gear) + ".json"),
                  curveText(curves.difficultyCurveListForSubLevels[gear]));
    }
    // This file holds plain gear numbers, one for each level starting with level 1, where the
    // other curves hold T and S pairs.
    std::vector<std::string> gears;
    for (const auto gear : curves.levelToDifficultyCurveMapperSO.data)
        gears.push_back(std::to_string(gear));
    WriteText(dir / "level_to_gear.json", CurveText(gears));
}

}  // namespace tools::levels
