/*
 * Derives pictures from the SVG sources and the room table, then writes them under the output's
 * art folder. BuildArt asks DerivedArt for a map from path to finished SVG text. DerivedArt
 * recolours or resizes themes, plants and tiles one by one, and hands the room table to
 * RoomPictures. There TableReader checks values and names the key of a broken rule, while Composer
 * places the pieces of a room or an item into one SVG, keeping parsed pictures for reuse.
 * Everything is made in memory first, so a bad source throws before BuildArt removes or writes a
 * file.
 */
#include "art/ArtBuilder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace tools::art {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Binary mode passes the bytes on without newline translation. An empty file gives an empty
// string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArtError(path.string(), "(file)", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Missing parent folders are made first. The bytes go to a ".partial" file beside the target, and
// only the rename gives them the final name, replacing a file already there.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    fs::path partial = path;
    partial += ".partial";
    {
        // The inner block ends the stream's life, and so closes the file, before the rename below.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error(partial.string() + ": cannot be written");
    }
    fs::rename(partial, path);
}

// The SVG files directly inside a folder, in name order, so that every run sees them alike.
std::vector<fs::path> SvgFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    // A missing folder is an error, while an existing folder without SVG files gives an empty
    // list. Callers for which the folder is optional have to test for it first.
    if (!fs::is_directory(folder)) throw ArtError(folder.string(), "(folder)", "is missing");
    // Does not descend into subfolders, and the extension test is case-sensitive, so "a.SVG" is
    // passed over.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
    // directory_iterator promises no order.
    std::sort(files.begin(), files.end());
    return files;
}

// Takes the last closing tag, so the addition is painted over the rest of the drawing. The text
// must contain "</svg>" spelled just so; otherwise the second substr throws std::out_of_range.
std::string InsertBeforeClose(const std::string& text, const std::string& addition) {
    std::size_t at = text.rfind("</svg>");
    return text.substr(0, at) + addition + text.substr(at);
}

// Cuts the old root off by its length alone, so picture.text has to begin with picture.rootTag.
// What follows the tag is kept byte for byte.
std::string ReplaceRoot(const SvgPicture& picture, const std::string& root) {
    return root + picture.text.substr(picture.rootTag.size());
}

// ---- Locked plants: the calendar's blue-grey, from its shadow to its light, by the colour's lightness.
constexpr std::array<int, 3> kLockedShadow = {167, 171, 178};
// Each channel is 55 above its shadow, so LockedColour moves all three by the same step. A light
// value below its shadow would upset the rounding there, which expects non-negative products.
constexpr std::array<int, 3> kLockedLight = {222, 226, 233};

// Uses the sum of the largest and smallest channel, twice the lightness, to stay in whole numbers.
// For (200, 100, 0) the sum is 200, the step is (55 * 200 + 255) / 510 = 22, and the result is
// (189, 193, 200). Black gives the shadow exactly and white the light. Adding 255, half the
// divisor, rounds to nearest.
Rgb LockedColour(Rgb colour) {
    int lightness2 = std::max({colour.r, colour.g, colour.b}) + std::min({colour.r, colour.g, colour.b});  // 0..510
    std::array<std::uint8_t, 3> out{};
    for (int c = 0; c < 3; ++c)
        out[c] = static_cast<std::uint8_t>(kLockedShadow[c] +
                                           ((kLockedLight[c] - kLockedShadow[c]) * lightness2 + 255) / 510);
    return {out[0], out[1], out[2]};
}

// ---- Golden tiles: the gold ramp by brightness (thousandths of the 0..255 luma), warm brown to pale gold.
struct GoldStop {
    int luma;  // times 1000
    std::array<int, 3> rgb;
};
// The luma values must rise strictly: two equal neighbours would make the span in GoldColour zero,
// and it divides by that. The last two stops share a colour, so the ramp is flat from 241000 up.
constexpr std::array<GoldStop, 10> kGoldRamp = {{
    {17000, {74, 40, 0}},
    {32000, {87, 48, 1}},
    {64000, {122, 70, 4}},
    {96000, {157, 92, 7}},
    {128000, {194, 130, 16}},
    {155000, {225, 161, 24}},
    {185000, {239, 182, 40}},
    {215000, {255, 204, 56}},
    {241000, {255, 222, 108}},
    {255000, {255, 222, 108}},
}};

// Two four-pointed glints at opposite corners, clear of the picture's middle.
constexpr const char* kSparkle =
    R"(<path d="M106 8L109 19L120 22L109 25L106 36L103 25L92 22L103 19Z" fill="#fffbe8" stroke="#c88a10" )"
    R"(stroke-width="1.5" stroke-linejoin="round"/><path d="M20 96L22 102L28 104L22 106L20 112L18 106L12 104L18 )"
    R"(102Z" fill="#fffbe8" stroke="#c88a10" stroke-width="1.2" stroke-linejoin="round"/>)";

// Finds the two stops around the colour's luma and blends between them. Grey (80, 80, 80) has luma
// 80000, halfway from the 64000 stop to the 96000 stop, and becomes (140, 81, 6).
Rgb GoldColour(Rgb colour) {
    // Only exact white is kept; (254, 254, 254) already takes the ramp's palest gold.
    if (colour == Rgb{255, 255, 255}) return colour;
    // The weights add up to 1000, so the result runs from 0 to 255000, the luma of the last stop.
    int luma = 299 * colour.r + 587 * colour.g + 114 * colour.b;
    // Anything as dark as the first stop or darker gets its colour, which also keeps "into" below
    // from going negative.
    if (luma <= kGoldRamp.front().luma) {
        const auto& c = kGoldRamp.front().rgb;
        return {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]), static_cast<std::uint8_t>(c[2])};
    }
    std::size_t i = 1;
    // Stops at the first stop not below the luma, or at the last one, so both i - 1 and i are
    // valid indexes.
    while (i + 1 < kGoldRamp.size() && luma > kGoldRamp[i].luma)
        ++i;
    const GoldStop& low = kGoldRamp[i - 1];
    const GoldStop& high = kGoldRamp[i];
    int span = high.luma - low.luma;
    int into = std::min(luma, high.luma) - low.luma;
    std::array<std::uint8_t, 3> out{};
    for (int c = 0; c < 3; ++c)  // the ramp only rises, so the rounding stays in non-negative numbers
        out[c] = static_cast<std::uint8_t>(low.rgb[c] + ((high.rgb[c] - low.rgb[c]) * into * 2 + span) / (2 * span));
    return {out[0], out[1], out[2]};
}

// ---- Rooms.

struct Rect {
    // x and y are the top left corner, in the room's canvas units.
    double x = 0, y = 0, width = 0, height = 0;
};

struct Piece {
    std::string sprite;  // under art/
    Rect rect;
    std::optional<Rgb> colour;  // none: drawn in its own colours
};

// A piece and its children, which move together in the picker.
using Unit = std::vector<Piece>;

// The room table's values with the key that leads to each, so that every rule broken names both.
class TableReader {
public:
    // Only a reference to the art path is kept, so the path must outlive the reader.
    TableReader(std::string file, const fs::path& art) : file_(std::move(file)), art_(art) {}

    // Never returns, which lets the checks below go straight on to use the value they have just
    // tested.
    [[noreturn]] void Fail(const std::string& key, const std::string& rule) const { throw ArtError(file_, key, rule); }

    // Returns a reference into the parsed document, valid only as long as that document lives. For
    // key "roomList[2]" and name "isNewRoom" a missing entry is reported as
    // "roomList[2].isNewRoom".
    const json& At(const json& object, const std::string& key, const std::string& name) const {
        if (!object.is_object() || !object.contains(name)) Fail(key + "." + name, "is missing");
        return object.at(name);
    }
    const json& List(const json& value, const std::string& key) const {
        if (!value.is_array()) Fail(key, "is not a list");
        return value;
    }
    double NumberIn(const json& value, const std::string& key, double low, double high) const {
        if (!value.is_number()) Fail(key, "is not a number");
        double number = value.get<double>();
        // Both bounds are allowed. The test is written as a negation so that a NaN would fail it
        // as well.
        if (!(number >= low && number <= high)) Fail(key, fmt::format("is {}, outside {} to {}", number, low, high));
        return number;
    }
    // Turns channels from 0 to 1 into bytes, rounding halves up: [0.5, 0, 1, 1] becomes (128, 0,
    // 255). The fourth number is checked and then dropped, since Rgb has no place for it.
    Rgb Colour(const json& value, const std::string& key) const {
        if (!value.is_array() || value.size() != 4) Fail(key, "is not a colour of four numbers from 0 to 1");
        std::array<std::uint8_t, 3> bytes{};
        for (std::size_t c = 0; c < 3; ++c)
            bytes[c] = static_cast<std::uint8_t>(std::lround(NumberIn(value[c], At(key, c), 0, 1) * 255));
        if (NumberIn(value[3], At(key, 3), 0, 1) != 1)
            Fail(At(key, 3), "is not 1: a piece is painted by its colour, never faded");
        return {bytes[0], bytes[1], bytes[2]};
    }
    Rect RectOf(const json& value, const std::string& key) const {
        if (!value.is_array() || value.size() != 4)
            Fail(key, "is not a rectangle of four numbers (x, y, width, height)");
        Rect rect{NumberIn(value[0], At(key, 0), -1e5, 1e5), NumberIn(value[1], At(key, 1), -1e5, 1e5),
                  NumberIn(value[2], At(key, 2), 0, 1e5), NumberIn(value[3], At(key, 3), 0, 1e5)};
        // NumberIn lets a width or height of 0 through, so it is refused here with a message of
        // its own.
        if (rect.width <= 0 || rect.height <= 0) Fail(key, "has no width or no height");
        return rect;
    }
    // A path under art/ that stays inside it and names an SVG file.
    std::string ArtPath(const json& value, const std::string& key) const {
        // Does not ask whether the file exists, because this also checks the paths of pictures
        // still to be made. Existing adds that test for pictures that are read.
        if (!value.is_string()) Fail(key, "is not a picture path");
        std::string path = value.get<std::string>();
        // Two dots in a row are refused anywhere in the path, so even "a..b.svg" fails.
        if (path.empty() || path.starts_with('/') || path.find("..") != std::string::npos || !path.ends_with(".svg"))
            Fail(key, "\"" + path + "\" is not an SVG path inside the art folder");
        return path;
    }
    std::string Existing(const json& value, const std::string& key) const {
        std::string path = ArtPath(value, key);
        if (!fs::is_regular_file(art_ / path)) Fail(key, "picture \"" + path + "\" is not in the art folder");
        return path;
    }
    // Key of a list entry: At("roomList", 2) gives "roomList[2]".
    static std::string At(const std::string& key, std::size_t index) { return fmt::format("{}[{}]", key, index); }

private:
    std::string file_;
    const fs::path& art_;
};

// Joins pictures into one SVG. One Composer serves the whole room table, so a sprite used by many
// pieces, options or rooms is read and parsed once. It refers to the art path without owning it.
class Composer {
public:
    explicit Composer(const fs::path& art) : art_(art) {}

    // The pieces drawn in order over an optional backdrop, each with its ids apart from the others'.
    std::string Compose(const std::string& root, const std::optional<std::string>& backdrop,
                        const std::vector<Piece>& pieces) {
        // The root passed in is an open tag, which the return below closes. Definitions and
        // drawings are gathered apart, so that all definitions come first in a single defs
        // element.
        std::string defs, body;
        int index = 0;
        if (backdrop) {
            const SvgPicture& picture = Load(*backdrop);
            // The number counts uses, not sprites: a chair placed twice gets two prefixes, and its
            // ids do not clash with its own copy. The backdrop has neither transform nor
            // recolouring, so it lies in the canvas at its own coordinates.
            std::string prefix = fmt::format("p{}", index++);
            defs += PrefixIds(picture.defs, prefix);
            body += PrefixIds(picture.body, prefix);
        }
        for (const Piece& piece : pieces) {
            const SvgPicture& picture = Load(piece.sprite);
            std::string prefix = fmt::format("p{}", index++);
            // Definitions and body get the same prefix, so references from one to the other still
            // match.
            std::string pieceDefs = PrefixIds(picture.defs, prefix);
            std::string pieceBody = PrefixIds(picture.body, prefix);
            // Every piece goes through the paint, white or not, so that a colour it cannot read stops the build.
            Rgb by = piece.colour.value_or(Rgb{255, 255, 255});
            auto paint = [by](Rgb colour) { return Modulate(colour, by); };
            pieceDefs = Recolour(picture.file, pieceDefs, paint);
            pieceBody = Recolour(picture.file, pieceBody, paint);
            defs += pieceDefs;
            // The game stretches the picture, as drawn in its view box, over the piece's rectangle.
            double sx = piece.rect.width / picture.viewBox[2];
            double sy = piece.rect.height / picture.viewBox[3];
            std::string transform = fmt::format("translate({} {})", Number(piece.rect.x - picture.viewBox[0] * sx),
                                                Number(piece.rect.y - picture.viewBox[1] * sy));
            // Compares the scales as they would be printed, so one that would be written as 1
            // counts as no scaling, and the single translate above is enough.
            if (Number(sx, 5) != "1" || Number(sy, 5) != "1")
                transform = fmt::format("translate({} {}) scale({} {})", Number(piece.rect.x), Number(piece.rect.y),
                                        Number(sx, 5), Number(sy, 5)) +
                            fmt::format(" translate({} {})", Number(-picture.viewBox[0]), Number(-picture.viewBox[1]));
            // The order of the body is the order of painting: later pieces cover earlier ones.
            body += fmt::format(R"(<g transform="{}">{}</g>)", transform, pieceBody);
        }
        return root + (defs.empty() ? "" : "<defs>" + defs + "</defs>") + body + "</svg>\n";
    }

private:
    // The returned reference stays good while further sprites are loaded, because std::map does
    // not move its entries on insertion.
    const SvgPicture& Load(const std::string& sprite) {
        auto found = pictures_.find(sprite);
        if (found == pictures_.end()) {
            fs::path path = art_ / sprite;
            found = pictures_.emplace(sprite, ParseSvg(path.string(), ReadFile(path))).first;
        }
        return found->second;
    }

    const fs::path& art_;
    std::map<std::string, SvgPicture> pictures_;
};

// The picker's picture: the item's pieces close together, in a square a tenth larger than they are. Pieces
// that stand apart in the room (a pair of chairs at both ends of a table) are drawn side by side.
constexpr int kPickerSize = 220;
// In canvas units. It is both the widest gap left as it is and the gap put between groups moved
// together.
constexpr double kPickerGap = 10;
// The square's side is 1.1 times the longer dimension, which leaves a twentieth of that dimension
// free at either end.
constexpr double kPickerMargin = 1.1;

// Takes the units by value because it moves them; the caller's pieces keep their places in the
// room. There must be at least one unit, and none may be empty, since extent reads the first
// piece.
std::string PickerPicture(Composer& composer, std::vector<Unit> units) {
    auto extent = [](const Unit& unit) {
        double left = unit.front().rect.x, right = unit.front().rect.x + unit.front().rect.width;
        for (const Piece& piece : unit) {
            left = std::min(left, piece.rect.x);
            right = std::max(right, piece.rect.x + piece.rect.width);
        }
        return std::pair{left, right};
    };
    // Sorts indexes and leaves the units themselves in place, because their own order decides what
    // is painted over what.
    std::vector<std::size_t> order(units.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return extent(units[a]).first < extent(units[b]).first; });
    // Units overlapping in the room stay together; a group that stands apart moves up to the one before.
    double reach = 0, movedReach = 0, shift = 0;
    // Sweeps from left to right. "reach" is the right edge so far in room coordinates,
    // "movedReach" the same edge after moving. Units at 0 to 50, 300 to 350, 340 to 400 and 600 to
    // 650 get shifts of 0, -240, -240 and -430, and end at 0 to 50, 60 to 110, 100 to 160 and 170
    // to 220.
    for (std::size_t n = 0; n < order.size(); ++n) {
        // Has to be read before the loop below moves the unit, as the gap is judged by where it
        // stood in the room.
        auto [left, right] = extent(units[order[n]]);
        // When there is no wide gap the old shift carries over, which keeps overlapping units in
        // the same position to one another.
        if (n > 0 && left > reach + kPickerGap) shift = movedReach + kPickerGap - left;
        reach = n == 0 ? right : std::max(reach, right);
        movedReach = n == 0 ? right : std::max(movedReach, right + shift);
        for (Piece& piece : units[order[n]])
            piece.rect.x += shift;
    }
    std::vector<Piece> pieces;
    // The start values lie far outside the 1e5 limits RectOf sets, so the first piece replaces all
    // four.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const Unit& unit : units)
        for (const Piece& piece : unit) {
            pieces.push_back(piece);
            left = std::min(left, piece.rect.x);
            top = std::min(top, piece.rect.y);
            right = std::max(right, piece.rect.x + piece.rect.width);
            bottom = std::max(bottom, piece.rect.y + piece.rect.height);
        }
    // The longer dimension sets the side and the pieces are centred in it: pieces covering 200 by
    // 100 get a square of 220, with 10 free at the sides and 60 above and below.
    double side = std::max(right - left, bottom - top) * kPickerMargin;
    double cx = (left + right) / 2, cy = (top + bottom) / 2;
    std::string root =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="{1} {2} {3} {3}">)",
                    kPickerSize, Number(cx - side / 2), Number(cy - side / 2), Number(side));
    return composer.Compose(root, std::nullopt, pieces);
}

// The completion snapshot's band: the canvas point (width / 2, 800) sits at the screen's centre, and the
// snapshot is as wide as the screen and three quarters of that high. The render is drawn at half size.
constexpr double kScreenCentreY = 800;

std::string DefaultRender(Composer& composer, const std::array<double, 2>& size, const std::string& backdrop,
                          const std::vector<Piece>& pieces) {
    // For a canvas 1080 wide the band is 810 high, the view box is 0 395 1080 810, and the picture
    // measures 540 by 405. Pieces outside the band are still written but fall outside the view
    // box.
    double band = std::round(size[0] * 3 / 4);
    std::string root =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 {} {} {}">)",
                    Number(std::round(size[0] / 2)), Number(std::round(band / 2)), Number(kScreenCentreY - band / 2),
                    Number(size[0]), Number(band));
    return composer.Compose(root, backdrop, pieces);
}

}  // namespace

// Rounds to whole sizes: 1080 by 1923 becomes 216 by 385.
std::string Thumbnail(const SvgPicture& picture) {
    return ReplaceRoot(picture, ResizedRoot(picture, std::round(picture.width / 5), std::round(picture.height / 5)));
}

std::string Locked(const SvgPicture& picture) {
    return Recolour(picture.file, picture.text, LockedColour);
}

// The sparkle is added after the recolouring, so its own colours do not pass through the ramp. Its
// points lie between 8 and 120 in the picture's units and are not fitted to the view box.
std::string Golden(const SvgPicture& picture) {
    return InsertBeforeClose(Recolour(picture.file, picture.text, GoldColour), kSparkle);
}

// Adding 127 before dividing by 255 rounds to nearest: 200 by 128 gives 100. Multiplying by 255
// returns the channel unchanged, so white leaves a picture as it was.
Rgb Modulate(Rgb colour, Rgb by) {
    auto channel = [](int x, int m) { return static_cast<std::uint8_t>((x * m + 127) / 255); };
    return {channel(colour.r, by.r), channel(colour.g, by.g), channel(colour.b, by.b)};
}

// Walks the table room by room, item by item, and stops at the first broken rule. Each room gives
// one default render; rooms with isNewRoom true also give a picker picture for each option of each
// item.
std::map<std::string, std::string> RoomPictures(const fs::path& art, const std::string& table,
                                                const std::string& tableText) {
    json document;
    try {
        document = json::parse(tableText);
    } catch (const json::parse_error& error) {
        throw ArtError(table, "(text)", std::string("is not valid JSON: ") + error.what());
    }
    TableReader read(table, art);
    Composer composer(art);
    std::map<std::string, std::string> out;
    auto put = [&](const std::string& path, std::string svg, const std::string& key) {
        // emplace keeps the first picture when a path comes up again, so a repeat has to be caught
        // by its result.
        if (!out.emplace(path, std::move(svg)).second) read.Fail(key, "\"" + path + "\" is named twice");
    };

    const json& rooms = read.List(read.At(document, "", "roomList"), "roomList");
    for (std::size_t r = 0; r < rooms.size(); ++r) {
        std::string roomKey = TableReader::At("roomList", r);
        const json& room = rooms[r];
        const json& isNew = read.At(room, roomKey, "isNewRoom");
        if (!isNew.is_boolean()) read.Fail(roomKey + ".isNewRoom", "is not true or false");
        bool placement = isNew.get<bool>();
        std::string prefabKey = roomKey + ".DecorRoomPrefab";
        const json& prefab = read.At(room, roomKey, "DecorRoomPrefab");
        const json& sizeValue = read.At(prefab, prefabKey, "size");
        if (!sizeValue.is_array() || sizeValue.size() != 2) read.Fail(prefabKey + ".size", "is not two numbers");
        std::array<double, 2> size = {read.NumberIn(sizeValue[0], prefabKey + ".size[0]", 1, 1e5),
                                      read.NumberIn(sizeValue[1], prefabKey + ".size[1]", 1, 1e5)};
        std::string backdrop = read.Existing(read.At(prefab, prefabKey, "backdrop"), prefabKey + ".backdrop");

        // Collects pieces over all the room's items, in table order, which is also the order they
        // are painted in.
        std::vector<Piece> atOptionZero;
        std::string listKey = prefabKey + ".decorRoomData.decorObjectList";
        const json& items = read.List(
            read.At(read.At(prefab, prefabKey, "decorRoomData"), prefabKey + ".decorRoomData", "decorObjectList"),
            listKey);
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::string itemKey = TableReader::At(listKey, i);
            const json& item = items[i];
            const json& options = read.List(read.At(item, itemKey, "mainColors"), itemKey + ".mainColors");
            if (options.empty()) read.Fail(itemKey + ".mainColors", "is empty; an item has at least one option");
            std::string dictionaryKey = itemKey + ".decorObjectColorDictionary";
            const json& dictionary = read.At(item, itemKey, "decorObjectColorDictionary");
            const json& keys = read.List(read.At(dictionary, dictionaryKey, "keys"), dictionaryKey + ".keys");
            const json& values = read.List(read.At(dictionary, dictionaryKey, "values"), dictionaryKey + ".values");
            if (keys.empty()) read.Fail(dictionaryKey + ".keys", "is empty; an item has at least one piece");
            // The two lists run in parallel: values[k] holds the colours of keys[k], one for each
            // option. An item with 2 pieces and 3 options needs 2 lists of 3 colours.
            if (values.size() != keys.size())
                read.Fail(dictionaryKey + ".values",
                          fmt::format("holds {} colour lists for {} pieces", values.size(), keys.size()));

            // Each option's pieces, coloured by the option's entry of each piece's list.
            std::vector<std::vector<Unit>> byOption(options.size());
            for (std::size_t k = 0; k < keys.size(); ++k) {
                std::string pieceKey = TableReader::At(dictionaryKey + ".keys", k);
                std::string valuesKey = TableReader::At(dictionaryKey + ".values", k);
                const json& colours = read.List(values[k], valuesKey);
                if (colours.size() != options.size())
                    read.Fail(valuesKey,
                              fmt::format("holds {} colours for {} options", colours.size(), options.size()));
                Piece piece{read.Existing(read.At(keys[k], pieceKey, "sprite"), pieceKey + ".sprite"),
                            read.RectOf(read.At(keys[k], pieceKey, "rect"), pieceKey + ".rect"), std::nullopt};
                // Children are pictures of their own over the piece, in their own colours.
                std::vector<Piece> children;
                if (keys[k].contains("children")) {
                    const json& list = read.List(keys[k].at("children"), pieceKey + ".children");
                    for (std::size_t c = 0; c < list.size(); ++c) {
                        std::string childKey = TableReader::At(pieceKey + ".children", c);
                        // Children go one level deep only; a nested list is refused rather than
                        // ignored.
                        if (list[c].contains("children")) read.Fail(childKey + ".children", "a child has no children");
                        children.push_back({read.Existing(read.At(list[c], childKey, "sprite"), childKey + ".sprite"),
                                            read.RectOf(read.At(list[c], childKey, "rect"), childKey + ".rect"),
                                            std::nullopt});
                    }
                }
                for (std::size_t option = 0; option < options.size(); ++option) {
                    // Each option gets its own copy of the piece to colour. The children follow it
                    // in the unit, so they are painted over it.
                    Unit unit{piece};
                    unit.front().colour = read.Colour(colours[option], TableReader::At(valuesKey, option));
                    unit.insert(unit.end(), children.begin(), children.end());
                    byOption[option].push_back(unit);
                }
            }
            // Option 0 is there to index because an empty mainColors was refused above.
            for (const Unit& unit : byOption[0])
                atOptionZero.insert(atOptionZero.end(), unit.begin(), unit.end());

            for (std::size_t option = 0; option < options.size(); ++option) {
                std::string optionKey = TableReader::At(itemKey + ".mainColors", option);
                // Called only for its checks; the result is dropped, as the pieces take their
                // colours from the dictionary's values.
                read.Colour(read.At(options[option], optionKey, "color"), optionKey + ".color");
                // The key must be present in both kinds of room; where isNewRoom is false its
                // value has to be null.
                const json& sprite = read.At(options[option], optionKey, "sprite");
                if (!placement) {
                    if (!sprite.is_null())
                        read.Fail(optionKey + ".sprite", "is not null: a colour room shows its options as swatches");
                    continue;
                }
                // This names a picture to be made, so ArtPath is used and not Existing.
                std::string path = read.ArtPath(sprite, optionKey + ".sprite");
                put(path, PickerPicture(composer, byOption[option]), optionKey + ".sprite");
            }
        }
        std::string renderKey = roomKey + ".RoomDefaultRender";
        put(read.ArtPath(read.At(room, roomKey, "RoomDefaultRender"), renderKey),
            DefaultRender(composer, size, backdrop, atOptionZero), renderKey);
    }
    return out;
}

// Makes all pictures in memory and writes nothing. The keys are paths under art/, so the map also
// shows when two sources claim the same picture.
std::map<std::string, std::string> DerivedArt(const fs::path& source) {
    fs::path art = source / "art";
    std::map<std::string, std::string> out;
    auto read = [](const fs::path& path) { return ParseSvg(path.string(), ReadFile(path)); };
    // SvgFiles stays out of subfolders, so a thumbs folder below themes is not taken for more
    // backdrops.
    for (const auto& path : SvgFiles(art / "themes"))
        out.emplace("themes/thumbs/" + path.filename().string(), Thumbnail(read(path)));
    for (const auto& path : SvgFiles(art / "plants")) {
        std::string stem = path.stem().string();
        // Without this, "rose_1_locked.svg" would be treated as a plant and give
        // "rose_1_locked_locked.svg". The 7 below is the length of "_locked".
        if (stem.ends_with("_locked"))
            throw ArtError(path.string(), "(file)",
                           "is made from " + stem.substr(0, stem.size() - 7) + ".svg by the art builder; delete it");
        out.emplace("plants/" + stem + "_locked.svg", Locked(read(path)));
    }
    for (const auto& path : SvgFiles(art / "tiles"))
        out.emplace("tiles_gold/" + path.filename().string(), Golden(read(path)));
    fs::path table = source / "tables" / "rooms.json";
    // Room picture paths are free text in the table, so they can run into the thumbnails, locked
    // plants or golden tiles made above.
    for (auto& [path, svg] : RoomPictures(art, table.string(), ReadFile(table)))
        if (!out.emplace(path, std::move(svg)).second)
            throw ArtError(table.string(), path, "is a picture the art builder already makes");
    // The content folder is copied over the built pictures, so a committed copy would win and go stale.
    for (const auto& [path, svg] : out)
        if (fs::exists(art / path))
            throw ArtError((art / path).string(), "(file)", "is made by the art builder; delete it from content/");
    return out;
}

// The pictures are made before anything is removed, so an error in the sources leaves the earlier
// output as it was.
void BuildArt(const fs::path& source, const fs::path& out) {
    auto pictures = DerivedArt(source);
    fs::path art = out / "art";
    // What an earlier build made and the sources no longer make goes, so the folders hold only what is built.
    fs::remove_all(art / "themes" / "thumbs");
    // remove_all does nothing when the folder is not there, so these two calls need no test on a
    // first build.
    fs::remove_all(art / "tiles_gold");
    // This folder can hold other plant pictures too, so only the "_locked" ones go. The test is
    // needed because SvgFiles throws when the folder is missing.
    if (fs::is_directory(art / "plants"))
        for (const auto& path : SvgFiles(art / "plants"))
            if (path.stem().string().ends_with("_locked")) fs::remove(path);
    if (fs::is_directory(art / "rooms"))
        for (const auto& entry : fs::directory_iterator(art / "rooms"))
            if (entry.is_directory()) fs::remove_all(entry.path() / "options");
    // WriteFile makes the folders again where they were removed.
    for (const auto& [path, svg] : pictures)
        WriteFile(art / path, svg);
}

}  // namespace tools::art
