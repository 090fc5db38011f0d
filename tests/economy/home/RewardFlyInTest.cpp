/*
 * Exercises the flight of reward icons and the home widgets built on it. The animator pops an icon
 * up, waits, moves it along an arc to a target and then calls back; the powerup collection and the
 * top bar use that callback to move pending amounts into the settled balance. Tests step time by
 * frames, 60 to a second, so a frame count stands for a moment in the flight. The last test covers
 * the list padding that keeps clear of the bars, which needs no flight.
 */
#include "economy/collections/SpriteManager.h"
#include "economy/home/HomeFixture.h"
#include "economy/home/PowerupRewardCollection.h"
#include "economy/home/RewardCollectionAnimator.h"
#include "economy/home/ScrollPaddingAdjuster.h"
#include "economy/home/TopBarUi.h"
#include "engine/ui/LayoutGroup.h"

namespace Quillon::testing {
namespace {

using engine::Vec2;

// The curve is 0 at both ends and 1 at half time, so a flight starts and lands on the straight
// line and reaches its full height in the middle.
engine::AnimationCurve Bump() {
    return engine::AnimationCurve({{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}});
}

TEST(RewardArc, RisesOrDipsByItsHeightAndLandsOnTheTarget) {
    Vec2 from{0, 0}, to{100, 0};
    // 0.3 of 0.6 s is half way: x is 50 of 100, and the curve's 1 times the height 300 gives y =
    // 300. Down gives the same offset with the other sign.
    auto up = RewardCollectionAnimator::ArcPoint(from, to, 0.3f, 0.6f, Bump(), AnimationDirection::Up, 300);
    EXPECT_NEAR(up.x, 50, 1e-3);
    EXPECT_NEAR(up.y, 300, 1e-3);
    auto down = RewardCollectionAnimator::ArcPoint(from, to, 0.3f, 0.6f, Bump(), AnimationDirection::Down, 300);
    EXPECT_NEAR(down.y, -300, 1e-3);
    // Past the end the time is clamped: the last step lands on the target.
    auto last = RewardCollectionAnimator::ArcPoint(from, to, 0.62f, 0.6f, Bump(), AnimationDirection::Up, 300);
    EXPECT_NEAR(last.x, 100, 1e-3);
    EXPECT_NEAR(last.y, 0, 1e-3);
}

class FlyInTest : public HomeFixture {
protected:
    // A widget of `icons` group icons (a single flight below two), its target 400 units to the right.
    engine::Ref<RewardCollectionAnimator> Widget(int icons) {
        auto root = engine::Object::Create("FlyIn", canvas);
        root->Rect().SetSizeDelta({1000, 1000});
        auto animator = root->Add<RewardCollectionAnimator>();
        animator->animatingObject = engine::Object::Create("Icon", root);
        animator->target = engine::Object::Create("Target", root);
        animator->target->Rect().SetAnchoredPosition({400, 0});
        // With no icons the list stays empty and animatingObject itself flies; with two or more
        // the members of the list fly instead.
        for (int i = 0; i < icons; ++i)
            animator->animatingObjects.push_back(engine::Object::Create("Member" + std::to_string(i), root));
        animator->animationCurve = Bump();
        Frames(1);
        return animator;
    }
};

TEST_F(FlyInTest, ASingleFlightTakesPopUpWaitAndArcAndARequestMeanwhileFliesAfterIt) {
    auto animator = Widget(0);
    std::vector<std::string> done;
    float landedAt = 0;
    // The position is taken inside the callback, because the queued second flight moves the same
    // icon again soon afterwards.
    animator->ShowRewardCollectionAnimation([&] {
        done.push_back("first");
        landedAt = animator->animatingObject->Rect().LocalPosition().x;
    });
    Frames(48);  // 0.5 s pop-up + 0.3 s wait
    EXPECT_TRUE(done.empty());
    // A request made during a flight is kept with its own callback: neither lost nor merged, it
    // runs after the first.
    animator->ShowRewardCollectionAnimation([&] { done.push_back("second"); });  // while it flies
    Frames(40);                                                                  // about 0.6 s of flight
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    EXPECT_NEAR(landedAt, 400, 1);
    // 90 frames are 1.5 s, enough for a second full run of 0.5 + 0.3 + 0.6 = 1.4 s.
    Frames(90);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(animator->IsFlying());
}

TEST_F(FlyInTest, AGroupFlightCompletesOnceAfterItsLastIconLands) {
    auto animator = Widget(2);
    int done = 0;
    animator->ShowRewardCollectionAnimation([&] { ++done; });
    // 54 frames are 0.9 s, a point at which the group must not have reported yet. The single
    // callback belongs to the whole group, not to each icon.
    Frames(30 + 18 + 6);  // pop-up, the first icon's 0.1 s and the wait
    EXPECT_EQ(done, 0);
    Frames(120);
    EXPECT_EQ(done, 1);
    // Landed icons are switched off, so none stays lying on the target.
    EXPECT_FALSE(animator->animatingObjects[0]->ActiveSelf());
    EXPECT_FALSE(animator->animatingObjects[1]->ActiveSelf());
}

TEST_F(FlyInTest, AHiddenWidgetCompletesAtOnce) {
    auto animator = Widget(0);
    animator->GetObject().SetActive(false);
    int done = 0;
    // No frame runs before the check: the callback comes inside the call itself. A caller that
    // waits for it would otherwise hang on a widget that gets no updates.
    animator->ShowRewardCollectionAnimation([&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_F(FlyInTest, PendingUndoAloneFliesOnceToThePlayButtonAndIsFolded) {
    PlayerResourceManager::Give(PlayerResourceManager::UNDO_POWERUP_ITEM_ID, 2);
    // Mind the names: the collected balance holds what is still pending, and the non-collected one
    // is the settled amount. The 2 just given are not in this figure; they join it when the flight
    // is done, as the last two checks show.
    int settled = PlayerResourceManager::GetNonCollectedBalance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID);
    auto root = engine::Object::Create("Powerups", canvas);
    auto collection = root->Add<PowerupRewardCollection>();
    auto animator = Widget(0);
    collection->rewardCollectionAnimator = animator;
    // The image sits on the flying icon, so the picture chosen for the powerup travels with it.
    collection->powerup = animator->animatingObject->Add<engine::ui::Image>();
    collection->levelButton = animator->target;
    bool done = false;
    collection->MovePowerupsToLevel([&] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_TRUE(animator->IsFlying());
    // The picture is already set when the call returns, before any frame of the flight.
    EXPECT_EQ(collection->powerup->picture, kit::art::Icon("undo"));
    Frames(150);
    EXPECT_TRUE(done);

    // The icon is the shared reward table's picture of the kind.
    auto sprites = engine::Object::Create("Sprites", canvas)->Add<SpriteManager>();
    // The entry must be there before the move starts, since the picture is picked at that moment
    // and not while the icon flies.
    sprites->rewardResourcesData = {{{RewardType::ShufflePowerups, "art/icons/mixer_gold.svg"}}};
    PlayerResourceManager::Give(PlayerResourceManager::SHUFFLE_POWERUP_ITEM_ID, 1);
    done = false;
    collection->MovePowerupsToLevel([&] { done = true; });
    EXPECT_EQ(collection->powerup->picture, "art/icons/mixer_gold.svg");
    Frames(150);
    EXPECT_TRUE(done);
    engine::Object::Destroy(sprites->GetObjectRef());
    EXPECT_EQ(PlayerResourceManager::GetCollectedBalance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID), 0);
    // The later shuffle flight leaves the undo balance alone: it is still the settled amount plus
    // the 2 from the first flight.
    EXPECT_EQ(PlayerResourceManager::GetNonCollectedBalance(PlayerResourceManager::UNDO_POWERUP_ITEM_ID), settled + 2);
}

TEST_F(FlyInTest, TopBarShowsSettledBalancesAndFoldsOnlyWhatIsPending) {
    GlobalVariables::HighestUnlockedLevel = 12;
    auto bar = TopBarTemplate(canvas);
    Frames(2);
    int coins = PlayerResourceManager::GetNonCollectedBalance(PlayerResourceManager::COINS_ITEM_ID);
    EXPECT_EQ(bar->coinCount->Text(), TopBarUi::GroupThousands(coins));
    // Nothing pending: the step completes at once.
    int done = 0;
    bar->MoveCoinsToHUD([&] { ++done; });
    EXPECT_EQ(done, 1);
    // The 1500 coins are pending first. The bar keeps showing the settled amount until
    // MoveCoinsToHUD has flown them in, and then shows coins + 1500.
    PlayerResourceManager::Instance->AddCoins(1500);
    EXPECT_EQ(bar->coinCount->Text(), TopBarUi::GroupThousands(coins));  // pending is not shown
    bar->MoveCoinsToHUD([&] { ++done; });
    Frames(200);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(bar->coinCount->Text(), TopBarUi::GroupThousands(coins + 1500));
    // ShownNumber reads a grouped text back, "1,600" as 1600; a text without digits such as the
    // infinity sign counts as 0.
    EXPECT_EQ(TopBarUi::ShownNumber("1,600"), 1600);
    EXPECT_EQ(TopBarUi::ShownNumber("∞"), 0);
    EXPECT_EQ(TopBarUi::GroupThousands(1234567), "1,234,567");
    EXPECT_EQ(TopBarUi::GroupThousands(999), "999");
}

// The timer follows two conditions: a life is missing, or an unlimited period runs. At five lives
// with neither it must stand still.
TEST_F(FlyInTest, TopBarLivesTimerStopsAtFullLivesAndRunsWhileUnlimited) {
    auto bar = TopBarTemplate(canvas);
    Frames(2);
    EXPECT_FALSE(bar->IsLivesTimerRunning());  // five lives
    EXPECT_EQ(bar->currentLifeText->Text(), "5");
    lives->looseOneLife();
    Frames(2);
    EXPECT_TRUE(bar->IsLivesTimerRunning());
    EXPECT_EQ(bar->currentLifeText->Text(), "4");
    // Lives are filled before the grant, so it is the unlimited period alone that keeps the timer
    // running. The infinity picture then replaces the number, whose text object is hidden.
    lives->refillAllLives();
    lives->getUnlimitedLivesFor_Min(30);
    Frames(2);
    EXPECT_TRUE(bar->IsLivesTimerRunning());
    EXPECT_EQ(bar->lifeImage->picture, bar->lifeInfinitySprite);
    EXPECT_FALSE(bar->currentLifeText->GetObject().ActiveSelf());
}

TEST_F(FlyInTest, LotusSpentOnARoomObjectFliesThenRunsItsActionAndAWrongPayloadIsSkipped) {
    auto bar = TopBarTemplate(canvas);
    Frames(2);
    int ran = 0;
    // Two malformed payloads come first: a plain string instead of a table, then a table whose
    // position has the wrong type. Neither carries an action, so they show that the listener skips
    // them and still serves the next event.
    EventSystem::QuillEventHandler::TriggerEvent(EventID::EVENT_ANIMATE_LOTUSDEDUCT_FOR_DECOR, std::string("rubbish"));
    EventSystem::QuillEventHandler::TriggerEvent(
        EventID::EVENT_ANIMATE_LOTUSDEDUCT_FOR_DECOR,
        EventSystem::PayloadTable{{"Room decor lotus pos", std::string("not a position")}});
    // The lambda is wrapped in std::function by hand, so that the entry is built from that type
    // and not from the closure's own.
    EventSystem::QuillEventHandler::TriggerEvent(
        EventID::EVENT_ANIMATE_LOTUSDEDUCT_FOR_DECOR,
        EventSystem::PayloadTable{{"Room decor lotus pos", Vec2{585, 1000}},
                                  {"Room decor lotus action", std::function<void()>([&] { ++ran; })},
                                  {"Room decor lotus action duration", 0.8f}});
    Frames(200);
    EXPECT_EQ(ran, 1);
}

TEST_F(FlyInTest, ScrollPaddingKeepsAListClearOfBothBars) {
    // Declared outside the block because the adjuster wakes when the Construction object goes out
    // of scope; the padding is read after that.
    engine::Ref<engine::Object> list;
    {
        engine::Construction building;  // as a template builds it: the references are set before it wakes
        auto root = engine::Object::Create("Page", canvas);
        list = engine::Object::Create("List", root);
        list->Add<engine::ui::VerticalLayoutGroup>();
        auto top = engine::Object::Create("Top", root);
        top->Rect().SetSizeDelta({1170, 120});
        auto bottom = engine::Object::Create("Bottom", root);
        bottom->Rect().SetSizeDelta({1170, 250.7f});
        auto adjuster = root->Add<ScrollPaddingAdjuster>();
        adjuster->scrollPanel = list;
        adjuster->topBar = top;
        adjuster->bottomNavigationBar = bottom;
    }
    // Each padding is the bar's height plus 50, cut to a whole number: 120 gives 170, and 250.7
    // gives 300.7 and so 300.
    EXPECT_EQ(list->Get<engine::ui::LayoutGroup>()->padding.top, 170);
    EXPECT_EQ(list->Get<engine::ui::LayoutGroup>()->padding.bottom, 300);
}

}  // namespace
}  // namespace Quillon::testing
