#pragma once

// The calls the rooms make into the app services and the sound: analytics events, the currency tracker
// and sound effects. Each goes to the service that owns it and is skipped while that service is not
// running; a hook that is set takes the call instead, so tests read what was sent.

#include <functional>
#include <string>
#include <string_view>

#include "framework/audio/QuillAudioClip.h"

namespace Quillon::RoomServices {

// An analytics call by its facade name ("RecordRoomCompleted"), with its argument as text.
using RecordHook = std::function<void(std::string_view call, std::string_view argument)>;

struct Hooks {
    RecordHook record;
    std::function<void(QuillAudioClip clip)> playSfx;
};
inline Hooks hooks;

void PlaySfx(QuillAudioClip clip);

void RecordLumoPassColorCount();
void RecordLumoPassLotusSunk();
void RecordOutResourcesPopUp(std::string_view actionValue);
void RecordRoomCleanupClick();
void RecordRoomCompleted(int roomId);
void UpdateTotalRoomsCompleted();
void UpdateBuildCurrency(std::string_view source, int amount, bool isPaid);
void UpdateCoins(std::string_view source, int amount, bool isPaid);

}  // namespace Quillon::RoomServices
