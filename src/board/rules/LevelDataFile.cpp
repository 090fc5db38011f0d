/*
 * Saves all level data as one byte string and reads it back. Encode and Decode walk the same
 * sections in the same order, and no section carries a name or tag, so a change to one side needs
 * the matching change in the other. Writer and Reader handle the basic numbers and texts, and the
 * helpers between them handle the layouts and curves that occur more than once. Problems found
 * while decoding surface as LevelDataFileError with the file's name and byte position.
 */
#include "board/rules/LevelData.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace Quillon {

namespace {

// File layout, all numbers little-endian: the magic, then the grid, the two layout tables, the stacks, the
// recurring table, the per-country table and the curves, each table as a count followed by its entries.
// Keys are written in sorted order so that the same data always gives the same bytes.
constexpr std::string_view kMagic = "LUMOLVL2";

// Larger numbers are split down to single bytes, low part first, so the result does not depend on
// the machine's byte order: 0x1234 becomes 34 12.
class Writer {
public:
    void U8(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }
    void U16(std::uint16_t value) {
        U8(value & 0xff);
        U8(value >> 8);
    }
    void U32(std::uint32_t value) {
        U16(value & 0xffff);
        U16(value >> 16);
    }
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void Text(std::string_view text) {
        // The length is stored in 16 bits ahead of the characters, so 65535 bytes is the longest
        // text that fits.
        if (text.size() > 0xffff) throw LevelDataFileError("level data: a text is too long to store");
        U16(static_cast<std::uint16_t>(text.size()));
        bytes.append(text);
    }

    std::string bytes;
};

// Walks the bytes front to back with one position, at_, which never passes the end because reads
// check the remaining length first. It holds views, not copies, so the bytes and the name must
// outlive it.
class Reader {
public:
    Reader(std::string_view bytes, std::string_view name) : bytes_(bytes), name_(name) {}

    std::uint8_t U8() {
        Need(1);
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }
    std::uint16_t U16() {
        // The low part is read in its own statement because the two operands of | may be evaluated
        // in either order. U32 does the same.
        const std::uint16_t low = U8();
        return static_cast<std::uint16_t>(low | (U8() << 8));
    }
    std::uint32_t U32() {
        const std::uint32_t low = U16();
        return low | (static_cast<std::uint32_t>(U16()) << 16);
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::string Text() {
        const auto length = U16();
        // Without this check substr would quietly return a shorter text at the end of the file.
        Need(length);
        std::string text(bytes_.substr(at_, length));
        at_ += length;
        return text;
    }
    std::string_view Raw(std::size_t length) {
        Need(length);
        const auto raw = bytes_.substr(at_, length);
        at_ += length;
        return raw;
    }
    // A count of entries that are at least `entryBytes` long each, checked against what is left.
    std::uint32_t Count(std::size_t entryBytes) {
        const auto count = U32();
        // Stops a damaged count before it is used to reserve memory. Dividing avoids the overflow
        // that count * entryBytes could have: with 10 bytes left and entries of at least 4, a
        // count of 2 passes and 3 fails.
        if (entryBytes > 0 && count > (bytes_.size() - at_) / entryBytes) Fail("a table is longer than the file");
        return count;
    }
    bool AtEnd() const { return at_ == bytes_.size(); }
    [[noreturn]] void Fail(std::string_view what) const {
        throw LevelDataFileError(std::string(name_) + ": " + std::string(what) + " (at byte " + std::to_string(at_) +
                                 ")");
    }

private:
    void Need(std::size_t length) {
        // Subtracting from the size cannot wrap, since at_ is at most the size, whereas adding a
        // length to at_ could.
        if (bytes_.size() - at_ < length) Fail("the file ends too early");
    }

    std::string_view bytes_;
    std::string_view name_;
    std::size_t at_ = 0;
};

// Collects pointers to the map's entries and sorts those by key, so no key or list is copied. The
// pointers are good only while the map exists and keeps its entries.
template <typename Map>
std::vector<typename Map::const_pointer> Sorted(const Map& map) {
    std::vector<typename Map::const_pointer> entries;
    entries.reserve(map.size());
    for (const auto& entry : map)
        entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](auto a, auto b) { return a->first < b->first; });
    return entries;
}

void WriteLayouts(Writer& out, const LevelDataSO& layouts) {
    const auto entries = Sorted(layouts.LevelData());
    out.U32(static_cast<std::uint32_t>(entries.size()));
    for (const auto* entry : entries) {
        out.Text(entry->first);
        out.U16(static_cast<std::uint16_t>(entry->second.size()));
        for (const auto& placement : entry->second) {
            out.U8(placement.layer);
            out.U8(placement.index);
        }
    }
}

void ReadLayouts(Reader& in, LevelDataSO& layouts) {
    // The smallest entry is 4 bytes: a 2-byte length for an empty key and a 2-byte placement
    // count.
    const auto count = in.Count(4);
    for (std::uint32_t i = 0; i < count; ++i) {
        auto key = in.Text();
        const auto length = in.U16();
        // Takes all placements of the key in one checked step, two bytes each, before the vector
        // is allocated.
        const auto raw = in.Raw(2u * length);
        LevelDataSO::Placements placements(length);
        for (std::size_t k = 0; k < length; ++k) {
            // char may be signed, so the cast is what turns a byte such as 0xff into 255.
            placements[k] = {static_cast<std::uint8_t>(raw[2 * k]), static_cast<std::uint8_t>(raw[2 * k + 1])};
        }
        // Must come before the add, after which the key would always exist.
        if (layouts.IsKeyExist(key)) in.Fail("the layout key " + key + " is stored twice");
        layouts.AddKeyAndValues(key, std::move(placements));
    }
}

void WriteCurve(Writer& out, const DifficultyCurveDataSO& curve) {
    out.U32(static_cast<std::uint32_t>(curve.data.size()));
    for (const auto& point : curve.data) {
        out.U8(point.T);
        out.U8(point.S);
    }
}

void ReadCurve(Reader& in, DifficultyCurveDataSO& curve) {
    const auto count = in.Count(2);
    curve.data.resize(count);
    for (auto& point : curve.data) {
        point.T = in.U8();
        point.S = in.U8();
    }
    // The points were written straight into the vector, so count has to be set here.
    curve.UpdataLevelCount();
}

}  // namespace

// Adding, removing or reordering a section changes the format: Decode must follow, and kMagic
// should change so that files of the old form are refused at the start.
std::string LevelDataFile::Encode(const LevelData& data) {
    Writer out;
    out.bytes.append(kMagic);

    const auto& grid = data.gridSO.uniqueStrings;
    out.U32(static_cast<std::uint32_t>(grid.size()));
    // A cleared address is written as empty text and not skipped, which keeps later addresses at
    // the index the layouts use.
    for (const auto& address : grid)
        out.Text(address.value_or(std::string{}));

    WriteLayouts(out, data.normalLeveldataSO);
    WriteLayouts(out, data.dailyPuzzleLeveldataSO);

    const auto stacks = Sorted(data.gachaLevelDataSO.LevelData());
    out.U32(static_cast<std::uint32_t>(stacks.size()));
    for (const auto* entry : stacks) {
        out.Text(entry->first);
        out.U16(static_cast<std::uint16_t>(entry->second.size()));
        for (const auto value : entry->second)
            out.I32(value);
    }

    const auto recurring = Sorted(data.reccuringLevelDataMapping.LevelData());
    out.U32(static_cast<std::uint32_t>(recurring.size()));
    for (const auto* entry : recurring) {
        out.Text(entry->first);
        out.Text(entry->second);
    }

    const auto countries = Sorted(data.countryBasedLevelData.updateLevelBasedOnRegionData);
    out.U32(static_cast<std::uint32_t>(countries.size()));
    for (const auto* country : countries) {
        out.Text(country->first);
        const auto pairs = Sorted(country->second);
        out.U32(static_cast<std::uint32_t>(pairs.size()));
        for (const auto* pair : pairs) {
            out.Text(pair->first);
            out.Text(pair->second);
        }
    }

    WriteCurve(out, data.curves.difficultyCurveForMainLevels);
    WriteCurve(out, data.curves.dailyPuzzleDifficultyCurveSO);
    // The number of gear curves is not stored; both sides take it from the array. A different
    // GEAR_COUNT would therefore make existing files read out of step from here on.
    for (const auto& gear : data.curves.difficultyCurveListForSubLevels)
        WriteCurve(out, gear);
    const auto& gears = data.curves.levelToDifficultyCurveMapperSO.data;
    out.U32(static_cast<std::uint32_t>(gears.size()));
    out.bytes.append(gears.begin(), gears.end());
    // The text is a member of a local object, which a plain return would copy, so the move is
    // explicit.
    return std::move(out.bytes);
}

LevelData LevelDataFile::Decode(std::string_view bytes, std::string_view name) {
    Reader in(bytes, name);
    // The min lets a file shorter than the magic fail with this message instead of the one about
    // ending too early.
    if (in.Raw(std::min(bytes.size(), kMagic.size())) != kMagic) in.Fail("not a level data file of this version");
    LevelData data;

    // Even an empty address takes its 2-byte length, hence the 2.
    const auto gridCount = in.Count(2);
    data.gridSO.uniqueStrings.reserve(gridCount);
    for (std::uint32_t i = 0; i < gridCount; ++i)
        data.gridSO.uniqueStrings.emplace_back(in.Text());

    ReadLayouts(in, data.normalLeveldataSO);
    ReadLayouts(in, data.dailyPuzzleLeveldataSO);

    const auto stackCount = in.Count(4);
    for (std::uint32_t i = 0; i < stackCount; ++i) {
        auto key = in.Text();
        // Parentheses make this a list of that many zeros, which the loop then fills; braces would
        // make a list holding the one number.
        GachaLevelDataSO::StackList values(in.U16());
        for (auto& value : values)
            value = in.I32();
        data.gachaLevelDataSO.AddKeyAndValues(key, std::move(values));
    }

    const auto recurringCount = in.Count(4);
    for (std::uint32_t i = 0; i < recurringCount; ++i) {
        // The key is read before the call below because the order in which function arguments are
        // evaluated is not fixed, and key and value must come off the file in turn.
        auto key = in.Text();
        data.reccuringLevelDataMapping.AddKeyAndValues(key, in.Text());
    }

    // The smallest country is 6 bytes: a 2-byte length for its name and a 4-byte pair count.
    const auto countryCount = in.Count(6);
    for (std::uint32_t i = 0; i < countryCount; ++i) {
        // Indexing creates the country's map, so a country stored with no pairs still gets an
        // entry.
        auto& map = data.countryBasedLevelData.updateLevelBasedOnRegionData[in.Text()];
        const auto pairs = in.Count(4);
        for (std::uint32_t k = 0; k < pairs; ++k) {
            auto key = in.Text();
            map[key] = in.Text();
        }
    }

    ReadCurve(in, data.curves.difficultyCurveForMainLevels);
    ReadCurve(in, data.curves.dailyPuzzleDifficultyCurveSO);
    for (auto& gear : data.curves.difficultyCurveListForSubLevels)
        ReadCurve(in, gear);
    const auto gearCount = in.Count(1);
    const auto gears = in.Raw(gearCount);
    data.curves.levelToDifficultyCurveMapperSO.data.assign(gears.begin(), gears.end());
    data.curves.levelToDifficultyCurveMapperSO.UpdataLevelCount();
    // Bytes left over mean the sections were not read the way they were written, so the result is
    // refused even though every read succeeded.
    if (!in.AtEnd()) in.Fail("unexpected bytes after the curves");
    return data;
}

LevelData LevelDataFile::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw LevelDataFileError(path + ": cannot be opened");
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return Decode(bytes, path);
}

// Encoding comes first, so a text that is too long throws before any file is opened. The bytes
// then go to a temporary file beside the target, and a failed write leaves the file at `path` as
// it was.
void LevelDataFile::Write(const LevelData& data, const std::string& path) {
    const auto bytes = Encode(data);
    const auto temporary = path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Stream errors persist, so this one test also catches a failed open or write above.
        if (!file.flush()) throw LevelDataFileError(temporary + ": cannot be written");
    }
    // The block above has closed the temporary file by now, so the rename acts on a finished file.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) throw LevelDataFileError(path + ": cannot be replaced");
}

}  // namespace Quillon
