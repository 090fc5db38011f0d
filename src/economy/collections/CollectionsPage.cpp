/*
 * Builds the Collections page: a title, the Journey and Daily switch, a scrolling list of row
 * cards and the daily panel. The constants and tables at the top set both the geometry and the
 * number of cells, and Row collects the cells in the order in which CollectionManager deals items
 * to them. The cells are built without content; a later Rebuild gives them their ids, pictures and
 * unlock levels.
 */
#include "economy/collections/CollectionsPage.h"

#include "economy/collections/CollectionManager.h"
#include "economy/collections/CollectionTabManager.h"
#include "economy/home/NavigationTab.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "framework/kit/Kit.h"
#include "framework/widgets/QuillonButton.h"

#include <array>

namespace Quillon {

namespace {

using engine::Ref;
using engine::Vec2;

// The sizes have to fit a band of kRowWidth - 60 = 1000: four theme cells with gaps of 30 take 4 *
// 220 + 3 * 30 = 970, and six tiles with gaps of 16 take 6 * 150 + 5 * 16 = 980.
constexpr float kRowWidth = 1060;
constexpr Vec2 kThemeCell{220, 400};
constexpr float kTileCell = 150;
constexpr int kTileColumns = 6;
// Six rows give 24 theme cells, and the table below gives 58 tile cells. Journey items beyond
// these counts are neither shown nor unlocked by the page's rebuild, so a longer journey table
// needs more cells here.
constexpr std::size_t kThemesPerRow = 4;
// The starter set fills the first row; later journey chests add two tiles each.
constexpr std::array<std::size_t, 6> kTilesPerRow{12, 10, 10, 10, 8, 8};

struct RowLook {
    const char* header;
    QuillAudioClip music;
};
// Indexed by the same row number as kTilesPerRow, so the two tables must grow together: a row
// without an entry here would have a null header.
constexpr std::array<RowLook, kTilesPerRow.size()> kRows{{
    {"Garden Gate", QuillAudioClip::AUDIO_CLIP_IN_GAME_MUSIC},
    {"Lazy Leaves", QuillAudioClip::AUDIO_CLIP_IN_GAME_MUSIC_LAZYLEAVES},
    {"Forest Fortune", QuillAudioClip::AUDIO_CLIP_IN_GAME_MUSIC_FORESTFORTUNE},
    {"Snoozy Summer", QuillAudioClip::AUDIO_CLIP_IN_GAME_MUSIC_SNOOZYSUMMER},
    {"Breezy Backyard", QuillAudioClip::AUDIO_CLIP_IN_GAME_MUSIC_BREEZYBACKYARD},
    {"Dramatic Dawn", QuillAudioClip::AUDIO_CLIP_IN_GAME_MUSIC_DRAMATICDAWN},
}};

float RowHeight(std::size_t tiles) {
    // Rounds up to whole lines: 8 tiles give (8 + 5) / 6 = 2, the same as 12, so each of the
    // present rows is 130 + 400 + 70 + 2 * 166 + 50 = 982 high.
    const auto lines = (tiles + kTileColumns - 1) / kTileColumns;
    return 130 + kThemeCell.y + 70 + lines * (kTileCell + 16) + 50;
}

Ref<ThemeManager> ThemeCell(Ref<engine::Object> parent, std::size_t index) {
    auto cell = engine::Object::Create("Theme" + std::to_string(index), parent);
    cell->Rect().SetSize(kThemeCell);
    auto theme = cell->Add<ThemeManager>();
    // The wooden frame behind the picture, which also catches the tap of a locked cell.
    auto frame = cell->Add<RoundedRect>();
    frame->fillColor = kit::palette::Wood;
    frame->borderColor = kit::palette::Outline;
    frame->roundedValue = 28;
    frame->borderThickness = 4;
    frame->enableShadow = true;
    frame->shadowColor = engine::Color{0, 0, 0, 0.25f};
    auto button = cell->Add<UI::Component::QuillonButton>();
    button->targetGraphic = frame;
    button->onClick.Add(kit::Call(theme, &ThemeManager::OnClick), theme);

    auto picture = kit::Place(cell, "ThemeImage", {}, {kThemeCell.x - 16, kThemeCell.y - 16});
    theme->themeImage = picture->Add<RoundedRect>();
    theme->themeImage->roundedValue = 22;
    theme->themeImage->enableBorder = false;
    // The picture, the foreground and the lock's shade cover the frame, so they leave taps to it;
    // the frame is the button's target graphic.
    theme->themeImage->raycastTarget = false;
    auto foreground = kit::Place(cell, "Foreground", {}, {kThemeCell.x - 16, kThemeCell.y - 16});
    theme->forgroundIMage = foreground->Add<RoundedRect>();
    theme->forgroundIMage->enableBorder = false;
    theme->forgroundIMage->raycastTarget = false;
    theme->forgroundIMage->color = engine::Color::Clear();

    auto lock = kit::Place(cell, "Lock", {}, {kThemeCell.x - 16, kThemeCell.y - 16});
    auto shade = lock->Add<RoundedRect>();
    shade->fillColor = kit::palette::Cream;
    shade->roundedValue = 22;
    shade->enableBorder = false;
    shade->raycastTarget = false;
    kit::Picture(lock, {.name = "Theme", .picture = kit::art::Icon("theme"), .at = {0, 40}, .size = {150, 150}})
        ->greyscale = true;
    kit::Picture(lock, {.name = "LockIcon", .picture = kit::art::Icon("lock"), .at = {0, -90}, .size = {120, 120}});
    theme->themeLock = lock;

    // Centred at (80, 170) and 100 wide, so the mark sticks out 20 beyond the cell's right and top
    // edges.
    auto mark = kit::Place(cell, "Selected", {kThemeCell.x / 2 - 30, kThemeCell.y / 2 - 30}, {100, 100});
    kit::Picture(mark, {.name = "Plate", .picture = kit::art::Kit("round_green"), .size = {100, 100}});
    kit::Picture(mark, {.name = "Check", .picture = kit::art::Icon("check"), .size = {64, 64}});
    theme->selectedIcon = mark;
    mark->SetActive(false);
    return theme;
}

Ref<TileManager> TileCell(Ref<engine::Object> parent, std::size_t index) {
    auto cell = engine::Object::Create("Tile" + std::to_string(index), parent);
    cell->Rect().SetSize({kTileCell, kTileCell});
    auto tile = cell->Add<TileManager>();
    kit::Picture(cell, {.name = "Frame", .picture = "art/tile/frame.svg", .size = {kTileCell, kTileCell}});
    tile->tileImage = kit::Picture(cell, {.name = "TileImage", .at = {0, 8}, .size = {108, 108}});
    tile->tileImage->color = engine::Color::Clear();  // until the rebuild gives it its picture
    auto lock = kit::Place(cell, "Lock", {}, {kTileCell, kTileCell});
    kit::Picture(lock, {.name = "Cover", .picture = "art/tile/cover.svg", .size = {kTileCell, kTileCell}});
    kit::Picture(lock, {.name = "LockIcon", .picture = kit::art::Icon("lock"), .at = {44, -44}, .size = {64, 64}});
    tile->tileLock = lock;
    return tile;
}

Ref<CollectionItem> Row(Ref<engine::Object> list, std::size_t r) {
    const float height = RowHeight(kTilesPerRow[r]);
    auto card = kit::Card(list, {.name = "Row" + std::to_string(r), .size = {kRowWidth, height}});
    auto element = card->Add<engine::ui::LayoutElement>();
    element->preferredWidth = kRowWidth;
    element->preferredHeight = height;
    auto row = card->Add<CollectionItem>();
    row->headerText =
        kit::Ribbon(card, {.name = "Header", .text = kRows[r].header, .at = {0, height / 2 - 10}, .width = 700});
    // This row has no widgets for headerImage, tileHeaderImage or themeBg. SetCollectionSpriteData
    // skips the null references, so on this page only the heading text is taken from the row art.
    row->headerImage = {};

    auto themes = kit::Place(card, "Themes", {0, height / 2 - 130 - kThemeCell.y / 2}, {kRowWidth - 60, kThemeCell.y});
    auto themeLayout = themes->Add<engine::ui::HorizontalLayoutGroup>();
    themeLayout->spacing = 30;
    themeLayout->childAlignment = engine::ui::Align::MiddleCenter;
    for (std::size_t c = 0; c < kThemesPerRow; ++c)
        row->themes.push_back(ThemeCell(themes, c));

    // Vertical positions count from the card's centre. For a height of 982 the themes end at -39,
    // the caption sits at -89 and the tile band runs from -129 to -461, 30 above the card's lower
    // edge at -491.
    const float tilesTop = height / 2 - 130 - kThemeCell.y - 30;
    kit::Label(card, {.text = "Tiles",
                      .at = {0, tilesTop - 20},
                      .size = {400, 60},
                      .fontSize = kit::type::Small,
                      .name = "TilesCaption"});
    // The same rounding as in RowHeight; if only one of the two changes, the band no longer
    // matches its card.
    const auto lines = (kTilesPerRow[r] + kTileColumns - 1) / kTileColumns;
    const float tilesHeight = lines * (kTileCell + 16);
    auto tiles = kit::Place(card, "Tiles", {0, tilesTop - 60 - tilesHeight / 2}, {kRowWidth - 60, tilesHeight});
    auto grid = tiles->Add<engine::ui::GridLayoutGroup>();
    grid->cellSize = {kTileCell, kTileCell};
    grid->spacing = {16, 16};
    grid->constraint = engine::ui::GridConstraint::FixedColumns;
    grid->constraintCount = kTileColumns;
    grid->childAlignment = engine::ui::Align::UpperCenter;
    for (std::size_t c = 0; c < kTilesPerRow[r]; ++c)
        row->tiles.push_back(TileCell(tiles, c));
    return row;
}

Ref<engine::Object> TabSwitch(Ref<engine::Object> parent, const char* name, const char* label, Vec2 at,
                              Ref<engine::Object>& highlight, Ref<engine::ui::Label>& text,
                              std::function<void()> onClick) {
    auto root = kit::Place(parent, name, at, {420, 150});
    auto plate = root->Add<engine::ui::Image>();
    // This clear plate stays active and is the button's target, since the green highlight is
    // switched off whenever the other tab is chosen.
    plate->color = engine::Color::Clear();
    auto on = kit::Place(root, "Active", {}, {420, 150});
    kit::Picture(
        on, {.name = "Plate", .picture = kit::art::Kit("button_green"), .size = {420, 150}, .preserveAspect = false});
    highlight = on;
    text = kit::Heading(root, {.text = label, .at = {0, 6}, .size = {380, 110}, .name = "Label"});
    auto button = root->Add<UI::Component::QuillonButton>();
    button->targetGraphic = plate;
    button->onClick.Add(std::move(onClick));
    return root;
}

}  // namespace

CollectionBgData CollectionRowArt() {
    CollectionBgData art;
    // One entry per row in kRows order, with the picture addresses left empty. Unlock matches them
    // by row number, so themes 4 to 7, dealt to row 1, get the Lazy Leaves music.
    for (const auto& row : kRows)
        art.collectionSpriteHolders.push_back({.header = row.header, .themeAudio = row.music});
    return art;
}

Ref<CollectionManager> CollectionsPageTemplate(Ref<engine::Object> page) {
    kit::Ribbon(page, {.name = "Title", .text = "Collections", .at = {0, 930}, .width = 800});
    auto tabs = page->Add<CollectionTabManager>();
    auto switches = kit::Card(page, {.name = "TabSwitch", .at = {0, 780}, .size = {900, 190}});
    TabSwitch(switches, "JourneyTab", "Journey", {-215, 0}, tabs->activeJourneyTab, tabs->journeyText,
              kit::Call(tabs, &CollectionTabManager::OnJourneyClick));
    TabSwitch(switches, "DailyTab", "Daily", {215, 0}, tabs->activeDailyTab, tabs->dailyText,
              kit::Call(tabs, &CollectionTabManager::OnDailyClick));

    // The journey panel: a scrolling list of rows.
    auto journey = kit::Place(page, "JourneyPanel", {0, -135}, {kRowWidth + 40, 1610});
    journey->Add<engine::ui::RectMask>();
    journey->Add<engine::ui::Image>()->color = engine::Color::Clear();
    auto scroll = journey->Add<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    auto layout = kit::ScrollColumn(scroll, journey, true);
    layout->spacing = 40;
    layout->padding = {0, 0, 80, 40};
    auto content = layout->GetObjectRef();
    tabs->journeyPanel = journey;

    // The rows are added after the manager itself. A Rebuild that runs before then finds no cells,
    // so it fills nothing and leaves the unlocked tables empty; only a later one gives the full
    // result.
    auto manager = content->Add<CollectionManager>();
    manager->collectionBgData = CollectionRowArt();
    for (std::size_t r = 0; r < kRows.size(); ++r)
        manager->collectionItems.push_back(Row(content, r));

    // The daily panel: the plants of the daily puzzles, as the daily puzzles build it.
    Ref<engine::Object> daily;
    // Checked once, while the page is built, so a builder set afterwards does not reach this page.
    // It gets a panel of the journey panel's size to fill; without a builder, a fixed card with a
    // message takes its place.
    if (dailyPanelBuilder) {
        daily = kit::Place(page, "DailyPanel", {0, -135}, {kRowWidth + 40, 1610});
        dailyPanelBuilder(daily);
    } else {
        daily = kit::Card(page, {.name = "DailyPanel", .at = {0, -135}, .size = {kRowWidth, 1200}});
        kit::Picture(daily, {.name = "Glow", .picture = kit::art::Kit("glow"), .at = {0, 200}, .size = {520, 520}});
        kit::Picture(daily,
                     {.name = "Plant", .picture = kit::art::Icon("daily_puzzle"), .at = {0, 200}, .size = {320, 320}});
        kit::Body(daily, {.text = "Solve a daily puzzle every day to grow a plant for each month.",
                          .at = {0, -180},
                          .size = {860, 200},
                          .name = "Message"});
    }
    tabs->dailyPanel = daily;
    // Journey is the tab that OnEnable selects, so the daily panel starts hidden.
    daily->SetActive(false);
    return manager;
}

}  // namespace Quillon
