/*
 * Handles a page's visibility and the bookkeeping of tab changes. The swiped event reaches the
 * enabled pages, and the one whose tabType matches books the opening and updates
 * GlobalVariables::currentTab. Showing and hiding are driven separately, through ShowTab and
 * HideTab, and share one fade handle so that the last call wins.
 */
#include "economy/home/NavigationTab.h"

#include "economy/home/HomeServices.h"
#include "engine/ui/UiTweens.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/state/GlobalVariables.h"
#include "framework/utils/QuillonUtils.h"

#include <any>

namespace Quillon {

using EventSystem::Callback;
using EventSystem::QuillEventHandler;

std::string_view TabName(TabType type) {
    switch (type) {
        case TabType::Rooms: return "Rooms";
        case TabType::CustomizePlace: return "CustomizePlace";
        case TabType::Home: return "Home";
        case TabType::DailyPuzzle: return "DailyPuzzle";
        case TabType::Collections: return "Collections";
    }
    // Reached for a value outside the enum; the cases above cover the named tabs.
    return "Home";
}

std::string_view NavigationTab::PageOpenKey(TabType type) {
    switch (type) {
        case TabType::Rooms: return "rooms_open";
        case TabType::CustomizePlace: return "lumo_place_open";
        case TabType::Home: return "dashboard_open";
        case TabType::DailyPuzzle: return "daily_puzzle_open";
        // Empty because OnTabSelected books this page through RecordCollectionOpen and does not
        // ask for its key.
        case TabType::Collections: return {};
    }
    return {};
}

void NavigationTab::OnEnable() {
    QuillEventHandler::AddListener(EventID::EVENT_ON_NAVIGATION_TAB_SWIPED,
                                   Callback(this, &NavigationTab::OnTabSwiped));
}

void NavigationTab::OnDisable() {
    QuillEventHandler::RemoveListener(EventID::EVENT_ON_NAVIGATION_TAB_SWIPED,
                                      Callback(this, &NavigationTab::OnTabSwiped));
}

void NavigationTab::OnApplicationQuit() {
    // Quitting from the decoration page involves no further tab selection, so the check is made
    // here as well.
    CheckLotusSunk();
}

void NavigationTab::ShowTab() {
    // A fade left running would go on lowering the alpha set below.
    fade_.Kill();
    if (canvasGroup) canvasGroup->alpha = 1;
}

void NavigationTab::HideTab() {
    fade_.Kill();
    if (canvasGroup) fade_ = engine::ui::Fade(canvasGroup, 0, kHideSeconds);
}

void NavigationTab::OnTabSwiped(const EventSystem::Payload& arg) {
    const auto& table = std::any_cast<const EventSystem::PayloadTable&>(arg);
    auto type = std::any_cast<TabType>(table.at("NavigationTab"));
    if (type == tabType) OnTabSelected(type);
}

void NavigationTab::CheckLotusSunk() {
    // Two conditions must hold: the customise flag is set and the preference for a first currency
    // spend is still false.
    if (GlobalVariables::isClickedonCustomisePlace &&
        !PlayerPrefWrapper::GetPlayerPrefsBool(PlayerPrefWrapper::PlayerPrefKeys::build_currency_spent_once, false))
        HomeServices::RecordLumoPassLotusSunk();
}

void NavigationTab::OnTabSelected(TabType type) {
    QuillonUtils::Log("NavigationTab, OnTabSeleted");
    // Selecting the current tab again, for instance when a drag snaps back, books nothing and
    // leaves prevTab as it was.
    if (type == GlobalVariables::currentTab) return;
    if (type == TabType::Collections)
        HomeServices::RecordCollectionOpen();
    else
        HomeServices::RecordDashboardOpen(PageOpenKey(type));
    if (type != TabType::CustomizePlace) CheckLotusSunk();
    // Must come before currentTab is overwritten. Going from Home to Rooms, the Rooms page books
    // "rooms_open", stores Home in its own prevTab, and then makes Rooms current.
    prevTab = GlobalVariables::currentTab;
    GlobalVariables::currentTab = type;
    QuillonUtils::Log(fmt::format("CURRENT SELECTED TAB: {0}", TabName(type)));
}

}  // namespace Quillon
