// lumo-tools contact-sheet: draws every picture of the game and the first boards of the journey with the
// game's own renderer, so that an artist judges them as a player will see them.

#include "ToolCommand.h"
#include "board/rules/LevelData.h"
#include "board/rules/LevelKey.h"
#include "engine/core/ContentFiles.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/OffscreenCanvas.h"
#include "engine/sdl/SdlPainter.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {
namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Rect;
using engine::Vec2;
using engine::render::DrawList;

// A page is the game's canvas, drawn at half its size.
constexpr float kPageWidth = 1170;
// The layout code below counts y upward from the foot of the page, so titles and first rows have
// the largest y.
constexpr float kPageHeight = 2532;
constexpr int kPixelsWide = 585;
constexpr int kPixelsHigh = 1266;
const Color kPaper = Color::Hex("#f3e6cc");
const Color kInk = Color::Hex("#4a2c17");

// Adds one picture as two triangles that share the diagonal from vertex 0 to vertex 2. The
// vertices run round the rectangle, and the picture's coordinates go from 0 to 1 along the same
// edges.
void Quad(DrawList& list, const std::string& picture, const Rect& at, Color tint = Color::White()) {
    auto& batch = list.NewTriangles();
    batch.picture = picture;
    batch.pictureSize = {at.width, at.height};
    batch.vertices = {{{at.x, at.y}, {0, 0}, tint},
                      {{at.x + at.width, at.y}, {1, 0}, tint},
                      {{at.x + at.width, at.y + at.height}, {1, 1}, tint},
                      {{at.x, at.y + at.height}, {0, 1}, tint}};
    batch.indices = {0, 1, 2, 0, 2, 3};
}

void Caption(DrawList& list, std::string text, Vec2 origin, float size = 40) {
    list.Text({.text = std::move(text),
               .font = {.family = engine::render::FontFamily::Body, .size = size},
               .origin = origin,
               .color = kInk});
}

// Owns the canvas and the list of finished pages. One object serves a whole run, so DrawFolder and
// DrawBoards add to the same list.
class Sheets {
public:
    Sheets(const fs::path& content, fs::path out)
        : out_(std::move(out)), canvas_(kPixelsWide, kPixelsHigh, engine::LocateIn(content, {".svg", ".png"})) {}

    // Draws and saves one page, and throws if either step fails, which ends the run. The name
    // becomes a file name in out_, so it must differ from page to page.
    void Page(const std::string& name, const DrawList& list) {
        auto image = canvas_.Draw(list, kPaper);
        if (!image) throw std::runtime_error(fmt::format("the renderer could not draw the page {}", name));
        fs::path file = out_ / (name + ".png");
        if (!engine::sdl::SavePng(*image, file))
            throw std::runtime_error(fmt::format("cannot write {}", file.string()));
        // Noted only after the file is saved, so the count printed at the end leaves out a page
        // that failed.
        written_.push_back(file);
    }
    const std::vector<fs::path>& Written() const { return written_; }

private:
    fs::path out_;
    // Members are constructed in the order they are declared and destroyed in reverse, so the
    // fonts exist before canvas_ and outlive it.
    engine::sdl::FontLibrary fonts_;
    engine::sdl::OffscreenCanvas canvas_;
    std::vector<fs::path> written_;
};

// Every picture of one art folder, in name order, in cells with their names beneath.
void DrawFolder(Sheets& sheets, const fs::path& art, const fs::path& folder) {
    std::vector<std::string> addresses;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
        // An address starts at the art folder and drops the extension: content/art/tiles/apple.svg
        // becomes art/tiles/apple, the same form as the names DrawBoards passes to Quad.
        auto relative = fs::relative(entry.path(), art.parent_path());
        addresses.push_back((relative.parent_path() / relative.stem()).generic_string());
    }
    // Directory iteration has no set order; sorting keeps each picture in the same cell from run
    // to run.
    std::sort(addresses.begin(), addresses.end());
    constexpr int kColumns = 5;
    constexpr float kCell = 220;
    constexpr float kRow = 290;
    // The title takes 160 of the height: (2532 - 160) / 290 is 8.18, cut to 8 rows, which makes 40
    // pictures a page.
    const int perPage = kColumns * static_cast<int>((kPageHeight - 160) / kRow);
    std::string title = fs::relative(folder, art).generic_string();
    for (std::size_t first = 0, page = 1; first < addresses.size(); first += perPage, ++page) {
        DrawList list;
        // The first number counts the pictures up to the end of this page: 95 pictures give 40, 80
        // and 95 on their three pages.
        Caption(list,
                fmt::format("art/{}  ({} of {})", title, std::min(addresses.size(), first + perPage), addresses.size()),
                {40, kPageHeight - 90}, 56);
        for (std::size_t i = first; i < std::min(addresses.size(), first + perPage); ++i) {
            int slot = static_cast<int>(i - first);
            float x = 30 + (slot % kColumns) * (kCell + 4);
            // The first row has its base at 2532 - 160 - 290 = 2082 and the eighth at 52, still
            // above the foot of the page.
            float y = kPageHeight - 160 - (slot / kColumns + 1) * kRow;
            Quad(list, addresses[i], {x + 10, y + 70, kCell - 20, kCell - 20});
            std::string name = fs::path(addresses[i]).filename().string();
            // Ten characters fit a cell: "strawberries" is shown as "strawberr~".
            if (name.size() > 10) name = name.substr(0, 9) + "~";
            Caption(list, name, {x + 10, y + 24}, 40);
        }
        std::string pageName = "art_" + title;
        // Sheets joins the name to the output folder, where a slash would point into a subfolder.
        std::replace(pageName.begin(), pageName.end(), '/', '_');
        sheets.Page(fmt::format("{}_{}", pageName, page), list);
    }
}

// The boards of the first levels, each tile a frame with a picture; pictures go round in threes, as
// the dealer hands them out, so the sheet shows the shape and layering rather than a deal.
void DrawBoards(Sheets& sheets, const Quillon::LevelData& data, int count, const std::vector<std::string>& tiles) {
    constexpr int kColumns = 2;
    constexpr int kRows = 3;
    constexpr float kCellWidth = 555;
    constexpr float kCellHeight = 780;
    constexpr float kBoardUnits = 1200;  // 13 anchor steps of 80 plus one tile of 160
    std::vector<std::string> keys;
    // Takes the first keys that have a layout of their own, in level order, and passes over the
    // others. The count is tested again inside because one level can add two keys; a count of 0
    // leaves no keys and so no pages.
    for (int level = 1; static_cast<int>(keys.size()) < count && level <= 5000; ++level)
        for (int board : {0, 1}) {
            std::string key = fmt::format("{}_{}", level, board);
            if (data.normalLeveldataSO.IsKeyExist(key) && static_cast<int>(keys.size()) < count) keys.push_back(key);
        }
    for (std::size_t first = 0, page = 1; first < keys.size(); first += kColumns * kRows, ++page) {
        DrawList list;
        for (std::size_t i = first; i < std::min(keys.size(), first + kColumns * kRows); ++i) {
            int slot = static_cast<int>(i - first);
            float left = 20 + (slot % kColumns) * (kCellWidth + 20);
            float bottom = kPageHeight - 40 - (slot / kColumns + 1) * (kCellHeight + 40);
            // Each key passed IsKeyExist above, so the list is used without a test for null.
            const auto* placements = data.normalLeveldataSO.GetTilePlacementDataListByLevelKey(keys[i]);
            Caption(list, fmt::format("{}  ({} tiles)", keys[i], placements->size()), {left, bottom + 10}, 44);
            float scale = kCellWidth / kBoardUnits;
            auto ordered = *placements;
            // Lower layers are drawn first so that higher ones cover them. The sort is stable,
            // which keeps the order within a layer, and it works on a copy because the level data
            // is const.
            std::stable_sort(ordered.begin(), ordered.end(),
                             [](const auto& a, const auto& b) { return a.layer < b.layer; });
            for (std::size_t t = 0; t < ordered.size(); ++t) {
                auto cell = Quillon::GridSO::ParseAddress(data.gridSO.GetValueByIndex(ordered[t].index));
                if (!cell) continue;
                auto [row, column] = *cell;
                float size = 160 * scale;
                float x = left + column * 80 * scale;
                // Row 0 is at the top. The scale is 555 / 1200 = 0.4625 and a tile 74 wide, so row
                // 0 stands at bottom + 686 and row 13 at bottom + 205; each layer is raised by a
                // further 2.8 or so.
                float y = bottom + 80 + (kCellHeight - 100) - (row * 80 + 160) * scale + ordered[t].layer * 6 * scale;
                Quad(list, "art/tile/frame", {x, y, size, size});
                // Tiles 0 to 2 get the first picture and 3 to 5 the second, starting over after
                // the last. The list must not be empty, since its size is the divisor; the command
                // checks that before it calls.
                Quad(list, "art/tiles/" + tiles[(t / 3) % tiles.size()],
                     {x + size * 0.15f, y + size * 0.2f, size * 0.7f, size * 0.7f});
            }
        }
        sheets.Page(fmt::format("boards_{}", page), list);
    }
}

const RegisterTool registration{{
    .name = "contact-sheet",
    .description = "Draws every picture and the first boards with the game's renderer into PNG pages in DIR",
    .setUp =
        [](CLI::App& app) {
            // CLI11 keeps references to these values and fills them while parsing, after this
            // function has returned. The returned action shares their ownership, so they are still
            // there when it runs.
            auto out = std::make_shared<std::string>();
            auto content = std::make_shared<std::string>();
            auto boards = std::make_shared<int>(60);
            app.add_option("DIR", *out, "the folder for the pages")->required();
            app.add_option("--content", *content, "the built content folder (default: beside this program)");
            app.add_option("--boards", *boards, "how many boards to draw")->check(CLI::Range(0, 600));
            return [out, content, boards]() {
                // On Linux /proc/self/exe links to the running program, so the default does not
                // depend on the working directory.
                fs::path contentDir = content->empty() ? fs::read_symlink("/proc/self/exe").parent_path() / "content"
                                                       : fs::path(*content);
                fs::path art = contentDir / "art";
                // Tested before the output folder is created, so a wrong content path leaves no
                // empty folder behind.
                if (!fs::is_directory(art)) throw std::runtime_error("no art folder in " + contentDir.string());
                fs::create_directories(*out);
                Sheets sheets(contentDir, *out);
                std::vector<fs::path> folders;
                for (const auto& entry : fs::directory_iterator(art))
                    if (entry.is_directory()) folders.push_back(entry.path());
                std::sort(folders.begin(), folders.end());
                for (const auto& folder : folders)
                    DrawFolder(sheets, art, folder);
                auto data = Quillon::LevelDataFile::Read((contentDir / Quillon::LevelDataFile::RELATIVE_PATH).string());
                std::vector<std::string> tiles;
                // Only the names are kept, since DrawBoards puts art/tiles/ in front of them. This
                // folder is read even when no boards are asked for.
                for (const auto& entry : fs::directory_iterator(art / "tiles"))
                    if (entry.path().extension() == ".svg") tiles.push_back(entry.path().stem().string());
                std::sort(tiles.begin(), tiles.end());
                if (tiles.empty()) throw std::runtime_error("no tile pictures in " + (art / "tiles").string());
                DrawBoards(sheets, data, *boards, tiles);
                fmt::print("{} pages in {}\n", sheets.Written().size(), *out);
                return 0;
            };
        },
}};

}  // namespace
}  // namespace tools
