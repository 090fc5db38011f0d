/*
 * Forwards the rooms' sound and analytics calls, trying the matching hook in `hooks` first and the
 * live service after it. The analytics functions share one path: Hooked offers the call by name
 * and reports whether it was taken, and a taken call goes no further, so test runs send nothing
 * on. The room total differs in that its static call needs no running instance.
 */
#include "features/rooms/RoomServices.h"

#include "framework/audio/QuillAudioContainer.h"
#include "services/analytics/AllAnalyticsManager.h"
#include "services/analytics/QuillonAnalyticsCurrencyTracker.h"

namespace Quillon::RoomServices {

namespace {
// True means the call is spent and the caller must stop; false means no record hook is set and the
// real service is due. The views are passed straight through, so a hook that keeps the text must
// copy it.
bool Hooked(std::string_view call, std::string_view argument = {}) {
    if (!hooks.record) return false;
    hooks.record(call, argument);
    return true;
}
engine::Ref<AllAnalyticsManager> Facade() {
    return AllAnalyticsManager::instance;
}
}  // namespace

void PlaySfx(QuillAudioClip clip) {
    if (hooks.playSfx) {
        hooks.playSfx(clip);
        return;
    }
    if (auto audio = QuillAudioContainer::Instance) audio->PlaySFX(clip, 1, false);
}

void RecordLumoPassColorCount() {
    if (Hooked("RecordLumoPassColorCount")) return;
    if (auto facade = Facade()) facade->RecordLumoPassColorCount();
}
void RecordLumoPassLotusSunk() {
    if (Hooked("RecordLumoPassLotusSunk", "1")) return;
    if (auto facade = Facade()) facade->RecordLumoPassLotusSunk("1");
}
void RecordOutResourcesPopUp(std::string_view actionValue) {
    if (Hooked("RecordOutResourcesPopUp", actionValue)) return;
    if (auto facade = Facade()) facade->RecordOutResourcesPopUp("out_of_blue_leaf", actionValue);
}
void RecordRoomCleanupClick() {
    if (Hooked("RecordRoomCleanupClick")) return;
    if (auto facade = Facade()) facade->RecordRoomCleanupClick();
}
void RecordRoomCompleted(int roomId) {
    if (Hooked("RecordRoomCompleted", std::to_string(roomId))) return;
    if (auto facade = Facade()) facade->RecordRoomCompleted(roomId);
}
void UpdateTotalRoomsCompleted() {
    // A stored counter, kept also while analytics is not running.
    if (!Hooked("UpdateTotalRoomsCompleted")) AllAnalyticsManager::UpdateTotalRoomsCompleted();
}
void UpdateBuildCurrency(std::string_view source, int amount, bool isPaid) {
    // A source of "sofa" with 20 reaches the hook as "sofa 20"; isPaid goes to the tracker alone.
    if (Hooked("UpdateBuildCurrency", std::string(source) + " " + std::to_string(amount))) return;
    if (auto tracker = QuillonAnalyticsCurrencyTracker::pInstance())
        tracker->UpdateBuildCurrency(source, amount, isPaid);
}
void UpdateCoins(std::string_view source, int amount, bool isPaid) {
    if (Hooked("UpdateCoins", std::string(source) + " " + std::to_string(amount))) return;
    if (auto tracker = QuillonAnalyticsCurrencyTracker::pInstance()) tracker->UpdateCoins(source, amount, isPaid);
}

}  // namespace Quillon::RoomServices
