/*
 * Builds the whole home window in code: a pager with five pages, the bars above and below, the
 * popup sequence and the tap blocker. MainNavigationTemplate creates the frame, makes the pages
 * from kTabs and hands references to the screen, the Home tab and the navigation handler, which
 * drive the window afterwards. Other features plug in through HomePages, where a registered
 * builder supplies a page, a widget's content or a popup; without one, a plain version or nothing
 * is used. The order of steps matters: pages come before the handler, the Home page's content
 * before the bottom bar, and the blocker last.
 */
#include "economy/home/HomePages.h"
#include "economy/home/HomeSreenTab.h"
#include "economy/home/MainNavigationScreen.h"
#include "economy/home/NavigationButton.h"
#include "economy/home/NavigationHandler.h"
#include "economy/home/NavigationSelectorView.h"
#include "economy/home/PopupSequenceManager.h"
#include "economy/home/PowerupRewardCollection.h"
#include "economy/home/ScreenTransition.h"
#include "economy/home/TopBarUi.h"
#include "economy/popups/ComingSoonPopup.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SnapScrollView.h"
#include "engine/ui/Toggle.h"
#include "framework/kit/Kit.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/WindowTemplates.h"

#include <array>

namespace Quillon {

namespace {
using engine::Object;
using engine::Ref;
using engine::Vec2;

constexpr Vec2 kCanvas = engine::RectTransform::CanvasSize;
constexpr float kBottomBarHeight = 250;
constexpr float kTopBarHeight = 240;

// One row per tab. The icon and label go to the bottom bar, the title and intro to the placeholder
// page; Home leaves these two empty because its page is never introduced that way.
struct TabLook {
    TabType tab;
    const char* icon;
    const char* label;
    const char* title;
    const char* intro;
};
// A button is placed by its row here, a page by the numeric value of its TabType, so the rows must
// follow the enum's order or a button would sit out of line with its page.
constexpr std::array<TabLook, 5> kTabs{{
    {TabType::Rooms, "tab_rooms", "Rooms", "Your Rooms", "Every room you finish is kept here, ready to visit again."},
    {TabType::CustomizePlace, "room_decor", "Decor", "Lumo Place",
     "Spend the lotus you win in levels to furnish and brighten the garden house."},
    {TabType::Home, "tab_home", "Home", "", ""},
    {TabType::DailyPuzzle, "tab_daily", "Daily", "Daily Puzzles",
     "A fresh puzzle waits every day. Solve it in time to grow your plant."},
    {TabType::Collections, "tab_collections", "Collection", "Collections",
     "The themes and tiles you unlock on your journey gather here."},
}};

std::string ThemeBackdrop() {
    std::string id =
        GlobalVariables::selectedThemeId.empty() ? GlobalVariables::defaultThemeId : GlobalVariables::selectedThemeId;
    return "art/themes/" + id + ".svg";
}

// A round feature button with its caption on a small plate below it.
Ref<Object> FeatureButton(Ref<Object> parent, const std::string& name, const std::string& icon,
                          const std::string& caption, Vec2 at, std::function<void()> onClick) {
    // The root carries the `Widget` suffix and the button inside it the plain name. Callers look
    // up `bank` and `fortunePath` by that plain name to hang badges on, and switch the root on or
    // off so the caption goes with the button.
    auto root = kit::Place(parent, name + "Widget", at, {220, 250});
    kit::IconButton(root, {.name = name,
                           .icon = kit::art::Icon(icon),
                           .at = {0, 30},
                           .tone = kit::Tone::Reward,
                           .size = 180,
                           .onClick = std::move(onClick)});
    kit::Heading(
        root,
        {.text = caption, .at = {0, -90}, .size = {240, 60}, .fontSize = kit::type::Small, .name = name + "Caption"});
    return root;
}

// What a tab shows until the feature that owns it fills it: its picture, its name and a line on what
// the player will find there.
void IntroducePage(Ref<Object> page, const TabLook& look) {
    auto card = kit::Card(page, {.name = "Intro", .at = {0, 40}, .size = {900, 900}});
    kit::Picture(card, {.name = "Glow", .picture = kit::art::Kit("glow"), .at = {0, 170}, .size = {520, 520}});
    kit::Picture(card, {.name = "Picture", .picture = kit::art::Icon(look.icon), .at = {0, 170}, .size = {320, 320}});
    kit::Ribbon(card, {.name = "Title", .text = look.title, .at = {0, 450}, .width = 760});
    kit::Body(card, {.text = look.intro, .at = {0, -180}, .size = {760, 260}, .name = "Message"});
    kit::Button(card, {.name = "home",
                       .label = "Play",
                       .at = {0, -360},
                       .icon = kit::art::Icon("play"),
                       .size = {420, 150},
                       .onClick = [] {
                           // Looked up at tap time, because the handler does not exist yet when
                           // the pages are built.
                           if (NavigationHandler::Instance)
                               NavigationHandler::Instance->ScrollNavigationTo(TabType::Home);
                       }});
}

// Prefers the page a feature registered. A missing builder, or one that returns nothing, leads to
// the placeholder, so the caller gets a tab to put in the pager either way. Collections has a tab
// class of its own even then.
Ref<NavigationTab> BuildPage(Ref<Object> page, const TabLook& look) {
    if (const auto* builder = HomePages::FindPage(look.tab))
        if (auto tab = (*builder)(page)) return tab;
    Ref<NavigationTab> tab =
        look.tab == TabType::Collections ? Ref<NavigationTab>(page->Add<CollectionsTab>()) : page->Add<NavigationTab>();
    IntroducePage(page, look);
    return tab;
}

// Fills the page and, on the way, both `home` and `screen`: the tab gets what it writes to or
// animates, the screen what it shows by level. Widgets that depend on the level are built inactive
// here, and MainNavigationScreen switches them on.
void BuildHomePage(Ref<HomeSreenTab> home, Ref<MainNavigationScreen> screen) {
    auto page = home->GetObjectRef();
    // The logo over the landscape.
    kit::Picture(page, {.name = "Logo", .picture = "art/brand/logo.svg", .at = {0, 700}, .size = {860, 430}});

    // The play button with the next level's number.
    auto play = kit::Button(page, {.name = "LevelPlayBtn",
                                   .label = "Level 1",
                                   .at = {0, -620},
                                   .size = {700, 230},
                                   .fontSize = 80,
                                   .onClick = kit::Call(home, &HomeSreenTab::OnClickPlayLevel)});
    home->playButtonTxt = kit::LabelOf(play);
    screen->playButton = play->GetObjectRef();

    // The golden-tile meter above it, from level 16.
    auto golden = kit::Place(page, "GoldenTileProgress", {0, -400}, {640, 140});
    auto goldenButton = golden->Add<engine::ui::Image>();
    goldenButton->color = engine::Color::Clear();
    auto goldenBar =
        kit::ProgressBar(golden, {.name = "GoldenTileBar", .at = {40, 0}, .width = 520, .tone = kit::Tone::Reward});
    kit::Heading(goldenBar->GetObjectRef(), {.text = "Golden Tiles",
                                             .at = {0, 2},
                                             .size = {480, 60},
                                             .fontSize = kit::type::Small,
                                             .name = "GoldenTileCaption"});
    kit::Picture(
        golden,
        {.name = "GoldenTileIcon", .picture = kit::art::Icon("golden_tile"), .at = {-270, 0}, .size = {130, 130}});
    auto goldenTap = golden->Add<kit::QuillonButton>();
    goldenTap->targetGraphic = goldenButton;
    goldenTap->onClick.Add(kit::Call(home, &HomeSreenTab::OnClickGoldenTileProgress));
    golden->SetActive(false);
    screen->goldenTileProgressBar = golden;

    // The feature buttons down both sides.
    auto shop =
        FeatureButton(page, "store", "store", "Shop", {-440, 330}, kit::Call(home, &HomeSreenTab::OnClickStoreBtn));
    auto room = FeatureButton(page, "roomProgress", "room_decor", "My Room", {440, 330},
                              kit::Call(home, &HomeSreenTab::OnClickRoomProgress));
    auto bank =
        FeatureButton(page, "bank", "bank", "Bank", {-440, 60}, kit::Call(home, &HomeSreenTab::OnClickCoinBank));
    // The badge is a child of the inner button, so its offset of 60, 70 is measured from the
    // button and not from the widget's root. BankInitCheck later writes the real amount over the
    // 0.
    screen->coinInBank =
        kit::Badge(bank->Find("bank"), {.name = "BankAmount", .text = "0", .at = {60, 70}, .size = 90});
    bank->SetActive(false);
    screen->bankPopUp = bank;

    auto pass = FeatureButton(page, "lumoPass", "season_pass", "Season Pass", {440, 60},
                              kit::Call(home, &HomeSreenTab::OnClickLumoPass));
    pass->SetActive(false);
    screen->lumoPassWidget = pass;
    auto lucky = FeatureButton(page, "luckyBonus", "lucky_bonus", "Lucky", {440, -250},
                               kit::Call(home, &HomeSreenTab::OnClickLuckyBonus));
    lucky->SetActive(false);
    screen->luckyBonusWidget = lucky;
    auto fortune = FeatureButton(page, "fortunePath", "fortune_path", "Streak", {-440, -250},
                                 kit::Call(home, &HomeSreenTab::OnClickFortunePath));
    home->fortunePathLevelTxt =
        kit::Badge(fortune->Find("fortunePath"), {.name = "FortuneProgress", .text = "0", .at = {60, 70}, .size = 90});
    fortune->SetActive(false);
    screen->fortunePopUp = fortune;
    // This assignment replaces the whole list, so it has to run before the template appends the
    // bottom bar. MainNavigationScreen hides every entry during onboarding.
    screen->onboardingUICollection = {shop, room};

    // The developer buttons exist in the development build only.
    if (GlobalVariables::isDevelopmentBuild) {
        auto debug = kit::Place(page, "DebugButtons", {0, 160}, {700, 150});
        kit::Button(debug, {.name = "debugTrophy",
                            .label = "+10 Cups",
                            .at = {-180, 0},
                            .tone = kit::Tone::Second,
                            .size = {330, 140},
                            .fontSize = kit::type::Small,
                            .onClick = kit::Call(home, &HomeSreenTab::OnClickDebugAddTrophy)});
        kit::Button(debug, {.name = "debugGolden",
                            .label = "+20 Golden",
                            .at = {180, 0},
                            .tone = kit::Tone::Second,
                            .size = {330, 140},
                            .fontSize = kit::type::Small,
                            .onClick = kit::Call(home, &HomeSreenTab::OnClickDebugGoldenTile)});
        home->debugButtons = debug;
    }

    // The power-up fly-in: super-undo, undo and mixer rise above the play button and drop onto it.
    auto flights = kit::Fill(page, "PowerupFlyIn");
    auto powerups = flights->Add<PowerupRewardCollection>();
    auto animator = flights->Add<RewardCollectionAnimator>();
    auto icon = kit::Picture(
        flights, {.name = "PowerupIcon", .picture = kit::art::Icon("undo"), .at = {0, 0}, .size = {200, 200}});
    icon->GetObject().Rect().SetLocalScale(0.0f);
    icon->GetObject().SetActive(false);
    animator->animatingObject = icon->GetObjectRef();
    animator->target = play->GetObjectRef();
    animator->fromScale = 1.2f;
    animator->toScale = 0.7f;
    animator->direction = AnimationDirection::Up;
    animator->animationHeight = 160;
    // The curve starts at 0, peaks at 1 when 0.45 of the flight is over and is back at 0 at the
    // end, so the extra height is gone when the icon lands on the button.
    animator->animationCurve = engine::AnimationCurve({{0, 0, 0, 2.5f}, {0.45f, 1, 0, 0}, {1, 0, -1.5f, 0}});
    powerups->powerup = icon;
    powerups->levelButton = play->GetObjectRef();
    powerups->rewardCollectionAnimator = animator;
    home->powerupRewardCollection = powerups;

    // Widgets that other features build on the page.
    using W = HomePages::Widget;
    // Each builder gets the Home tab and a slot to build in. Four slots are the widgets made
    // above, which keep their plain look when no builder is registered; the chest and the timed
    // event get new places, which then stay empty. The references set above are in place by now,
    // but the tab's topBarUi is not: the template sets it later.
    for (auto [widget, slot] :
         {std::pair{W::GoldenTileMeter, golden}, std::pair{W::LumoPass, pass}, std::pair{W::LuckyBonus, lucky},
          std::pair{W::FortunePath, fortune},
          std::pair{W::CollectionChest, Ref<Object>(kit::Place(page, "CollectionChest", {0, -150}, {300, 300}))},
          std::pair{W::TimedEvent, Ref<Object>(kit::Place(page, "TimedEvent", {-440, 610}, {260, 270}))}})
        if (const auto* builder = HomePages::FindWidget(widget)) (*builder)(*home, slot);
}

// The bottom bar: five tabs on a wooden band, with a glow that follows the selected one.
Ref<Object> BuildBottomBar(Ref<Object> root) {
    auto bar = Object::Create("BottomBar", root);
    // Anchored across the lower edge with the pivot at its bottom, so a width delta of 0 means the
    // full window width and the bar grows upwards from the edge.
    bar->Rect().SetAnchors({0, 0}, {1, 0});
    bar->Rect().SetPivot({0.5f, 0});
    bar->Rect().SetSizeDelta({0, kBottomBarHeight});
    bar->Rect().SetAnchoredPosition({0, 0});
    kit::Card(bar, {.name = "Plate", .at = {0, -10}, .size = {kCanvas.x + 40, kBottomBarHeight + 30}});

    auto selector = bar->Add<NavigationSelectorView>();
    auto glow = kit::Picture(bar, {.name = "Selector",
                                   .picture = kit::art::Kit("glow"),
                                   .at = {0, 10},
                                   .size = {284, 230},
                                   .preserveAspect = false});
    selector->selectorRectTransfrom = glow->GetObjectRef();

    auto group = bar->Add<engine::ui::ToggleGroup>();
    const float width = kCanvas.x / 5;
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        const auto& look = kTabs[i];
        // Positions are counted from the middle: row 0 lies two widths to the left, row 2 (Home)
        // at 0 and row 4 two widths to the right.
        auto toggle = kit::TabButton(bar, {.name = "tab-" + std::string(TabName(look.tab)),
                                           .icon = kit::art::Icon(look.icon),
                                           .label = look.label,
                                           .at = {(static_cast<float>(i) - 2) * width, 10},
                                           .size = {width, 210},
                                           .group = group});
        auto button = toggle->GetObject().Add<NavigationButton>();
        button->tabType = look.tab;
        button->toggle = toggle;
        button->isDefaultTab = look.tab == TabType::Home;
        if (auto iconObject = toggle->GetObject().Find("Icon")) {
            iconObject->Rect().SetSize({96, 96});
            button->tabImg = iconObject->Get<engine::ui::Image>();
        }
        // Both states use the same picture, so swapping them changes nothing to the eye, and the
        // glow marks the selected tab.
        button->defaultTabImg = kit::art::Icon(look.icon);
        button->selectedTabImg = kit::art::Icon(look.icon);
    }
    return bar;
}
}  // namespace

Ref<Object> MainNavigationTemplate(Ref<Object> parent) {
    engine::Construction building;
    auto screen = kit::Screen<MainNavigationScreen>(parent, {.name = "MainNavigation", .background = ThemeBackdrop()});
    auto root = screen->GetObjectRef();

    // The pager of five pages, each the size of the window.
    auto pager = kit::Fill(root, "Pager");
    auto catcher = pager->Add<engine::ui::Image>();
    catcher->color = engine::Color::Clear();
    // Cuts off the neighbouring pages, which lie beside the visible one in a strip five windows
    // wide.
    pager->Add<engine::ui::RectMask>();
    auto strip = Object::Create("Pages", pager);
    // Pinned to the pager's left edge with the pivot on its own left side, so offset 0 shows the
    // first page, and the page with index n shows at an offset of -n window widths.
    strip->Rect().SetAnchors({0, 0}, {0, 1});
    strip->Rect().SetPivot({0, 0.5f});
    strip->Rect().SetSizeDelta({kCanvas.x * 5, 0});
    strip->Rect().SetAnchoredPosition({0, 0});
    auto view = pager->Add<engine::ui::SnapScrollView>();
    view->content = strip;
    view->horizontal = true;
    view->vertical = false;

    Ref<HomeSreenTab> home;
    std::vector<Ref<NavigationTab>> tabs;
    for (const auto& look : kTabs) {
        auto page = Object::Create(std::string("Page-") + std::string(TabName(look.tab)), strip);
        page->Rect().SetAnchors({0, 0}, {0, 1});
        page->Rect().SetPivot({0, 0.5f});
        // Each page is shortened by both bars, 490 units in all, and its centre is raised by (250
        // - 240) / 2 = 5, which places it between the top and the bottom bar.
        page->Rect().SetSizeDelta({kCanvas.x, -(kTopBarHeight + kBottomBarHeight)});
        page->Rect().SetAnchoredPosition(
            {static_cast<float>(look.tab) * kCanvas.x, (kBottomBarHeight - kTopBarHeight) / 2});
        auto group = page->Add<engine::ui::CanvasGroup>();
        Ref<NavigationTab> tab;
        if (look.tab == TabType::Home) {
            // Only the tab component is added now; BuildHomePage fills the page after the loop. A
            // page builder that runs in this loop therefore cannot count on the Home page's
            // widgets.
            home = page->Add<HomeSreenTab>();
            tab = home;
        } else {
            tab = BuildPage(page, look);
        }
        tab->tabType = look.tab;
        tab->canvasGroup = group;
        tabs.push_back(tab);
    }
    BuildHomePage(home, screen);
    // The controller comes after its pages, so they listen before its first jump reports the Home page.
    auto handler = pager->Add<NavigationHandler>();
    handler->navScrollView = view;
    handler->dasboardScreens = tabs;
    screen->navigationHandler = handler;

    auto bottomBar = BuildBottomBar(root);
    // A tab button shows every page for the slide to it, as a drag does; the pages left behind fade once
    // the new one is selected. Without this the slide passes over empty pages.
    for (auto button : bottomBar->GetAllInChildren<NavigationButton>(true))
        if (button->toggle)
            button->toggle->onValueChanged.Add(
                [handler = engine::Ref<NavigationHandler>(handler)](bool isOn) {
                    // A switch changes two toggles of the group, the old one to off and the new
                    // one to on; the `isOn` test keeps it to one call per switch. While the global
                    // flag locks the navigation buttons, no call is made.
                    if (isOn && handler && GlobalVariables::isNavigationButtonsClickable)
                        handler->OnNavigationButtonClicked();
                },
                handler);
    // Until the bar's pages open up, after level 5, it is not shown at all.
    screen->onboardingUICollection.push_back(bottomBar);
    handler->navBottomPanel = bottomBar;
    // An empty marker one bar height below the window's lower edge: half the canvas leads from the
    // centre to the edge, and the extra 250 takes the bar out of sight.
    handler->navBottomEndPosTransform =
        kit::Place(root, "BottomBarHidden", {0, -kCanvas.y / 2 - kBottomBarHeight}, {1, 1});

    auto topBar = TopBarTemplate(root);
    home->topBarUi = topBar;

    // Where a golden-tile reward flies: the meter on the Home page.
    screen->globalGoldenTileReward = screen->goldenTileProgressBar;

    // The popups the window shows by itself after its reward chain.
    auto sequence = kit::Fill(root, "PopupSequence")->Add<PopupSequenceManager>();
    sequence->canContinueAutoPopupOnClose = true;
    using P = HomePages::SequencePopup;
    // The order here becomes the order in popupList. Coming-soon has a popup to fall back on;
    // another member without a builder is left out, so popupList holds no empty entries.
    for (auto member : {P::ComingSoon, P::DailyPrompt, P::TimedEvent, P::Bank, P::NewSeason}) {
        Ref<PopupBase> popup;
        auto holder = sequence->GetObjectRef();
        if (const auto* builder = HomePages::FindSequencePopup(member))
            popup = (*builder)(holder);
        else if (member == P::ComingSoon)
            popup = holder->Add<ComingSoonPopup>();
        if (!popup) continue;
        // Every popup goes into the list disabled, so that adding it does not put it to work while
        // the window is still being built.
        popup->SetEnabled(false);
        sequence->popupList.push_back(popup);
    }

    // Swallows every tap while the reward chain runs.
    auto blocker = kit::Fill(root, "ScreenBlocker");
    auto block = blocker->Add<engine::ui::Image>();
    block->color = engine::Color::Clear();
    // Added to the root after the pager, the bars and the popup holder so that it covers them, and
    // left off until MainNavigationScreen::BlockScreen turns it on.
    blocker->SetActive(false);
    screen->screenBlocker = blocker;

    ScreenTransition::Ensure();
    return root;
}

// Builds nothing itself: the template function is only stored under its window, so this must run
// before the home window is first opened.
void RegisterHomeTemplates() {
    RegisterWindowTemplate(Window::MainNavigation, MainNavigationTemplate);
}

}  // namespace Quillon
