/*
 * Keeps three registries, for pages, widgets and sequence popups, that connect features to the
 * home window. Features register a builder under a key and the window looks it up; a second
 * registration under the same key replaces the first.
 */
#include "economy/home/HomePages.h"

#include <map>

namespace Quillon::HomePages {

namespace {
std::map<TabType, PageBuilder>& Pages() {
    // Built on first use, so a registration made during static initialisation already finds its
    // map.
    static std::map<TabType, PageBuilder> pages;
    return pages;
}
std::map<Widget, WidgetBuilder>& Widgets() {
    static std::map<Widget, WidgetBuilder> widgets;
    return widgets;
}
std::map<SequencePopup, PopupBuilder>& Popups() {
    static std::map<SequencePopup, PopupBuilder> popups;
    return popups;
}
}  // namespace

void RegisterSequencePopup(SequencePopup popup, PopupBuilder builder) {
    Popups()[popup] = std::move(builder);
}

const PopupBuilder* FindSequencePopup(SequencePopup popup) {
    auto found = Popups().find(popup);
    // An empty builder counts as none, so a caller that gets a pointer can call it without a
    // further test. The pointer leads into the map: it survives registrations under other keys,
    // but not Clear.
    return found == Popups().end() || !found->second ? nullptr : &found->second;
}

void RegisterPage(TabType tab, PageBuilder builder) {
    Pages()[tab] = std::move(builder);
}

void RegisterWidget(Widget widget, WidgetBuilder builder) {
    Widgets()[widget] = std::move(builder);
}

const PageBuilder* FindPage(TabType tab) {
    auto found = Pages().find(tab);
    return found == Pages().end() || !found->second ? nullptr : &found->second;
}

const WidgetBuilder* FindWidget(Widget widget) {
    auto found = Widgets().find(widget);
    return found == Widgets().end() || !found->second ? nullptr : &found->second;
}

void Clear() {
    Pages().clear();
    Widgets().clear();
    Popups().clear();
}

}  // namespace Quillon::HomePages
