#include "economy/home/HomeServices.h"

#include "framework/state/GlobalVariables.h"

namespace Quillon::HomeServices {

namespace {
void Record(std::string_view call, std::string_view first = {}, std::string_view second = {}) {
    if (hooks.record) hooks.record(call, first, second);
}
}  // namespace

void PlaySfx(Sfx clip) {
    if (hooks.playSfx) hooks.playSfx(clip);
}

void PlayLandingHaptic() {
    if (hooks.playHaptic) hooks.playHaptic();
}

void RecordDashboardOpen(std::string_view analyticsKey) {
    Record("RecordDashboardOpen", analyticsKey);
}
void RecordCollectionOpen() {
    Record("RecordCollectionOpen");
}
void RecordLumoPassLotusSunk() {
    Record("RecordLumoPassLotusSunk", "0");
    // Booked once per visit of the decoration page, whether or not analytics runs.
    GlobalVariables::isClickedonCustomisePlace = false;
}
void RecordPlayButtonTap() {
    Record("RecordPlayButtonTap");
}
void RecordOutResourcesPopUp(std::string_view analyticsKey, std::string_view actionValue) {
    Record("RecordOutResourcesPopUp", analyticsKey, actionValue);
}
void RecordOnStoreClick(std::string_view analyticsKey) {
    Record("RecordOnStoreClick", analyticsKey);
}
void RecordOnBankClick() {
    Record("RecordOnBankClick");
}
void RecordFortunePathClick() {
    Record("RecordFortunePathClick");
}
void RecordLumoPassOpen() {
    Record("RecordLumoPassOpen");
}
void RecordLuckyBonusClick(std::int32_t highestUnlockedLevel) {
    Record("RecordLuckyBonusClick", std::to_string(highestUnlockedLevel));
}
void RecordSettingsClick() {
    Record("RecordSettingsClick");
}
void UpdateLives(std::string_view source, std::int32_t amount, bool isPaid) {
    if (hooks.updateLives) hooks.updateLives(source, amount, isPaid);
}

}  // namespace Quillon::HomeServices
