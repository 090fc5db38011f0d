#pragma once

// The play panel of the daily-puzzle page and the page itself. The panel follows the calendar's
// selection: it names the day on its button, marks past days as costing a video, and chooses the day's
// level; a tap starts that level behind the doors. When the month is done it says so in place of the
// button. No life is spent on a daily puzzle.

#include <functional>

#include "economy/home/NavigationTab.h"
#include "engine/scene/Object.h"
#include "engine/storage/DateTime.h"
#include "framework/events/Callback.h"

namespace engine::ui {
class Label;
}

namespace Quillon {

namespace UI::Component {
class QuillonButton;
}

// The page of TabType::DailyPuzzle; going back from it leads Home.
class DailyPuzzleSreenTab : public NavigationTab {
public:
    DailyPuzzleSreenTab() {
        tabType = TabType::DailyPuzzle;
        prevTab = TabType::Home;
    }
};

class PuzzleViewController : public engine::Component {
public:
    engine::Ref<engine::ui::Label> playBtnTxt;
    engine::Ref<UI::Component::QuillonButton> playBtn;
    engine::Ref<engine::ui::Label> comeBackText;
    engine::Ref<engine::Object> watchAdImg;

    engine::DateTime selectedDate;
    bool hasSelectedDate = false;
    bool playingAdd = false;
    bool rewardRecivied = false;

    void OnClickPlayPuzzle();

    void OnCalendarDateSelected(const EventSystem::Payload& arg);
    void UpdatePlayBtnView();
    void CanShowPlayAds();
    void AssignPuzzle();
    void StartGamePlay();
    void Callback_On_Ad_State(const EventSystem::Payload& arg);
    void Callback_On_All_Puzzles_Completed(const EventSystem::Payload& arg);

    // The number of daily levels; the level data's count unless a test sets it.
    static inline std::function<int()> dailyPuzzleCount;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Quillon
