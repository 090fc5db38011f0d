#pragma once

// The base of every page of the home window's pager. A page is opaque while it is the current tab and
// fades out when another page is selected; while the pointer is down on the pager every page shows, so
// that the neighbours slide in visibly. On each selection the page books the page-open analytics event
// and records the tab that was current before.

#include "economy/home/TabType.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/events/Callback.h"

#include <string_view>

namespace Quillon {

class INavigationTab {
public:
    virtual ~INavigationTab() = default;
    virtual void OnTabSelected(TabType type) = 0;
};

class NavigationTab : public engine::Component, public INavigationTab {
public:
    TabType tabType = TabType::Home;
    TabType prevTab = TabType::Home;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    // Opaque at once, stopping any fade.
    void ShowTab();
    // Fades to transparent over half a second.
    void HideTab();
    // A selection of `type` (the page's own tab): books the page-open event and makes it current.
    void OnTabSelected(TabType type) override;

    // The analytics key of a page's opening ("rooms_open", ...); Collections has its own event.
    static std::string_view PageOpenKey(TabType type);
    // Leaving the decoration page without ever having spent lotus books the lotus-sunk event, once.
    static void CheckLotusSunk();

    static constexpr float kHideSeconds = 0.5f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    void OnTabSwiped(const EventSystem::Payload& arg);
    engine::Tween fade_;
};

// The Collections page; its content is built by the collections feature.
class CollectionsTab : public NavigationTab {};

// The name of a tab as written on its controls ("Rooms", "CustomizePlace", ...).
std::string_view TabName(TabType type);

}  // namespace Quillon
