/*
 * Converts a room's colour choices to and from the object graph of the save file. The member names
 * and the Int32 value type have to agree between ToNrbf, FromNrbf and RegisterClasses, or a
 * written file could not be read back.
 */
#include "framework/save/RoomFileData.h"

#include "engine/storage/NrbfDictionary.h"
#include "framework/save/PlayerData.h"

namespace Quillon {

std::shared_ptr<engine::NrbfObject> RoomFileData::ToNrbf() const {
    engine::NrbfDictionary::Entries entries;
    // The map is sorted by id, so equal choices give the entries in the same order.
    for (const auto& [id, colour] : decorObject)
        entries.emplace_back(id, colour);
    auto root = std::make_shared<engine::NrbfObject>();
    root->className = kClassName;
    root->library = PlayerData::kLibrary;
    root->Add(
        "decorObject", engine::NrbfDictionary::TypeOf(engine::NrbfType::Int32()),
        engine::NrbfDictionary::Make(engine::NrbfType::Int32(), entries, static_cast<std::int32_t>(entries.size())));
    root->Add("RoomId", engine::NrbfType::Int32(), RoomId);
    return root;
}

RoomFileData RoomFileData::FromNrbf(const engine::NrbfObject& root) {
    RoomFileData data;
    data.RoomId = root.Int("RoomId");
    // A graph without the dictionary gives a room with no colours chosen, but one value of another
    // type rejects the whole record.
    if (auto dictionary = root.Child("decorObject")) {
        for (const auto& [id, value] : engine::NrbfDictionary::Read(*dictionary)) {
            auto* colour = std::get_if<std::int32_t>(&value);
            if (!colour) throw engine::NrbfError("the colour of " + id + " is not a number");
            data.decorObject[id] = *colour;
        }
    }
    return data;
}

void RoomFileData::RegisterClasses(engine::NrbfRegistry& registry) {
    registry.Add(kClassName);
    engine::NrbfDictionary::Register(registry, engine::NrbfType::Int32());
}

}  // namespace Quillon
