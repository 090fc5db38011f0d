/*
 * Builds the collections page at chosen player levels and checks which themes and tiles are
 * unlocked, which theme is selected and how the two tabs switch. The journey table is read from
 * the game's content and handed to DefaultDataManager, and the page then compares it with the
 * highest unlocked level. Results land in global holders that outlive a page, so the fixture
 * empties them around each test. A choice is saved in the preferences, and a page opened later
 * reads it back from there.
 */
#include "economy/collections/CollectionManager.h"
#include "economy/collections/CollectionTabManager.h"
#include "economy/collections/CollectionsPage.h"
#include "economy/collections/DefaultDataManager.h"
#include "economy/tables/GameTables.h"
#include "framework/FrameworkFixture.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/GlobalVariables.h"
#include "framework/windows/WindowsFixture.h"

namespace Quillon::testing {
namespace {

using Key = PlayerPrefWrapper::PlayerPrefKeys;

class CollectionsPageTest : public FrameworkFixture, public WindowsWorld {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        StartWorld();
        // These holders are static. Themes left from another test would look unlocked here and
        // upset the exact sizes checked below.
        GlobalVariables::unlockedThemeBgHolder.clear();
        GlobalVariables::unlockedTileHolder.clear();
        GlobalVariables::selectedThemeId.clear();
        // The table is set before the manager is added and gets its first frame, since the default
        // theme is expected to be unlocked once SetUp ends.
        DefaultDataManager::journeyTable =
            std::make_shared<const CollectionReward>(GameTables::Load(LUMO_CONTENT_DIR).journey);
        engine::Object::Create("DefaultDataManager")->Add<DefaultDataManager>();
        Frames(1);
    }
    void TearDown() override {
        StopWorld();
        GlobalVariables::HighestUnlockedLevel = 1;
        GlobalVariables::unlockedThemeBgHolder.clear();
        GlobalVariables::unlockedTileHolder.clear();
        FrameworkFixture::TearDown();
    }
    // Opens a fresh page for a player at the given level. The level is written first because the
    // unlocks are worked out from it, and the old page gets a frame to disappear before its
    // successor is built. The returned manager belongs to the newest page, so results of earlier
    // calls should not be used after another call.
    engine::Ref<CollectionManager> OpenPage(int level) {
        GlobalVariables::HighestUnlockedLevel = level;
        if (page) engine::Object::Destroy(page);
        Frames(1);
        page = engine::Object::Create("Page", canvas);
        page->Rect().Stretch();
        engine::Ref<CollectionManager> manager;
        {
            // The guard lives for the template call alone. Its scope closes before the next frame
            // runs, so that frame meets a finished page.
            engine::Construction building;
            manager = CollectionsPageTemplate(page);
        }
        Frames(1);
        return manager;
    }
    engine::Ref<engine::Object> page;
};

TEST_F(CollectionsPageTest, UnlocksFollowTheHighestLevelAndTheDefaultThemeIsSelected) {
    // The default theme is playable before the page was ever built.
    EXPECT_TRUE(GlobalVariables::unlockedThemeBgHolder.contains("bg_1"));
    // A journey level counts as won once the highest unlocked level is past it. At 8 the reward of
    // level 8 is still locked, and at 9 it is open.
    auto manager = OpenPage(8);  // journey level 8 not won yet
    EXPECT_EQ(GlobalVariables::selectedThemeId, "bg_1");
    EXPECT_EQ(GlobalVariables::unlockedThemeBgHolder.size(), 1u);
    EXPECT_EQ(GlobalVariables::unlockedTileHolder.size(), 12u);
    auto cell = manager->collectionItems[0]->themes[1];
    EXPECT_EQ(cell->themeId, "bg_2");
    EXPECT_FALSE(cell->isUnlocked);
    EXPECT_TRUE(cell->themeLock->ActiveSelf());

    manager = OpenPage(9);
    EXPECT_TRUE(GlobalVariables::unlockedThemeBgHolder.contains("bg_2"));
    // Winning level 8 brings its theme and two tiles, so the count goes from 12 to 14.
    EXPECT_EQ(GlobalVariables::unlockedTileHolder.size(), 14u);
    EXPECT_FALSE(manager->collectionItems[0]->themes[1]->themeLock->ActiveSelf());
    // Every theme of a row plays the row's music.
    EXPECT_EQ(GlobalVariables::unlockedThemeBgHolder.at("bg_2")->themeAudio,
              CollectionRowArt().collectionSpriteHolders[0].themeAudio);
}

TEST_F(CollectionsPageTest, OnlyAnUnlockedThemeNotYetMarkedIsSelectedAndSaved) {
    auto manager = OpenPage(9);
    // A reference into the first page's list. It is not used after the page is opened again
    // further down, when that page is destroyed.
    auto& row = manager->collectionItems[0];
    auto first = row->themes[0];
    auto second = row->themes[1];
    auto locked = row->themes[2];
    EXPECT_FALSE(first->selectedIcon->ActiveSelf());  // nothing marked before the first tap

    locked->OnClick();
    EXPECT_FALSE(PlayerPrefWrapper::HasKey(Key::selected_theme_bg));
    second->OnClick();
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsString(Key::selected_theme_bg, ""), "bg_2");
    EXPECT_EQ(GlobalVariables::selectedThemeId, "bg_2");
    EXPECT_TRUE(second->selectedIcon->ActiveSelf());
    EXPECT_FALSE(first->selectedIcon->ActiveSelf());

    // Plants a value by hand, so that an unwanted save would show up as "bg_2" again.
    PlayerPrefWrapper::SetPlayerPrefsAsString(Key::selected_theme_bg, "other");
    second->OnClick();  // already marked in this visit: nothing saved
    EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsString(Key::selected_theme_bg, ""), "other");

    manager = OpenPage(9);
    // The stored string is taken over as it is, even though it is not the id of the cell marked
    // earlier, so that cell starts this visit unmarked.
    EXPECT_EQ(GlobalVariables::selectedThemeId, "other");
    EXPECT_FALSE(manager->collectionItems[0]->themes[1]->isSelected);
}

TEST_F(CollectionsPageTest, TheTabSwitchShowsJourneyWhenItOpens) {
    OpenPage(9);
    auto tabs = page->Get<CollectionTabManager>();
    ASSERT_TRUE(tabs);
    EXPECT_TRUE(tabs->journeyPanel->ActiveSelf());
    tabs->OnDailyClick();
    EXPECT_TRUE(tabs->dailyPanel->ActiveSelf());
    EXPECT_FALSE(tabs->journeyPanel->ActiveSelf());
    EXPECT_EQ(tabs->journeyText->color, (engine::Color{112 / 255.0f, 68 / 255.0f, 132 / 255.0f, 1}));
    // Hiding and showing the page stands for leaving and coming back. The daily tab was open
    // before, so this shows that the choice of tab is not kept.
    page->SetActive(false);
    page->SetActive(true);
    EXPECT_TRUE(tabs->journeyPanel->ActiveSelf());
}

}  // namespace
}  // namespace Quillon::testing
