// The level maker's grid on a layer of its own: a dimmed backdrop, a cream board of 14 by 14 cells that
// name themselves, the layer the placed tiles go on, and a close button.

#include "devtools/LevelMaker.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/kit/Kit.h"
#include "framework/state/QuillonConfig.h"

namespace Quillon {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;

constexpr int kSortingOrder = 850;  // over every window, under the doors and the start-up overlay
constexpr float kCell = QuillonConfig::cellSize;
constexpr Vec2 kGridSize{QuillonConfig::GRID_COLUMN_COUNT * kCell, QuillonConfig::GRID_ROW_COUNT* kCell};

// A box whose anchor and pivot are its top-left corner, as the grid's positions expect.
Ref<Object> TopLeft(Ref<Object> parent, std::string name, Vec2 at, Vec2 size) {
    auto box = Object::Create(std::move(name), parent);
    box->Rect().SetAnchor({0, 1});
    box->Rect().SetPivot({0, 1});
    box->Rect().SetAnchoredPosition(at);
    box->Rect().SetSizeDelta(size);
    return box;
}

Ref<Object> PlacedTile(Ref<Object> parent) {
    auto tile = TopLeft(parent, "Tile", {}, {2 * kCell, 2 * kCell});
    kit::Picture(tile, {.name = "Frame",
                        .picture = "art/tile/frame.svg",
                        .at = {0, 0},
                        .size = {2 * kCell, 2 * kCell},
                        .preserveAspect = false});
    kit::Picture(tile, {.name = "Picture", .picture = "art/tiles/Apple.svg", .size = {1.3f * kCell, 1.3f * kCell}});
    return tile;
}

void Cell(Ref<Object> row, int column, bool light) {
    auto cell = TopLeft(row, "Cell", {column * kCell, 0}, {kCell, kCell});
    // The face is the cell's own picture, so a tap on its name lands on the cell.
    auto image = cell->Add<engine::ui::Image>();
    image->color = light ? kit::palette::Cream : kit::Rgb(0xf1dfb8);
    auto renamer = cell->Add<CellRenamer>();
    renamer->text =
        kit::Label(cell, {.text = "", .size = {kCell, kCell}, .fontSize = kit::type::Small, .name = "Name"});
    auto button = cell->Add<kit::QuillonButton>();
    button->targetGraphic = image;
    button->onClick.Add(kit::Call(renamer, &CellRenamer::OnClick), renamer);
}

}  // namespace

Ref<Object> LevelMakerTemplate(Ref<Object> parent, std::function<void()> onClose) {
    auto root = kit::Fill(parent, "LevelMaker");
    auto canvas = root->Add<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kSortingOrder;
    auto maker = root->Add<LevelMaker>();
    maker->layerCount = 1;

    auto backdrop = kit::Fill(root, "Backdrop")->Add<engine::ui::Image>();
    backdrop->color = kit::palette::Backdrop;
    const engine::Vec2 boardSize{kGridSize.x + 40, kGridSize.y + 200};
    auto board = kit::Card(root, {.name = "Board", .at = {0, -60}, .size = boardSize});
    kit::Ribbon(board, {.name = "Title", .text = "Level Maker", .at = {0, boardSize.y / 2 - 6}, .width = 760});
    kit::IconButton(board, {.name = "close",
                            .icon = kit::art::Kit("close_mark"),
                            .at = {boardSize.x / 2 - 90, boardSize.y / 2 - 6},
                            .tone = kit::Tone::Leave,
                            .size = 140,
                            .onClick = std::move(onClose)});

    auto layerObject = kit::Place(board, "Layer0", {0, -30}, kGridSize);
    auto layer = layerObject->Add<LayerEntity>();
    layer->Init(0);
    auto grid = TopLeft(layerObject, "Grid", {}, kGridSize);
    for (int r = 0; r < QuillonConfig::GRID_ROW_COUNT; ++r) {
        auto row = TopLeft(grid, "Row", {0, -r * kCell}, {kGridSize.x, kCell});
        for (int c = 0; c < QuillonConfig::GRID_COLUMN_COUNT; ++c)
            Cell(row, c, (r + c) % 2 == 0);
    }
    layer->tileLayer = TopLeft(layerObject, "TileLayer", {}, kGridSize);
    layer->cellPrefab = PlacedTile;
    return root;
}

}  // namespace Quillon
