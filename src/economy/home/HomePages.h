#pragma once

// How the features fill the home window's pages and widgets. Each page of the pager is an empty,
// full-size object with a canvas group; the feature that owns a tab registers a builder that adds its
// page component (a NavigationTab) and its content. A tab without a builder shows a short introduction
// of what lives there. Home widgets (the golden-tile meter, the season-pass widget, ...) are added to
// the Home page by builders of their own, which may set the page's reward-chain steps.

#include "economy/home/TabType.h"
#include "engine/scene/Object.h"

#include <functional>

namespace Quillon {

class NavigationTab;
class HomeSreenTab;
class PopupBase;

namespace HomePages {

// Adds the page's component to `page` and builds its content; answers the component.
using PageBuilder = std::function<engine::Ref<NavigationTab>(engine::Ref<engine::Object> page)>;
// Builds a widget on the Home page; `slot` is the place the home window keeps for it.
using WidgetBuilder = std::function<void(HomeSreenTab& home, engine::Ref<engine::Object> slot)>;

enum class Widget { GoldenTileMeter, LumoPass, LuckyBonus, FortunePath, CollectionChest, TimedEvent };

// The members of the home popup sequence, in the order they are offered.
enum class SequencePopup { ComingSoon, DailyPrompt, TimedEvent, Bank, NewSeason };
// Adds the member's component to `holder` (it stays disabled: only its ShowPopup is asked).
using PopupBuilder = std::function<engine::Ref<PopupBase>(engine::Ref<engine::Object> holder)>;

void RegisterPage(TabType tab, PageBuilder builder);
void RegisterSequencePopup(SequencePopup popup, PopupBuilder builder);
const PopupBuilder* FindSequencePopup(SequencePopup popup);
void RegisterWidget(Widget widget, WidgetBuilder builder);
const PageBuilder* FindPage(TabType tab);
const WidgetBuilder* FindWidget(Widget widget);
// Forgets every builder (tests).
void Clear();

}  // namespace HomePages
}  // namespace Quillon
