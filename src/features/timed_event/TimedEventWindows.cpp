/*
 * Joins the timed event to the home page, the popup windows, the debug panel and analytics.
 * Registration reads the tables into one shared pointer, and the button, the popup template and
 * the manager take their data from it as they are built. RegisterTimedEventWindows therefore has
 * to run before TimedEventButtonTemplate and MakeTimedEventManager, which skip the data when the
 * pointer is empty and do not come back for it. The debug and analytics hooks look up
 * TimedEventManager::instance on each call, so they can be installed before a manager exists.
 */
#include "features/timed_event/TimedEventWindows.h"

#include <memory>

#include "devtools/DebugPanelHandler.h"
#include "economy/home/HomePages.h"
#include "economy/home/HomeSreenTab.h"
#include "economy/tables/TableFile.h"
#include "engine/core/Log.h"
#include "features/timed_event/TimedEventManager.h"
#include "features/timed_event/TimedEventMenuButton.h"
#include "features/timed_event/TimedEventPopup.h"
#include "framework/kit/Kit.h"
#include "framework/windows/WindowTemplates.h"
#include "services/analytics/AllAnalyticsManager.h"

namespace Quillon {

namespace {

// Returns a reference to the static pointer so that registration can assign it in place. It stays
// empty until a read succeeds, which is why its users test it first.
std::shared_ptr<const TimedEventTables>& Tables() {
    static std::shared_ptr<const TimedEventTables> tables;
    return tables;
}

}  // namespace

// The round event button with its caption, countdown, lock, coming-soon plate and exclamation mark.
engine::Ref<engine::Object> TimedEventButtonTemplate(engine::Ref<engine::Object> slot) {
    auto root = kit::Place(slot, "TimedEventButton", {0, 0}, {260, 270});
    auto widget = root->Add<TimedEventMenuButton>();
    if (Tables()) widget->timedEventData = Tables()->timedEventData;
    auto button = kit::IconButton(root, {.name = "timedEvent",
                                         .icon = kit::art::Icon("timed_event"),
                                         .at = {0, 55},
                                         .tone = kit::Tone::Reward,
                                         .size = 170,
                                         .onClick = kit::Call(widget, &TimedEventMenuButton::OnClickTimedEventButton)});
    widget->timedEventBtn = button;
    auto plate = button->GetObject().Get<engine::ui::Image>();
    auto iconObject = button->GetObject().Find("Icon");
    // Without an "Icon" child this is an empty reference, and it still becomes the second entry of
    // grayScaleEffectList, so code walking that list has to allow for it.
    auto icon = iconObject ? iconObject->Get<engine::ui::Image>() : engine::Ref<engine::ui::Image>{};
    widget->timedEventBtnImg = icon;
    widget->timedEventBtnCap = kit::Picture(button->GetObjectRef(), {.name = "Cap", .at = {0, 75}, .size = {190, 80}});
    widget->timedEventBtnCap->GetObject().SetActive(false);
    widget->grayScaleEffectList = {plate, icon};

    // Under the button: the countdown, the unlock level or the coming-soon note, one at a time.
    auto timer = kit::Place(root, "EventTimerPanel", {0, -75}, {260, 110});
    widget->startsOrEndsInText = kit::Label(
        timer,
        {.text = "Ends In ", .at = {0, 24}, .size = {260, 48}, .fontSize = kit::type::Small, .name = "StartsOrEndsIn"});
    widget->eventStartOrEndTimer = kit::Heading(
        timer, {.text = "0s", .at = {0, -26}, .size = {260, 52}, .fontSize = kit::type::Small, .name = "EventTimer"});
    // This panel, the unlock panel and the coming-soon panel share one position and size, {0, -75}
    // and 260 by 110. Only this one is left active here, so whoever shows another has to hide it
    // first or the texts overlap.
    widget->eventTimerPanel = timer;
    auto unlock = kit::Place(root, "UnlockPanel", {0, -75}, {260, 110});
    // The lock is a child of the unlock panel, so switching the panel on or off takes both the
    // lock and the level text with it.
    kit::Picture(unlock, {.name = "Lock", .picture = kit::art::Icon("lock"), .at = {62, 175}, .size = {80, 80}});
    widget->unlockLevelText = kit::Body(unlock, {.text = "Unlocks at level 16",
                                                 .at = {0, 0},
                                                 .size = {260, 104},
                                                 .fontSize = kit::type::Small,
                                                 .name = "UnlockLevel"});
    unlock->SetActive(false);
    auto soon = kit::Place(root, "ComingSoon", {0, -75}, {260, 110});
    kit::Label(soon, {.text = "Coming soon",
                      .at = {0, 0},
                      .size = {260, 60},
                      .fontSize = kit::type::Small,
                      .name = "ComingSoonText"});
    widget->comingSoonPanel = soon;
    soon->SetActive(false);

    auto mark = kit::Badge(button->GetObjectRef(), {.name = "Exclamation", .text = "!", .at = {62, 62}, .size = 76});
    // The widget keeps the parent of the object that Badge returns, so hiding the mark hides that
    // object along with everything else under the parent.
    widget->exclamationMark = mark->GetObject().Parent();
    widget->exclamationMark->SetActive(false);
    return root;
}

void RegisterTimedEventWindows(const std::filesystem::path& contentDir) {
    try {
        auto file = TableFile::Open(contentDir / "tables", "timed_event.json");
        // The pointer is assigned only after the whole table has been read. If opening or reading
        // throws, it keeps its earlier value, empty on a first run, and the registrations below
        // still take place.
        Tables() = std::make_shared<const TimedEventTables>(FeatureTables::ReadTimedEvent(file));
    } catch (const std::exception& error) {
        // The content build checks the table; without it the event has no art and an empty chest.
        engine::Log::Error(std::string("timed event tables: ") + error.what());
    }
    // The lambda asks for the tables when a popup is built, not when it is registered, and hands
    // back the root even if the popup component or the tables are absent.
    RegisterWindowTemplate(Window::TimedEventPopup, [](engine::Ref<engine::Object> parent) {
        auto root = TimedEventPopupTemplate(parent);
        if (auto popup = root->Get<TimedEventPopup>(); popup && Tables())
            popup->timedEventData = Tables()->timedEventData;
        return root;
    });
    HomePages::RegisterSequencePopup(HomePages::SequencePopup::TimedEvent, [](engine::Ref<engine::Object> holder) {
        return engine::Ref<PopupBase>(holder->Add<TimedEventPopup>());
    });
    HomePages::RegisterWidget(HomePages::Widget::TimedEvent,
                              [](HomeSreenTab&, engine::Ref<engine::Object> slot) { TimedEventButtonTemplate(slot); });

    // The developer panel's switch between 3 and 25 wins reads the schedule again.
    DebugPanelHandler::initTimedEvent = [] {
        if (auto manager = TimedEventManager::instance) manager->InitTimedEvent();
    };

    // What analytics reads of the schedule: nothing until a real one has been applied.
    AllAnalyticsManager::readings.timedEventTimerData =
        []() -> std::optional<AllAnalyticsManager::TimedEventTimerData> {
        auto manager = TimedEventManager::instance;
        // A missing manager and a manager without a schedule give the same empty answer, so
        // analytics cannot mistake default timer values for a real event.
        if (!manager || !manager->HasSchedule()) return std::nullopt;
        const auto& data = manager->pEventTimerData();
        return AllAnalyticsManager::TimedEventTimerData{.startEpoch = data.startEpoch, .index = data.index};
    };
    // An index without art, or a call made before the manager exists, yields an empty title
    // instead of a null dereference.
    AllAnalyticsManager::readings.timedEventTitle = [](std::int32_t index) -> std::string {
        auto manager = TimedEventManager::instance;
        const EventPopupData* art = manager ? manager->ArtAt(index) : nullptr;
        return art ? art->title : std::string{};
    };
}

// The timer and the tables are assigned after Add has returned, so nothing that Add itself runs on
// the manager can count on them. The timer is added to the same object first, so that there is one
// to hand over.
void MakeTimedEventManager(engine::Ref<engine::Object> object) {
    auto timer = object->Add<LiteTimer>();
    auto manager = object->Add<TimedEventManager>();
    manager->eventTimer = timer;
    if (Tables()) {
        manager->timedEventData = Tables()->timedEventData;
        manager->timedEventChestRewardsData = Tables()->timedEventChestRewardsData;
    }
}

}  // namespace Quillon
