/*
 * Assembles the top bar's objects and hands them to the fields of a TopBarUi, which does the work
 * from then on. The counters, the settings button and the level progress sit in one panel that can
 * slide or be switched off as a whole, while the flying icons get a layer of their own. Taps are
 * bound to TopBarUi's methods. The counters have to exist before the fly-ins, since each FlyIn
 * takes a counter's icon as its target.
 */
#include "economy/home/TopBarUi.h"
#include "engine/ui/Image.h"
#include "framework/kit/Kit.h"

namespace Quillon {

namespace {
using engine::Object;
using engine::Ref;
using engine::Vec2;

constexpr float kBarHeight = 240;

// The arc of a fly-in: up from the middle and down onto the counter.
engine::AnimationCurve Arc() {
    // The curve is 0 at both ends and reaches 1 at 45 percent of the way, so the climb is a little
    // shorter than the descent.
    return engine::AnimationCurve({{0, 0, 0, 2.5f}, {0.45f, 1, 0, 0}, {1, 0, -1.5f, 0}});
}

// A counter's fly-in: a large copy of its icon that rises in the middle of the screen and flies to it.
Ref<RewardCollectionAnimator> FlyIn(Ref<Object> layer, const std::string& name, const std::string& icon,
                                    Ref<Object> target) {
    auto holder = Object::Create(name, layer);
    holder->Rect().Stretch();
    auto animator = holder->Add<RewardCollectionAnimator>();
    auto flying = kit::Picture(holder, {.name = name + "Icon", .picture = icon, .size = {220, 220}});
    // Scale zero and switched off: the icon stays unseen until a flight needs it.
    flying->GetObject().Rect().SetLocalScale(0.0f);
    flying->GetObject().SetActive(false);
    animator->animatingObject = flying->GetObjectRef();
    animator->target = target;
    // The icon lives in the fly-in layer and its target inside the bar's panel, so their local
    // positions have different origins and cannot be compared.
    animator->useLocalPosition = false;
    // Applied to the icon's size of 220, these scales give 286 and 132.
    animator->fromScale = 1.3f;
    animator->toScale = 0.6f;
    animator->direction = AnimationDirection::Up;
    animator->animationHeight = 220;
    animator->animationCurve = Arc();
    return animator;
}
}  // namespace

Ref<TopBarUi> TopBarTemplate(Ref<Object> parent, TopBarSpec options) {
    engine::Construction building;
    auto root = Object::Create("TopBar", parent);
    // Anchored along the parent's top edge with the pivot at the top centre: a width delta of 0
    // means the parent's full width, and the bar hangs 240 down from the edge.
    root->Rect().SetAnchors({0, 1}, {1, 1});
    root->Rect().SetPivot({0.5f, 1});
    root->Rect().SetSizeDelta({0, kBarHeight});
    root->Rect().SetAnchoredPosition({0, 0});
    auto bar = root->Add<TopBarUi>();
    // TopBarUi::Awake applies these flags to the panels made below, so flags and panels must both
    // be in place by then.
    bar->showResources = options.showResources;
    bar->showSetting = options.showSetting;
    bar->showProgressBar = options.showProgressBar;

    auto panel = kit::Fill(root, "TopBarPanel");
    bar->topBarPanel = panel;
    // Lies 240 + 60 = 300 up, the bar's height and a bit more. It is a child of the root and not
    // of the panel, so it stays put while the panel slides towards it.
    auto slidAway = kit::Place(root, "TopBarHidden", {0, kBarHeight + 60}, {1, 1});
    bar->endPosTransform = slidAway;

    auto resources = kit::Fill(panel, "Resources");
    bar->resourcePanel = resources;
    auto self = bar;
    auto lives = kit::Counter(resources, {.name = "lives",
                                          .icon = kit::art::Icon("life"),
                                          .at = {-406, 10},
                                          .width = 270,
                                          .text = "Full",
                                          .onPlus = kit::Call(self, &TopBarUi::OnClickHeart)});
    bar->lives = lives.icon->GetObjectRef();
    bar->lifeImage = lives.icon;
    // LivesText switches the heart between these two pictures on each refresh.
    bar->lifeNormalSprite = kit::art::Icon("life");
    bar->lifeInfinitySprite = kit::art::Icon("life_unlimited");
    bar->lifeTimerText = lives.value;
    // The number is a child of the heart icon and so moves and scales with it; LivesText hides it
    // while lives are unlimited.
    bar->currentLifeText =
        kit::Heading(lives.icon->GetObjectRef(),
                     {.text = "5", .at = {0, -4}, .size = {110, 80}, .fontSize = 48, .name = "LifeCount"});

    auto coins = kit::Counter(resources, {.name = "coins",
                                          .icon = kit::art::Icon("coins"),
                                          .at = {-47, 10},
                                          .width = 270,
                                          .text = "0",
                                          .onPlus = kit::Call(self, &TopBarUi::OnClickCoin)});
    bar->coin = coins.icon->GetObjectRef();
    bar->coinCount = coins.value;

    // The lotus is won, not bought: tapping its counter tells how.
    auto lotus = kit::Counter(
        resources, {.name = "lotus", .icon = kit::art::Icon("lotus"), .at = {287, 10}, .width = 220, .text = "0"});
    // This counter has no plus button, so its background picture becomes the tap area.
    if (auto pill = lotus.root->Get<engine::ui::Image>()) {
        auto tap = lotus.root->Add<kit::QuillonButton>();
        tap->targetGraphic = pill;
        tap->onClick.Add(kit::Call(self, &TopBarUi::OnClickBuildCurrency));
    }
    bar->buildCurrency = lotus.icon->GetObjectRef();
    bar->buildCurrencyCount = lotus.value;

    // The button gets a holder of its own, so that showSetting can switch it off without touching
    // the rest of the panel.
    auto settings = kit::Place(panel, "Settings", {487, 10}, {150, 150});
    bar->settingPanel = settings;
    kit::IconButton(settings, {.name = "settings",
                               .icon = kit::art::Icon("settings"),
                               .tone = kit::Tone::Second,
                               .size = 140,
                               .onClick = kit::Call(self, &TopBarUi::OnSettingBtnClick)});

    // The level's label and progress, for the level window.
    bar->levelIndexText = kit::Heading(panel, {.text = "", .at = {0, -150}, .size = {600, 80}, .name = "LevelIndex"});
    // Hidden until OnLevelStarted gives it a text and switches it on.
    bar->levelIndexText->GetObject().SetActive(false);
    auto progress = kit::Place(panel, "LevelProgress", {0, -220}, {620, 56});
    auto frame = progress->Add<engine::ui::Image>();
    frame->picture = kit::art::Kit("bar_frame");
    frame->type = engine::ui::Image::Type::Sliced;
    frame->borders = {40, 38, 40, 38};
    frame->raycastTarget = false;
    // 600 by 36 inside a frame of 620 by 56 leaves a rim of 10 on each side.
    auto fillObject = kit::Place(progress, "Fill", {}, {600, 36});
    auto fill = fillObject->Add<engine::ui::Image>();
    fill->picture = kit::art::BarFill(kit::Tone::Main);
    fill->type = engine::ui::Image::Type::Filled;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    bar->levelProgressBar = progress;
    bar->levelProgressBarChild = fillObject;
    bar->progressBar = fill;

    // The fly-ins draw above the whole window.
    auto flights = Object::Create("FlyIns", parent);
    // The layer hangs on the bar's parent, not on the bar, so an icon in flight is not carried
    // along or hidden when the panel slides away or is switched off.
    flights->Rect().Stretch();
    bar->coinCollectingAnimator = FlyIn(flights, "CoinFlyIn", kit::art::Icon("coins"), bar->coin);
    bar->buildCurrencyCollectingAnimator = FlyIn(flights, "LotusFlyIn", kit::art::Icon("lotus"), bar->buildCurrency);
    bar->livesCollectingAnimator = FlyIn(flights, "LivesFlyIn", kit::art::Icon("life_unlimited"), bar->lives);
    return bar;
}

}  // namespace Quillon
