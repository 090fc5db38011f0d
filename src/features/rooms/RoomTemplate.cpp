/*
 * Turns one room record into a tree of objects under `parent`. The layout measures from the
 * canvas's top left with y down, while the objects sit around their parent's centre with y up, and
 * Centre converts between the two. Pieces and markers go in item by item while DecorRoomData
 * collects references to them; DecorRoom is added afterwards and handed that data. List sizes are
 * not tested here, so the record must have passed RoomTable::Read.
 */
#include "features/rooms/RoomTemplate.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "features/rooms/DecorObject.h"
#include "features/rooms/DecorRoom.h"
#include "framework/kit/Kit.h"

namespace Quillon {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;

engine::Color ToColor(const RoomColor& c) {
    return {c[0], c[1], c[2], c[3]};
}

// The centre of a rectangle given from the canvas's top left, relative to the canvas's centre, y up.
Vec2 Centre(const RoomRect& rect, Vec2 canvas) {
    // On a 1170 by 1560 canvas, {100, 200, 300, 400} has its centre at x = 100 + 150 - 585 = -335
    // and y = 780 - (200 + 200) = 380.
    return {rect[0] + rect[2] / 2 - canvas.x / 2, canvas.y / 2 - (rect[1] + rect[3] / 2)};
}

std::string Art(const std::string& path) {
    // An empty path stays empty rather than turning into the bare folder "art/".
    return path.empty() ? path : "art/" + path;
}

// A piece is named after its item and its own name; the topmost, which takes the item's taps, after its
// item alone.
Ref<DecorObject> Piece(Ref<Object> parent, const std::string& name, const RoomPieceLayout& layout, Vec2 canvas,
                       engine::Color color) {
    auto object = kit::Place(parent, name, Centre(layout.rect, canvas), {layout.rect[2], layout.rect[3]});
    auto image = object->Add<engine::ui::Image>();
    image->picture = Art(layout.sprite);
    image->color = color;
    object->Add<engine::ui::CanvasGroup>();
    auto button = object->Add<kit::QuillonButton>();
    button->targetGraphic = image;
    // A child's rectangle is given on the canvas like the piece's own, but the child is placed
    // relative to the piece, so the piece's centre is taken off: with the piece at (-335, 380), a
    // child centred at (-385, 480) lands at (-50, 100).
    auto centre = Centre(layout.rect, canvas);
    for (const auto& child : layout.children)
        kit::Picture(object, {.name = child.name,
                              .picture = Art(child.sprite),
                              .at = Centre(child.rect, canvas) - centre,
                              .size = {child.rect[2], child.rect[3]},
                              .preserveAspect = false});
    return object->Add<DecorObject>();
}

}  // namespace

Ref<Object> BuildRoomTemplate(Ref<Object> parent, const RoomRecordLayout& record) {
    const auto& layout = record.DecorRoomPrefab;
    Vec2 canvas{layout.size[0], layout.size[1]};
    auto root = kit::Place(parent, "Room" + std::to_string(record.RoomId), {0, 0}, canvas);
    kit::Picture(root, {.name = "Backdrop", .picture = Art(layout.backdrop), .size = canvas, .preserveAspect = false});

    auto data = root->Add<DecorRoomData>();
    auto pieces = kit::Fill(root, "Pieces");
    // Made after Pieces, so that the markers lie over the items' art.
    auto markers = kit::Fill(root, "Markers");
    for (const auto& item : layout.decorRoomData.decorObjectList) {
        DecorRoomData::DecorObjectData entry;
        entry.id = item.id;
        entry.decorCost = item.decorCost;
        for (const auto& option : item.mainColors)
            entry.mainColors.push_back({option.name, ToColor(option.color), Art(option.sprite.value_or(""))});
        const auto& map = item.decorObjectColorDictionary;
        auto group = kit::Fill(pieces, "Item-" + item.id);
        for (std::size_t p = 0; p < map.keys.size(); ++p) {
            // colors[k] belongs to the option mainColors[k], so the order of the table must be
            // kept.
            std::vector<engine::Color> colors;
            for (const auto& color : map.values[p])
                colors.push_back(ToColor(color));
            // Colour rooms start unpainted; placement rooms drop in at the first option's look.
            auto start = record.isNewRoom && !colors.empty() ? colors.front() : engine::Color::White();
            // The last piece in the map is the topmost one: keys "legs" and "seat" of item "sofa"
            // become "sofa-legs" and "sofa".
            entry.decorObjectColorDictionary.emplace_back(
                Piece(group, p + 1 == map.keys.size() ? item.id : item.id + "-" + map.keys[p].name, map.keys[p], canvas,
                      start),
                std::move(colors));
        }
        const auto& marker = item.decorIndicator;
        // The position is already a centre, so no half size is added: {585, 780} on a 1170 by 1560
        // canvas gives (0, 0).
        auto indicator =
            kit::Picture(markers, {.name = "Marker-" + item.id,
                                   .picture = Art(marker.sprite),
                                   .at = {marker.position[0] - canvas.x / 2, canvas.y / 2 - marker.position[1]},
                                   .size = {110, 110}});
        // At scale 0 the marker has no visible size until something raises its scale.
        indicator->GetObject().Rect().SetLocalScale(0);
        entry.decorIndicator = indicator->GetObjectRef();
        data->decorObjectList.push_back(std::move(entry));
    }

    auto room = root->Add<DecorRoom>();
    room->decorRoomData = data;
    room->roomId = record.RoomId;
    // Colour rooms leave cleanUpScreen and cleanUpScreenButton unset, so code that uses them has
    // to test for that first.
    if (record.isNewRoom) {
        auto overlay = kit::Picture(root, {.name = "CleanUp",
                                           .picture = Art(record.messyRoomSprite.value_or("")),
                                           .size = canvas,
                                           .preserveAspect = false});
        overlay->type = engine::ui::Image::Type::Filled;
        overlay->fillMethod = engine::ui::FillMethod::Horizontal;
        overlay->fillOrigin = 1;
        // While it is shown, the overlay takes the taps that would otherwise reach the pieces
        // beneath.
        overlay->raycastTarget = true;
        overlay->GetObject().SetActive(false);
        room->cleanUpScreen = overlay;
        // The click is bound to `room`, so DecorRoom has to be on the root before the button is
        // made. Like the overlay, the button starts hidden.
        auto button = kit::Button(root, {.name = "cleanUp",
                                         .label = "Clean Up",
                                         .at = {0, -80},
                                         .tone = kit::Tone::Main,
                                         .size = {520, 170},
                                         .onClick = kit::Call(room, &DecorRoom::OnCleanUp)});
        button->GetObject().SetActive(false);
        room->cleanUpScreenButton = button->GetObjectRef();
    }
    return root;
}

}  // namespace Quillon
