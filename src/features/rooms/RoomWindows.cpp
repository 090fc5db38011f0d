#include "features/rooms/RoomWindows.h"

#include "economy/home/HomePages.h"
#include "economy/home/HomeSreenTab.h"
#include "economy/popups/CommonInfoPopup.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "features/rooms/RoomDecorHandler.h"
#include "features/rooms/RoomPages.h"
#include "features/rooms/RoomTemplate.h"
#include "features/rooms/RoomViewScreen.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/StorageManager.h"
#include "framework/windows/WindowTemplates.h"

namespace Quillon {

namespace {

// The home page's room button with a claimed chest: on to the next room, clearing the chest; at the last
// room nowhere, with the chest left claimed so that it cannot pay twice.
void AdvanceFromHome() {
    auto handler = RoomDecorHandler::Instance;
    if (!handler || !handler->CanAdvance()) return;
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(PlayerPrefWrapper::PlayerPrefKeys::room_reward_claimed, 0);
    handler->SetNewRoom();
}

}  // namespace

void RegisterRoomWindows(const std::filesystem::path& contentDir) {
    auto table = std::make_shared<const RoomTable>(RoomTable::Load(contentDir));
    auto rooms = std::make_shared<const RoomData>(RoomData::FromTable(*table));
    RoomData::Shared() = rooms;
    for (const auto& record : table->roomList) {
        std::size_t index = static_cast<std::size_t>(&record - table->roomList.data());
        engine::Templates::Register(RoomData::TemplateAddress(record.RoomId),
                                    [table, index](engine::Ref<engine::Object> parent) {
                                        return BuildRoomTemplate(parent, table->roomList[index]);
                                    });
    }
    RegisterWindowTemplate(Window::RoomViewScreen, RoomViewScreenTemplate);
    // The popup that sends a player without enough lotus to play; the home window's owner may have
    // registered it already.
    if (!engine::Templates::Has(WindowAddress(Window::CommonInfoPopup)))
        RegisterWindowTemplate(Window::CommonInfoPopup, CommonInfoPopupTemplate);
    HomePages::RegisterPage(TabType::CustomizePlace,
                            [rooms](engine::Ref<engine::Object> page) { return BuildDecorPage(page, rooms); });
    HomePages::RegisterPage(TabType::Rooms,
                            [rooms](engine::Ref<engine::Object> page) { return BuildRoomsPage(page, rooms); });
    HomeSreenTab::onNewRoom = AdvanceFromHome;
}

void MakeRoomPictures(engine::Ref<engine::Object> object) {
    object->Add<RoomPictureList>();
}

void RoomPictureList::Awake() {
    auto storage = StorageManager::Instance();
    auto rooms = RoomData::Shared();
    if (!storage || !rooms) return;
    storage->roomData.clear();
    for (const auto& room : rooms->GetRoomList())
        storage->roomData.push_back({room.RoomId, room.RoomDefaultRender});
}

}  // namespace Quillon
