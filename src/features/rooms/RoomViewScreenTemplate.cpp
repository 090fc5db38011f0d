/*
 * Builds the room view window: a tap-blocking background, an empty holder for the room copy, a
 * title and a close button, wired into the screen's fields that LoadRoom and LoadColor read.
 */
#include "features/rooms/RoomData.h"
#include "features/rooms/RoomPages.h"
#include "features/rooms/RoomViewScreen.h"
#include "framework/kit/Kit.h"

namespace Quillon {

engine::Ref<engine::Object> RoomViewScreenTemplate(engine::Ref<engine::Object> parent) {
    auto screen = kit::Screen<RoomViewScreen>(parent, {.name = "RoomViewScreen"});
    auto root = screen->GetObjectRef();
    // Nothing under the window takes a tap while the room is shown.
    auto block = root->Add<engine::ui::Image>();
    block->color = kit::Rgb(0xfff8e7);
    // Read when the window is built, so RegisterRoomWindows must have set the shared rooms first.
    screen->roomData = RoomData::Shared();
    screen->parent = kit::Place(root, "RoomParent", kRoomOnScreen, kRoomCanvas);
    kit::Ribbon(root, {.name = "Title", .text = "Your Room", .at = {0, 1080}, .width = 760});
    auto close = kit::Button(root, {.name = "close",
                                    .label = "Close",
                                    .at = {0, -1000},
                                    .tone = kit::Tone::Leave,
                                    .size = {440, 160},
                                    .onClick = kit::Call(screen, &RoomViewScreen::OnCloseClick)});
    // Hidden until the callback in LoadColor turns it on.
    close->GetObject().SetActive(false);
    screen->closeButton = close->GetObjectRef();
    return root;
}

}  // namespace Quillon
