/*
 * Builds the level-complete screen's object tree and stores references to the parts that are
 * animated later, with three helpers that lay out the reward and button rows. The template leaves
 * the parts in their starting state: reward slots, chest tracks and fortune path in groups that
 * start at 0, buttons at scale zero, flying coins and blocker inactive. The track routines later
 * fill the same bars and texts through the stored references. The Place functions change positions
 * and scales and nothing else, so showing or hiding a part stays with their callers.
 */
#include "board/screens/GameOverScreen.h"
#include "board/screens/ScreenParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/kit/Kit.h"

namespace Quillon {

namespace {
using engine::Vec2;

// A reward of the reward row: its icon, amount and glitter, in a group that fades in.
struct RewardSlot {
    engine::Ref<engine::ui::CanvasGroup> group;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Label> amount;
    engine::Ref<engine::ui::ParticleSystem> glitter;
};
// The group sits on the item's root and starts at 0, so the placeholder amount is not seen before
// the fade. The glitter hangs from the same root, so it travels with the slot when PlaceRewards
// shifts the group.
RewardSlot Reward(engine::Ref<engine::Object> parent, const std::string& name, const std::string& icon, Vec2 at) {
    auto item = kit::RewardItem(parent, {.name = name, .icon = icon, .amount = "0", .at = at, .size = 220});
    RewardSlot slot{ScreenParts::Group(item.root, 0), item.icon, item.amount, {}};
    slot.glitter = ScreenParts::Glitter(item.root, {0, 20}, "Glitter", 80);
    return slot;
}

// One chest track: the chest, a bar and its "n / m".
struct Track {
    engine::Ref<engine::ui::CanvasGroup> group;
    engine::Ref<engine::Object> icon;
    engine::Ref<engine::ui::Slider> bar;
    engine::Ref<engine::ui::Label> text;
};
// The parts share a row 900 wide: the chest, 190 wide at -330, ends at -235, and the bar, 620 wide
// at 90, starts at -220, which leaves 15 between them. Widening either one needs the other moved.
Track ChestTrack(engine::Ref<engine::Object> parent, const std::string& name, const std::string& caption,
                 const std::string& chest, float y, kit::Tone tone) {
    auto row = kit::Place(parent, name, {0, y}, {900, 200});
    Track track{ScreenParts::Group(row, 0), {}, {}, {}};
    kit::Label(row, {.text = caption,
                     .at = {90, 62},
                     .size = {620, 60},
                     .fontSize = kit::type::Small,
                     .align = engine::ui::Align::MiddleLeft,
                     .name = "Caption"});
    // The bar gets no range here; SetUpChestManager sets range and value once the level is known,
    // and the "0 / 0" text is replaced at the same time.
    track.bar = kit::ProgressBar(row, {.name = "Bar", .at = {90, -20}, .width = 620, .height = 70, .tone = tone});
    // The outlined voice reads over both the filled and the empty part of the bar.
    track.text = kit::Heading(track.bar->GetObjectRef(),
                              {.text = "0 / 0", .size = {400, 70}, .fontSize = kit::type::Small, .name = "Progress"});
    track.icon =
        kit::Picture(row, {.name = "Chest", .picture = chest, .at = {-330, 0}, .size = {190, 190}})->GetObjectRef();
    return track;
}
}  // namespace

// Returns the root object, not the screen component. A part that is built here but not stored in a
// screen field, such as the shade or the captions, is out of reach for the screen's own code
// afterwards.
engine::Ref<engine::Object> GameOverScreenTemplate(engine::Ref<engine::Object> parent) {
    auto screen = kit::Screen<GameOverScreen>(parent, {.name = "GameOverScreen", .background = "art/themes/bg_2.svg"});
    auto root = screen->GetObjectRef();
    kit::Picture(root, {.name = "Shade", .picture = kit::art::Kit("glow"), .at = {0, 820}, .size = {1100, 1100}});
    // The track routines add this curve's result to customLevel - 1, so running from 0 to 1 moves
    // a bar by exactly one level. Another end value would stop the bar short of the level or be
    // cut off by their clamp.
    screen->curveLerp = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The fill's progress grows by the frame time multiplied by this, so 1.5 makes one fill last
    // about two thirds of a second.
    screen->loadSpeed = 1.5f;

    // The heading: a trophy in a glow and the level on a gold ribbon.
    kit::Picture(root, {.name = "Trophy", .picture = kit::art::Icon("trophy"), .at = {0, 880}, .size = {330, 330}});
    screen->levelNumberText =
        kit::Ribbon(root, {.name = "Title", .text = "Level Complete!", .at = {0, 650}, .width = 900});

    // The reward row on a card.
    auto rewards = kit::Card(root, {.name = "Rewards", .at = {0, 380}, .size = {960, 340}, .highlight = true});
    // The three slots stand 290 apart, the same step PlaceRewards uses with trophies. At size 220
    // that leaves 70 between neighbours and keeps the outer edges at 400, inside the card's half
    // width of 480.
    auto coin = Reward(rewards, "Coins", kit::art::Icon("coins"), {-290, 0});
    auto lotus = Reward(rewards, "Lotus", kit::art::Icon("lotus"), {0, 0});
    auto trophy = Reward(rewards, "Trophies", kit::art::Icon("trophy"), {290, 0});
    screen->rewardCoin = coin.group;
    screen->rewardCoinImage = coin.icon;
    screen->coinRewardTxt = coin.amount;
    screen->rewardCoinParticle = coin.glitter;
    screen->rewardCurrency = lotus.group;
    screen->buildCurrencyRewardTxt = lotus.amount;
    screen->rewardCurrencyParticle = lotus.glitter;
    screen->rewardTrophyCanvasGroup = trophy.group;
    screen->trophyRewardTxt = trophy.amount;
    screen->rewardTrophyParticle = trophy.glitter;
    screen->rewardCoinMultiplierParticle =
        ScreenParts::Glitter(coin.group->GetObjectRef(), {0, 20}, "MultiplierGlitter", 120);
    auto flying =
        kit::Picture(coin.group->GetObjectRef(),
                     {.name = "FlyingCoins", .picture = kit::art::Icon("coins"), .at = {0, 40}, .size = {300, 300}});
    screen->animatedRewardCoin = flying->GetObjectRef();
    screen->animatedRewardCoin->SetActive(false);

    // The two chest tracks.
    auto panel = kit::Card(root, {.name = "ChestProgress", .at = {0, 10}, .size = {960, 440}});
    screen->rewardChestProgressPanel = ScreenParts::Group(panel);
    // Each track is 200 high in a card of 440. Centres at 100 and -110 put them at 0 to 200 and
    // -210 to -10, so they neither touch nor reach the card's edge.
    auto level = ChestTrack(panel, "LevelChest", "Level chest", "art/chests/level_closed.svg", 100, kit::Tone::Reward);
    auto journey =
        ChestTrack(panel, "JourneyChest", "Journey chest", "art/chests/journey_closed.svg", -110, kit::Tone::Second);
    screen->levelChestSliders = level.group;
    screen->levelChest = level.bar;
    screen->levelChestProgTxt = level.text;
    screen->levelChestIcon = level.icon;
    // The same object serves as the icon that wiggles and as the origin sent with the chest
    // events, so an unlocked chest starts from the picture the player has just seen move.
    screen->levelChestRectTransfrom = level.icon;
    screen->journyChestSliders = journey.group;
    screen->journeyChest = journey.bar;
    screen->journeyChestProTxt = journey.text;
    screen->journeyChestIcon = journey.icon;
    screen->journeyChestRestTransfrom = journey.icon;

    // The daily puzzle's closing line stands where the tracks would.
    screen->dailyPuzzleCompletedTxt =
        kit::Heading(root, {.text = "", .at = {0, 10}, .size = {1000, 120}, .name = "DailyCompleted"});

    // The fortune path: six milestones over a bar, two chest markers above them.
    auto path = kit::Place(root, "FortunePath", {0, -330}, {1000, 300});
    // Starts at 0 and is set to 1 by SetupFortunePath, so the path stays unseen when the player's
    // level does not qualify for it.
    screen->fortunePathObj = ScreenParts::Group(path, 0);
    kit::Label(
        path,
        {.text = "Win streak", .at = {0, 120}, .size = {600, 60}, .fontSize = kit::type::Small, .name = "Caption"});
    screen->fortunePath =
        kit::ProgressBar(path, {.name = "Bar", .at = {0, -40}, .width = 900, .height = 50, .tone = kit::Tone::Reward});
    // One unit per milestone: a value of 3 means that three milestones are reached.
    // SetupFortunePath turns the value back into an element index, so the range and the six
    // elements have to agree.
    screen->fortunePath->SetRange(0, 6);
    // The bar is 900 wide, so each of its six units covers 150, and each milestone stands in the
    // middle of its unit: the first at -375, the last at 375. A full unit therefore reaches past
    // its milestone.
    for (int k = 0; k < 6; ++k) {
        auto spot = kit::Place(path, "Milestone" + std::to_string(k), {-375.0f + 150.0f * static_cast<float>(k), -40},
                               {130, 130});
        auto node = spot->Add<FortunePathMilestoneElement>();
        node->locked =
            kit::Picture(spot,
                         {.name = "Locked", .picture = kit::art::RoundPlate(kit::Tone::Second), .size = {120, 120}})
                ->GetObjectRef();
        node->unlocked =
            kit::Picture(spot,
                         {.name = "Reached", .picture = kit::art::RoundPlate(kit::Tone::Reward), .size = {120, 120}})
                ->GetObjectRef();
        // One number for both looks.
        node->lockedLevelText = node->unlockedLevelText =
            kit::Label(spot, {.text = "0", .size = {120, 80}, .name = "Number"});
        // InitMilestone runs just for a streak of at least 1; below that, this locked look is what
        // remains.
        node->SetLocked();
        screen->fortunePathElements[k] = node;
    }
    // Both markers start at the same spot. CheckIfRewardPressent later moves a claimed marker
    // sideways over its milestone and keeps the height given here, and InitFortunePath hides the
    // unclaimed ones.
    for (int i = 0; i < 2; ++i)
        screen->fortuneRewardIncator[i] = kit::Picture(path, {.name = "Marker" + std::to_string(i),
                                                              .picture = "art/chests/fortune_closed.svg",
                                                              .at = {0, 60},
                                                              .size = {110, 110}})
                                              ->GetObjectRef();

    // The buttons, small until shown; the multiplier button joins them in their row.
    auto buttons = kit::Place(root, "Buttons", {0, -380}, {1000, 200});
    auto home = kit::Button(buttons, {.name = "home",
                                      .label = "Home",
                                      .at = {-240, 0},
                                      .tone = kit::Tone::Second,
                                      .icon = kit::art::Icon("home"),
                                      .size = {420, 170},
                                      .onClick = kit::Call(screen, &GameOverScreen::OnClickHomeBtn)});
    auto next = kit::Button(buttons, {.name = "continue",
                                      .label = "Continue",
                                      .at = {240, 0},
                                      .size = {420, 170},
                                      .onClick = kit::Call(screen, &GameOverScreen::OnClickContinueBtn)});
    screen->homebutton = home->GetObjectRef();
    screen->contiueButton = next->GetObjectRef();
    // Scale zero keeps the buttons out of sight while their objects stay active and can already be
    // positioned.
    screen->homebutton->Rect().SetLocalScale(0.0f);
    screen->contiueButton->Rect().SetLocalScale(0.0f);
    screen->continueButtonParticle = ScreenParts::Glitter(screen->contiueButton, {0, 0}, "Glitter", 150);

    ScreenParts::Confetti(root);
    screen->buttonsBlocker = ScreenParts::Blocker(root, "ButtonsBlocker");
    screen->buttonsBlocker->SetActive(false);
    return root;
}

// The trophy slot is not touched. With trophies, coins and lotus stand at -290 and 0 beside its
// 290; without them they go to -145 and 145, still 290 apart and centred as a pair.
void PlaceRewards(GameOverScreen& screen, bool withTrophy) {
    // Without the trophies the two left would stand off centre, with an empty place on the right.
    const float step = withTrophy ? 290.0f : 145.0f;
    if (screen.rewardCoin) screen.rewardCoin->GetObject().Rect().SetAnchoredPosition({-step, 0});
    if (screen.rewardCurrency)
        screen.rewardCurrency->GetObject().Rect().SetAnchoredPosition({withTrophy ? 0.0f : step, 0});
}

// A button that stands alone goes to the centre, and so does the one that is not shown, so with
// one flag set both lie on the same spot. The caller has to keep the other button out of sight.
void PlaceEndButtons(GameOverScreen& screen, bool withContinue, bool withHome) {
    const bool both = withContinue && withHome;
    if (screen.homebutton) screen.homebutton->Rect().SetAnchoredPosition({both ? -240.0f : 0.0f, 0});
    if (screen.contiueButton) screen.contiueButton->Rect().SetAnchoredPosition({both ? 240.0f : 0.0f, 0});
}

// Call it after PlaceEndButtons, which would overwrite these positions. The scales are set, not
// multiplied, so a second call gives the same layout.
void PlaceRewardMultiplier(GameOverScreen& screen, engine::Ref<engine::Object> multiplier, bool withHome) {
    // The row shrinks a little and Home and Continue move apart, so the three stand side by side with no
    // button over another and each still at least a control high; without Home the two share the row.
    if (!multiplier || !screen.homebutton) return;
    // The row is found through Home, so that button must exist even when withHome is false. The
    // multiplier has to be a child of this row for its offset to line up with Continue.
    auto row = screen.homebutton->Parent();
    if (!row) return;
    row->Rect().SetLocalScale(0.8f);
    screen.homebutton->Rect().SetAnchoredPosition({-450, 0});
    // With Home, Continue spans 240 to 660 before the row's 0.8 scale, leaving 480 in the middle
    // for the multiplier. Without Home, the two stand at -280 and 280.
    if (screen.contiueButton) screen.contiueButton->Rect().SetAnchoredPosition({withHome ? 450.0f : 280.0f, 0});
    multiplier->Rect().SetAnchoredPosition({withHome ? 0.0f : -280.0f, 0});
    multiplier->Rect().SetLocalScale(0.87f);
}

}  // namespace Quillon
