// The gameplay window: the theme backdrop, the HUD along the top, the board with its stacks and return
// stacks, the wooden tray of seven slots, the power-up bar above the banner's 160 units, the tutorial
// overlay, and the components of the level flow.

#include "board/build/BoardManager.h"
#include "board/golden/GoldenTileEffect.h"
#include "board/hud/GamePlayScreen.h"
#include "board/hud/TileMatchEffect.h"
#include "board/level/BottomCollectionClickBlocker.h"
#include "board/level/GamePlayManager.h"
#include "board/level/PlayOnCoins.h"
#include "board/powerups/PowerupButtonsCooldown.h"
#include "board/powerups/PowerupEntity.h"
#include "board/powerups/PowerupTutorialHandler.h"
#include "board/powerups/PowerupsViewController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "features/daily_puzzle/PuzzleTimer.h"
#include "framework/kit/Kit.h"
#include "framework/state/QuillonConfig.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;

// Canvas heights of the bands, from the bottom: the banner, the power-up bar, the tray, the return
// stacks, the tile stacks, the board and the HUD.
constexpr float kCanvasHalf = 2532.0f / 2;
constexpr float kBanner = 160;
constexpr float kPowerupBarY = 320;
constexpr float kTrayY = 590;
constexpr float kReturnStacksY = 770;
constexpr float kStacksY = 960;
constexpr float kBoardTop = 2170;
constexpr float kHudY = 2370;
constexpr float kTrayWidth = 7 * QuillonConfig::tileSize + 20;
constexpr float kTrayHeight = QuillonConfig::tileSize + 20;

float Y(float canvasY) {
    return canvasY - kCanvasHalf;
}

// An empty rectangle whose anchor and pivot are its top-left corner, as the tiles inside it expect.
Ref<Object> TopLeftBox(Ref<Object> parent, std::string name, Vec2 size) {
    auto box = Object::Create(std::move(name), parent);
    box->Rect().SetAnchor({0, 1});
    box->Rect().SetPivot({0, 1});
    box->Rect().SetSizeDelta(size);
    return box;
}

// One power-up button: the plate with its picture, the count badge, the price pill and the lock.
Ref<PowerupEntity> PowerupButton(Ref<Object> bar, const char* name, const char* icon, float x,
                                 std::function<void()> onClick, Ref<Object>& holder, Ref<Object>& iconObject) {
    auto button = kit::IconButton(bar, {.name = name,
                                        .icon = kit::art::Icon(icon),
                                        .at = {x, 0},
                                        .tone = kit::Tone::Second,
                                        .size = 190,
                                        .onClick = std::move(onClick)});
    auto entity = button->GetObject().Add<PowerupEntity>();
    entity->powerupButton = button;
    holder = button->GetObjectRef();
    iconObject = button->GetObject().Find("Icon");
    if (!iconObject) iconObject = holder;

    auto count = kit::Place(holder, "Count", {70, 70}, {84, 84});
    entity->powerupsCountHolder = count;
    entity->powerupsCountText = kit::Badge(count, {.name = "CountBadge", .text = "0", .size = 84});

    auto cost = kit::Counter(
        holder, {.name = "Cost", .icon = kit::art::Icon("coins"), .at = {10, -98}, .width = 190, .text = "0"});
    entity->powerupCostHolder = cost.root;
    entity->powerupsCostText = cost.value;
    cost.root->SetActive(false);

    entity->lockImage =
        kit::Picture(holder, {.name = "Lock", .picture = kit::art::Icon("lock"), .at = {0, -6}, .size = {110, 110}})
            ->GetObjectRef();
    entity->lockImage->SetActive(false);

    auto cooldown = button->GetObject().Add<PowerupButtonsCooldown>();
    cooldown->button = button;
    return entity;
}

}  // namespace

Ref<Object> GamePlayScreenTemplate(Ref<Object> parent) {
    auto screen = kit::Screen<GamePlayScreen>(parent, {.name = "Gameplay"});
    auto root = screen->GetObjectRef();
    root->Get<engine::ui::Image>()->color = kit::palette::Ink;

    // The backdrop: the selected theme's landscape.
    auto themes = kit::Fill(root, "Theme");
    screen->themeHolder = themes;

    // The board, drawn from its top edge down, with the tile stacks and the three return stacks below it.
    auto boardArea = kit::Place(root, "BoardArea", {0, Y(kBoardTop) - 560}, {1120, 1120});
    auto board = boardArea->Add<BoardManager>();
    auto boardParent = Object::Create("Board", boardArea);
    boardParent->Rect().SetAnchor({0.5f, 1});
    boardParent->Rect().SetPivot({0.5f, 1});
    boardParent->Rect().SetSizeDelta({1120, 1120});
    board->boardParent = boardParent;
    auto heightAdjuster = kit::Place(boardArea, "HeightAdjuster", {0, 0}, {1120, 1120});
    board->heightAdjuster = heightAdjuster;
    board->gachaParent = kit::Place(root, "Stacks", {0, Y(kStacksY)}, {1120, 160});
    auto returnStacks = kit::Place(root, "ReturnStacks", {0, Y(kReturnStacksY)}, {480, 160});
    board->return3Parent = returnStacks;
    auto return3Canvas = returnStacks->Add<engine::ui::Canvas>();

    // The tray: a wooden plank with seven slots; tapped tiles fly in here.
    auto tray = kit::Card(root, {.name = "Tray", .at = {0, Y(kTrayY)}, .size = {kTrayWidth + 30, kTrayHeight + 40}});
    for (int slot = 0; slot < GamePlayManager::TRAY_SLOTS; ++slot) {
        float x = -kTrayWidth / 2 + 10 + QuillonConfig::tileSize * (slot + 0.5f);
        auto well = kit::Place(tray, "Slot" + std::to_string(slot), {x, 0},
                               {QuillonConfig::tileSize - 8.0f, QuillonConfig::tileSize - 8.0f});
        auto shade = well->Add<engine::ui::Image>();
        shade->color = engine::Color{0.29f, 0.17f, 0.09f, 0.16f};
        shade->raycastTarget = false;
    }
    auto trayTiles = TopLeftBox(tray, "TrayTiles", {kTrayWidth, kTrayHeight});
    trayTiles->Rect().SetAnchor({0.5f, 0.5f});
    trayTiles->Rect().SetAnchoredPosition({-kTrayWidth / 2, kTrayHeight / 2});
    auto trayCanvas = trayTiles->Add<engine::ui::Canvas>();
    auto trayBlocker = TopLeftBox(tray, "TrayBlocker", {kTrayWidth, kTrayHeight});
    auto blocker = trayBlocker->Add<BottomCollectionClickBlocker>();
    blocker->rt = trayBlocker;
    blocker->bottomCollectionRt = trayTiles;
    trayBlocker->SetAsFirstSibling();

    // Bursts over the slots of a cleared triple.
    auto effects = TopLeftBox(tray, "MatchEffects", {kTrayWidth, kTrayHeight});
    effects->Rect().SetAnchor({0.5f, 0.5f});
    effects->Rect().SetAnchoredPosition({-kTrayWidth / 2, kTrayHeight / 2});
    auto matchEffect = effects->Add<TileMatchEffect>();
    for (int slot = 0; slot < GamePlayManager::TRAY_SLOTS; ++slot) {
        auto at =
            TopLeftBox(effects, "Burst" + std::to_string(slot), {QuillonConfig::tileSize, QuillonConfig::tileSize});
        at->Rect().SetAnchoredPosition({10.0f + slot * QuillonConfig::tileSize, -10});
        auto burst = Object::Create("Particles", at);
        burst->Rect().Stretch();
        auto particles = burst->Add<engine::ui::ParticleSystem>();
        particles->picture = kit::art::Icon("star");
        particles->playOnEnable = false;
        particles->duration = 0.5f;
        particles->bursts = {{0, 14}};
        particles->lifetime = {0.35f, 0.6f};
        particles->speed = {260, 520};
        particles->size = {26, 46};
        particles->endSizeFactor = 0.3f;
        particles->angularVelocity = {-180, 180};
        particles->startColor = {1.0f, 0.93f, 0.55f, 1};
        particles->endColor = {1.0f, 0.72f, 0.25f, 0};
        matchEffect->bursts.push_back(particles);
    }

    // The power-up bar, in the band above the banner's.
    auto bar = kit::Place(root, "PowerUps", {0, Y(kPowerupBarY)}, {900, 240});
    auto view = bar->Add<PowerupsViewController>();
    auto flow = root->Add<GamePlayManager>();
    Ref<GamePlayManager> manager = flow;
    view->undoPowerup = PowerupButton(
        bar, "undo", "undo", -300,
        [manager] {
            if (manager) manager->OnClickUndo();
        },
        view->undoPowerupHolder, view->undoPowerupIcon);
    view->shufflepowerup = PowerupButton(
        bar, "mixer", "mixer", 0,
        [manager] {
            if (manager) manager->OnClickShuffle();
        },
        view->shufflePowerupHolder, view->shufflePowerupIcon);
    view->return3Powerup = PowerupButton(
        bar, "super-undo", "super_undo", 300,
        [manager] {
            if (manager) manager->OnCkickRetur3();
        },
        view->return3PowerupHolder, view->return3PowerupIcon);
    view->undoPowerup->GetObject().Get<PowerupButtonsCooldown>()->powerupType = PowerUpType::Undo;
    view->shufflepowerup->GetObject().Get<PowerupButtonsCooldown>()->powerupType = PowerUpType::Mixer;
    view->return3Powerup->GetObject().Get<PowerupButtonsCooldown>()->powerupType = PowerUpType::Super_Undo;

    // The HUD: the store and the settings at the corners, the level between them, and below it the golden
    // tiles of the level and the daily countdown.
    kit::IconButton(root, {.name = "store",
                           .icon = kit::art::Icon("store"),
                           .at = {-480, Y(kHudY)},
                           .tone = kit::Tone::Reward,
                           .size = 150,
                           .onClick = [manager] {
                               if (manager) manager->ABTestingShopAndMiniStore();
                           }});
    kit::IconButton(root, {.name = "settings",
                           .icon = kit::art::Icon("settings"),
                           .at = {480, Y(kHudY)},
                           .size = 150,
                           .onClick = [manager] {
                               if (!manager || manager->IsOutOfSpacePending() || !ScreenManager::Instance) return;
                               ScreenManager::Instance->ChangeScreen(Window::SettingPopup, ScreenType::Additive);
                           }});
    screen->levelLabel = kit::Ribbon(
        root, {.name = "LevelRibbon", .text = "Level 1", .at = {0, Y(kHudY)}, .width = 640, .tone = kit::Tone::Main});
    auto golden = kit::Counter(root, {.name = "GoldenTiles",
                                      .icon = kit::art::Icon("golden_tile"),
                                      .at = {-370, Y(kHudY - 150)},
                                      .width = 300,
                                      .text = "0/0"});
    screen->goldenTileCountPanel = golden.root;
    screen->goldenTileCollectedCountText = golden.value;
    golden.root->SetActive(false);
    // Collected golden tiles send a trail to the counter's icon.
    auto trails = root->Add<GoldenTileEffect>();
    trails->mainCanvas = root;
    trails->finalDestination = golden.icon->GetObjectRef();
    auto daily = kit::Counter(root, {.name = "DailyTimer",
                                     .icon = kit::art::Icon("clock"),
                                     .at = {0, Y(kHudY - 150)},
                                     .width = 300,
                                     .text = "1:30"});
    screen->dailyPuzzleTimerPanel = daily.root;
    auto timer = daily.root->Add<PuzzleTimer>();
    timer->timerText = daily.value;

    // The developer panel's place; tools fill it.
    auto debug = kit::Place(root, "DebugOptions", {0, Y(kHudY - 300)}, {900, 140});
    screen->debugOptions = debug;
    debug->SetActive(false);
    if (GamePlayScreen::buildDebugOptions) GamePlayScreen::buildDebugOptions(debug);

    // The first-use tutorial of a power-up: a dark veil that takes every tap but the lifted button's.
    auto veil = kit::Fill(root, "TutorialOverlay");
    auto veilImage = veil->Add<engine::ui::Image>();
    veilImage->color = kit::palette::Backdrop;
    auto veilGroup = veil->Add<engine::ui::CanvasGroup>();
    veilGroup->alpha = 0;
    veil->SetActive(false);
    auto tutorial = root->Add<PowerupTutorialHandler>();
    tutorial->darkOverlayCanvasGroup = veilGroup;
    tutorial->undoPowerup = view->undoPowerupHolder;
    tutorial->sufflePowerup = view->shufflePowerupHolder;
    tutorial->return3Powerup = view->return3PowerupHolder;
    auto hand = kit::Picture(root, {.name = "TutorialHand", .picture = kit::art::Icon("hand"), .size = {150, 150}});
    tutorial->handRectTransfrom = hand->GetObjectRef();
    hand->GetObject().SetActive(false);
    auto message = kit::Card(root, {.name = "TutorialMessage", .at = {0, Y(kTrayY + 290)}, .size = {900, 220}});
    tutorial->powerupMessageText = kit::Body(message, {.text = "", .size = {820, 180}});
    tutorial->powerupMessagePanel = message;
    message->SetActive(false);

    // While a board is being built and dropped in, nothing can be tapped.
    auto building = kit::Fill(root, "InteractionBlocker");
    auto buildingImage = building->Add<engine::ui::Image>();
    buildingImage->color = engine::Color{0, 0, 0, 0};

    auto continues = root->Add<PlayOnCoins>();
    (void)continues;
    flow->powerUpsParent = bar;
    flow->bottomCollectionParent = trayTiles;
    flow->puzzleTimer = timer;
    flow->powerupsViewController = view;
    flow->interactionBlocker = building;
    flow->return3Canvas = return3Canvas;
    flow->bottomCollectionParentCanvas = trayCanvas;
    return root;
}

}  // namespace Quillon
