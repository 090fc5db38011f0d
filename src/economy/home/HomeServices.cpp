/*
 * Passes the home window's analytics, life changes, sounds and haptics on to their services.
 * Analytics calls first offer themselves to the record hook through Hooked and reach the facade
 * only when no hook is set. Sounds, haptics and life changes have hooks of their own, all kept in
 * the shared hooks object.
 */
#include "economy/home/HomeServices.h"

#include "engine/device/Device.h"
#include "framework/state/GlobalVariables.h"
#include "services/analytics/AllAnalyticsManager.h"
#include "services/analytics/QuillonAnalyticsCurrencyTracker.h"

namespace Quillon::HomeServices {

namespace {
// A hooked call goes to its hook alone; otherwise to the analytics facade, while it runs.
bool Hooked(std::string_view call, std::string_view first = {}, std::string_view second = {}) {
    if (!hooks.record) return false;
    // The arguments are views that may point at temporary text, so a hook that keeps them must
    // copy them.
    hooks.record(call, first, second);
    return true;
}
engine::Ref<AllAnalyticsManager> Facade() {
    // Read anew for each call, so events start flowing as soon as the facade exists and stop when
    // it is gone.
    return AllAnalyticsManager::instance;
}
}  // namespace

void PlaySfx(Sfx clip) {
    // There is no fallback here: until the hook is set, sounds are dropped.
    if (hooks.playSfx) hooks.playSfx(clip);
}

void PlayLandingHaptic() {
    if (hooks.playHaptic) {
        hooks.playHaptic();
        return;
    }
    // Unlike sounds, the haptic has a default and goes straight to the device when no hook is set.
    engine::device::Device::Current().Vibrate(engine::device::Haptic::LightImpact);
}

void RecordDashboardOpen(std::string_view analyticsKey) {
    if (Hooked("RecordDashboardOpen", analyticsKey)) return;
    if (auto facade = Facade()) facade->RecordDashboardOpen(analyticsKey);
}
void RecordCollectionOpen() {
    if (Hooked("RecordCollectionOpen")) return;
    if (auto facade = Facade()) facade->RecordCollectionOpen();
}
void RecordLumoPassLotusSunk() {
    // Does not return early as the other calls do, because the flag below has to be cleared on the
    // hooked path too.
    if (!Hooked("RecordLumoPassLotusSunk", "0"))
        if (auto facade = Facade()) facade->RecordLumoPassLotusSunk("0");
    // Booked once per visit of the decoration page, also while analytics is not running.
    GlobalVariables::isClickedonCustomisePlace = false;
}
void RecordPlayButtonTap() {
    if (Hooked("RecordPlayButtonTap")) return;
    if (auto facade = Facade()) facade->RecordPlayButtonTap();
}
void RecordOutResourcesPopUp(std::string_view analyticsKey, std::string_view actionValue) {
    if (Hooked("RecordOutResourcesPopUp", analyticsKey, actionValue)) return;
    if (auto facade = Facade()) facade->RecordOutResourcesPopUp(analyticsKey, actionValue);
}
void RecordOnStoreClick(std::string_view analyticsKey) {
    if (Hooked("RecordOnStoreClick", analyticsKey)) return;
    if (auto facade = Facade()) facade->RecordOnStoreClick(analyticsKey);
}
void RecordOnBankClick() {
    if (Hooked("RecordOnBankClick")) return;
    if (auto facade = Facade()) facade->RecordOnBankClick();
}
void RecordFortunePathClick() {
    if (Hooked("RecordFortunePathClick")) return;
    if (auto facade = Facade()) facade->RecordFortunePathClick();
}
void RecordLumoPassOpen() {
    if (Hooked("RecordLumoPassOpen")) return;
    if (auto facade = Facade()) facade->RecordLumoPassOpen();
}
void RecordLuckyBonusClick(std::int32_t highestUnlockedLevel) {
    // The hook takes text, so the level is converted for it (12 arrives as "12"), while the facade
    // gets the number.
    if (Hooked("RecordLuckyBonusClick", std::to_string(highestUnlockedLevel))) return;
    if (auto facade = Facade()) facade->RecordLuckyBonusClick(highestUnlockedLevel);
}
void RecordSettingsClick() {
    if (Hooked("RecordSettingsClick")) return;
    if (auto facade = Facade()) facade->RecordSettingsClick();
}
void UpdateLives(std::string_view source, std::int32_t amount, bool isPaid) {
    if (hooks.updateLives) {
        hooks.updateLives(source, amount, isPaid);
        return;
    }
    // Life changes go to the currency tracker, not the facade, so they depend on a different
    // service running.
    if (auto tracker = QuillonAnalyticsCurrencyTracker::instance) tracker->UpdateLives(source, amount, isPaid);
}

}  // namespace Quillon::HomeServices
