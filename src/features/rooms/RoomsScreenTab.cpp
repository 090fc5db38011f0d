/*
 * Shows the rooms as a list of cards and keeps them in step with the saved progress. Start creates
 * the cards through ShowRoomsList, and later EVENT_REFRESH_ROOM_PROGRESS updates the same cards;
 * both go through Walk, which derives a card's state from the saved room id and the claimed-chest
 * flag and hands it to SetView. From a card the player opens the replay of a room or goes to the
 * decor page, which can also move the game on to its next room.
 */
#include "features/rooms/RoomsScreenTab.h"

#include <fmt/format.h>

#include "economy/home/NavigationHandler.h"
#include "engine/content/ContentSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "features/rooms/RoomDecorHandler.h"
#include "features/rooms/RoomViewScreen.h"
#include "framework/events/QuillEventHandler.h"
#include "framework/prefs/PlayerPrefWrapper.h"
#include "framework/save/RoomDataManager.h"
#include "framework/save/StorageManager.h"
#include "framework/windows/ScreenManager.h"

namespace Quillon {

namespace {

using EventSystem::Callback;
using EventSystem::QuillEventHandler;
using Keys = PlayerPrefWrapper::PlayerPrefKeys;

}  // namespace

// --- RoomItemView ---

void RoomItemView::SetView(const RoomData::Room& room, RoomProgressStep roomProgressStep, int progress, int maxValue) {
    roomId = room.RoomId;
    if (headingText) headingText->SetText(room.RoomName);
    // A locked card's header is left as it was, so the room's own one stays unseen until the room
    // is reached.
    if (headerImage && roomProgressStep != RoomProgressStep::Locked) headerImage->picture = room.RoomHeader;
    if (roomRenderImage) {
        roomRenderImage->picture = room.RoomDefaultRender;
        if (roomProgressStep == RoomProgressStep::Complete) {
            // A complete room shows its entry in RoomDecorSprites instead of the default render.
            // With no entry the path stays empty and the image is made transparent.
            std::string picture;
            if (auto storage = StorageManager::Instance()) {
                const auto& pictures = storage->RoomDecorSprites();
                if (auto found = pictures.find(roomId); found != pictures.end()) picture = found->second;
                // A snapshot is a file of the data folder, which pictures reach by its saved address.
                std::filesystem::path path(picture);
                // Only a file lying directly in SavePath is rewritten: with a SavePath of "/save",
                // "/save/room2.png" becomes the saved prefix plus "room2.png", while a relative
                // path goes on unchanged.
                if (path.is_absolute() && path.parent_path() == storage->SavePath)
                    picture =
                        std::string(engine::content::ContentSystem::kSavedPicturePrefix) + path.filename().string();
            }
            roomRenderImage->picture = picture;
            roomRenderImage->color = picture.empty() ? engine::Color::Clear() : engine::Color::White();
        } else {
            roomRenderImage->color = engine::Color::White();
        }
        // A room not reached yet is shown in grey.
        roomRenderImage->greyscale = roomProgressStep == RoomProgressStep::Locked;
    }
    EnableView(roomProgressStep);
    if (progressSlider) {
        // A maximum of 0 is raised to 1 to keep the slider's range from collapsing, while the text
        // still reads "0/0".
        progressSlider->SetRange(0, static_cast<float>(std::max(maxValue, 1)));
        progressSlider->SetValueWithoutNotify(static_cast<float>(progress));
    }
    if (progressText) progressText->SetText(fmt::format("{0}/{1}", progress, maxValue));
}

// Each case sets the three panels, so a refreshed card can move between states without leftovers
// from the one before.
void RoomItemView::EnableView(RoomProgressStep progressStep) {
    auto set = [](const engine::Ref<engine::Object>& object, bool on) {
        if (object) object->SetActive(on);
    };
    switch (progressStep) {
        case RoomProgressStep::Complete:
            set(lockImg, false);
            set(bottomPanel, true);
            set(progressPanel, false);
            break;
        case RoomProgressStep::Inprogress:
            set(lockImg, false);
            set(bottomPanel, false);
            set(progressPanel, true);
            break;
        case RoomProgressStep::Locked:
            set(lockImg, true);
            set(bottomPanel, false);
            set(progressPanel, false);
            break;
    }
}

void RoomItemView::OnClickViewBtn() {
    if (!ScreenManager::Instance) return;
    // Copied so that the callback does not depend on this card still existing.
    int id = roomId;
    ScreenManager::Instance->ChangeScreen(Window::RoomViewScreen, ScreenType::Additive, false, [id] {
        if (!RoomViewScreen::Instance) return;
        RoomViewScreen::Instance->roomId = id;
        RoomViewScreen::Instance->LoadRoom();
        RoomViewScreen::Instance->LoadColor();
    });
}

void RoomItemView::OnClickGoBtn() {
    // Read before the page scrolls, so the choice below rests on the flag as it was at the tap.
    int claimed = PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::room_reward_claimed, 0);
    if (NavigationHandler::Instance) NavigationHandler::Instance->ScrollNavigationTo(TabType::CustomizePlace);
    auto handler = RoomDecorHandler::Instance;
    // At the last room there is nowhere to go: the claimed chest stays claimed.
    if (claimed == 0 || !handler || !handler->CanAdvance()) return;
    // Cleared before the move: left at 1, Walk would show the new room as complete straight away.
    PlayerPrefWrapper::SetSecurePlayerPrefsInt(Keys::room_reward_claimed, 0);
    handler->SetNewRoom();
}

// --- RoomsScreenTab ---

void RoomsScreenTab::OnEnable() {
    NavigationTab::OnEnable();
    // OnDisable takes this listener off again, so a tab that is off hears no refresh; both calls
    // must name the same object and method.
    QuillEventHandler::AddListener(EventID::EVENT_REFRESH_ROOM_PROGRESS,
                                   Callback(this, &RoomsScreenTab::RefreshRoomList));
}

void RoomsScreenTab::OnDisable() {
    NavigationTab::OnDisable();
    QuillEventHandler::RemoveListener(EventID::EVENT_REFRESH_ROOM_PROGRESS,
                                      Callback(this, &RoomsScreenTab::RefreshRoomList));
}

void RoomsScreenTab::Start() {
    ShowRoomsList();
}

std::pair<int, int> RoomsScreenTab::GetCurrentRoomProgress(const RoomFileData& record) const {
    return roomData ? roomData->Progress(record) : std::pair<int, int>{0, 0};
}

void RoomsScreenTab::ShowRoomsList() {
    Walk(true);
    // The list is sized for its cards before it is laid out, and opens at its first room.
    if (!parent) return;
    // The height is the padding, the cards and a gap before each card but the first: three cards
    // of 300 with spacing 20 and padding 10 above and below give 20 + 300 + 320 + 320 = 960.
    if (auto layout = parent->Get<engine::ui::VerticalLayoutGroup>()) {
        float height = layout->padding.top + layout->padding.bottom;
        for (std::size_t i = 0; i < roomList.size(); ++i)
            if (roomList[i]) height += roomList[i]->GetObject().Rect().Size().y + (i > 0 ? layout->spacing : 0);
        parent->Rect().SetSizeDelta({parent->Rect().SizeDelta().x, height});
    }
    parent->Rect().SetAnchoredPosition({0, 0});
    // Leftover scroll speed would carry the list away from its first room again.
    if (auto view = parent->Parent())
        if (auto scroll = view->Get<engine::ui::ScrollRect>()) scroll->StopMovement();
}

void RoomsScreenTab::RefreshRoomList(const EventSystem::Payload& /*args*/) {
    Walk(false);
}

void RoomsScreenTab::Walk(bool create) {
    if (!roomData || !RoomDataManager::Instance) return;
    const auto record = RoomDataManager::Instance->CurrentRoomFileData();
    // This is the current room's progress; the cards get the same pair, though EnableView shows
    // the progress panel only on one that is in progress.
    auto [done, total] = GetCurrentRoomProgress(record);
    bool claimed = PlayerPrefWrapper::GetSecurePlayerPrefsInt(Keys::room_reward_claimed, 0) == 1;
    const auto& rooms = roomData->GetRoomList();
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const auto& room = rooms[i];
        // With saved room 3, rooms 1 and 2 are complete, 4 and up are locked, and 3 is in progress
        // until its chest is claimed.
        RoomProgressStep state = room.RoomId < record.RoomId   ? RoomProgressStep::Complete
                                 : room.RoomId > record.RoomId ? RoomProgressStep::Locked
                                 : claimed                     ? RoomProgressStep::Complete
                                                               : RoomProgressStep::Inprogress;
        engine::Ref<RoomItemView> card;
        if (create) {
            if (!roomItemPrefab || !parent) return;
            auto object = roomItemPrefab(parent);
            card = object ? object->Get<RoomItemView>() : engine::Ref<RoomItemView>();
            if (!card) continue;
            roomList.push_back(card);
        } else {
            // A refresh that arrives before Start finds no cards and ends here.
            if (i >= roomList.size()) break;
            card = roomList[i];
        }
        if (!card) continue;
        card->SetView(room, state, done, total);
        // The saved room, not the decor page's: this page's first frame may come before that page has
        // loaded its room.
        if (card->goButton)
            card->goButton->SetActive(room.RoomId == record.RoomId && record.RoomId < roomData->RoomCount());
    }
}

}  // namespace Quillon
