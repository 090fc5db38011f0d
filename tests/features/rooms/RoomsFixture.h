/*
 * Sets up and drives the rooms feature for the tests. A test calls Boot to store the room id and
 * create the managers, may then write a record with Save, and calls OpenDecor to bring up the
 * page. Tap and Choose act on that page and run frames, while Stored, Lotus, Coins and Claimed
 * read the outcome. The helpers reach the page through its singletons, so those that need a room
 * or picker work only once it is open.
 */
#pragma once

// The real home window with the rooms feature joined in: the room data and storage managers, the room
// table and templates, the chest screen and the information popup. Analytics calls of the rooms are
// recorded; the device can be swapped for one whose screen capture is known.

#include "economy/chests/ChestRewardScreen.h"
#include "economy/chests/ChestWindows.h"
#include "economy/home/HomeFixture.h"
#include "economy/popups/CommonInfoPopup.h"
#include "economy/tables/GameTables.h"
#include "engine/device/Device.h"
#include "features/rooms/BottomDecorUI.h"
#include "features/rooms/DecorObject.h"
#include "features/rooms/DecorSreenTab.h"
#include "features/rooms/RoomDecorHandler.h"
#include "features/rooms/RoomServices.h"
#include "features/rooms/RoomWindows.h"
#include "features/rooms/RoomsScreenTab.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/RoomDataManager.h"
#include "framework/save/StorageManager.h"
#include "framework/windows/WindowTemplates.h"

namespace Quillon::testing {

// A screen whose every pixel row holds its row number, and a PNG that is only its size and first row.
class KnownScreen : public engine::device::Device {
public:
    std::string ClipboardText() override { return {}; }
    void SetClipboardText(const std::string&) override {}
    void Vibrate(engine::device::Haptic) override {}
    std::optional<engine::device::Image> CaptureScreen() override {
        // Notes the tab at the moment of capture, so a test can tell which page was in the picture
        // and how many captures were made.
        tabAtCapture.push_back(GlobalVariables::currentTab);
        engine::device::Image image{40, 80, {}};
        // Four bytes per pixel, all set to the row number; 80 rows fit in a byte. A crop that
        // starts at row 20 therefore begins with the value 20.
        for (int row = 0; row < image.height; ++row)
            for (int i = 0; i < image.width * 4; ++i)
                image.rgba.push_back(static_cast<std::uint8_t>(row));
        return image;
    }
    std::vector<std::uint8_t> EncodePng(const engine::device::Image& image) override {
        // The explicit length of 8 is needed because the header begins with zero bytes, which
        // would otherwise end the string at once. A 40 by 30 crop from row 20 ends in "40x30 from
        // 20".
        std::string text = "\x89PNG\r\n\x1A\n" + std::string("\0\0\0\x0DIHDR", 8) + std::to_string(image.width) + "x" +
                           std::to_string(image.height) + " from " + std::to_string(image.rgba.at(0));
        return {text.begin(), text.end()};
    }
    std::vector<TabType> tabAtCapture;
};

class RoomsFixture : public HomeFixture {
protected:
    using Keys = PlayerPrefWrapper::PlayerPrefKeys;

    void SetUp() override {
        HomeFixture::SetUp();
        // Joins call and argument with a colon, as in "RecordRoomCompleted:4"; a call without an
        // argument is stored by its name alone. The hook captures this fixture, so TearDown has to
        // remove it.
        RoomServices::hooks.record = [this](std::string_view call, std::string_view argument) {
            roomRecords.push_back(std::string(call) + (argument.empty() ? "" : ":" + std::string(argument)));
        };
        RoomServices::hooks.playSfx = [](QuillAudioClip) {};
        RegisterRoomWindows(LUMO_CONTENT_DIR);
        RegisterChestWindows(GameTables::Shared(LUMO_CONTENT_DIR));
        RegisterWindowTemplate(Window::CommonInfoPopup, CommonInfoPopupTemplate);
        // These globals outlive a test, so a room completed in one test would otherwise still
        // count as completed in the next.
        GlobalVariables::isRoomCompleted = false;
        GlobalVariables::newRoomIdContainer.clear();
    }
    // The device and hooks point at objects of the test, so they are cleared before the base
    // fixture takes the rest down.
    void TearDown() override {
        engine::device::Device::SetCurrent(nullptr);
        RoomServices::hooks = {};
        HomeFixture::TearDown();
    }

    // The managers of a launch, on the saved room `roomId`.
    void Boot(int roomId, int lotus) {
        // Stored before the managers are created, so they find the id when they start. It is
        // written as given, which lets a test boot on an id outside the list.
        PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::decor_room_id, roomId);
        engine::Object::Create("RoomDataManager")->Add<RoomDataManager>();
        engine::Object::Create("StorageManager")->Add<StorageManager>();
        MakeRoomPictures(engine::Object::Create("RoomPictures"));
        // One frame lets the new objects start before the balance is touched.
        Frames(1);
        // Adds to the balance and does not set it, so tests compare against a value they have
        // read.
        if (lotus > 0) PlayerResourceManager::Instance->AddBuildCurrency(lotus);
    }
    void OpenDecor(int level = 12) {
        OpenHome(level);
        NavigationHandler::Instance->ScrollNavigationTo(TabType::CustomizePlace);
        // Gives the scroll time to settle and the room time to load before a test touches a piece.
        Frames(90);
    }
    // Needs the managers from Boot. To affect the room on the page, it must come before OpenDecor.
    static void Save(int roomId, std::map<std::string, std::int32_t> entries) {
        RoomFileData record;
        record.RoomId = roomId;
        record.decorObject = std::move(entries);
        RoomDataManager::Instance->SaveData(roomId, record);
    }
    // Builds entries with option 0 for items 1 to 8 except `last`. AllBut(2, 8) holds Room2-01 to
    // Room2-07, and a `last` of 0 leaves nothing out.
    static std::map<std::string, std::int32_t> AllBut(int roomId, int last) {
        std::map<std::string, std::int32_t> entries;
        for (int i = 1; i <= 8; ++i)
            if (i != last) entries["Room" + std::to_string(roomId) + "-0" + std::to_string(i)] = 0;
        return entries;
    }

    static engine::Ref<RoomDecorHandler> Handler() { return RoomDecorHandler::Instance; }
    // Looks only in the room now active. An unknown id throws with its name, which is easier to
    // trace than a null pointer.
    static DecorRoomData::DecorObjectData& Item(const std::string& id) {
        auto* item = Handler()->currentActiveDecorRoom->decorRoomData->GetDecorObjectData(id);
        if (!item) throw std::runtime_error("no item " + id);
        return *item;
    }
    // Gives the first piece of the item; tests that care about the others walk the whole
    // dictionary.
    static engine::Ref<DecorObject> PieceOf(const std::string& id) {
        return Item(id).decorObjectColorDictionary.front().first;
    }
    // Presses the button as a player would, then waits 40 frames for the picker. A test that needs
    // the state in between must press the button itself.
    static void Tap(const std::string& id) {
        auto piece = PieceOf(id);
        piece->button->Press();
        Frames(40);
    }
    // Needs an open picker. Turning the toggle on starts the preview only, and an option outside
    // the list throws.
    static void Choose(int option) {
        BottomDecorUI::Instance->GetCurrentSelection()
            ->decorColorItems.at(static_cast<std::size_t>(option))
            ->buttonToggle->SetIsOn(true);
        Frames(40);
    }
    static int Lotus() { return PlayerResourceManager::Instance->GetBuildCurrencyBalance(); }
    static int Coins() { return PlayerResourceManager::Instance->GetCoinBalance(); }
    // A room without a record gives an empty one, so an empty decorObject means that nothing was
    // saved for it.
    static RoomFileData Stored(int roomId) {
        return RoomDataManager::Instance->LoadData(roomId).value_or(RoomFileData{});
    }
    static int Claimed() { return PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::room_reward_claimed, 0); }
    // Compares whole entries, so the argument after the colon must be part of the text asked for.
    int CountRoomRecorded(const std::string& entry) const {
        return static_cast<int>(std::count(roomRecords.begin(), roomRecords.end(), entry));
    }

    std::vector<std::string> roomRecords;
};

}  // namespace Quillon::testing
