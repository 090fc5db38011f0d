#pragma once

// The items of one room, at the root of its template: for each item its id, price, tap marker, the
// options of the picker and its pieces, each piece with one colour per option. The list order is the
// order in which a placement room offers its items and in which a finished room is replayed.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace Quillon {

class DecorObject;

class DecorRoomData : public engine::Component {
public:
    struct ColorData {
        std::string name;
        engine::Color color = engine::Color::White();
        std::string sprite;  // the option's picture in a placement room
    };

    // Pieces in authoring order, each with its colour list; piece k pairs with colour list k.
    using DecorObjectColorDictionary = std::vector<std::pair<engine::Ref<DecorObject>, std::vector<engine::Color>>>;

    struct DecorObjectData {
        std::string id;
        int decorCost = 0;
        engine::Ref<engine::Object> decorIndicator;
        std::vector<ColorData> mainColors;
        DecorObjectColorDictionary decorObjectColorDictionary;
        bool isSelectionDone = false;  // bought or coloured; not saved
        engine::Ref<engine::Object> uiParticlEffect;
    };

    std::vector<DecorObjectData> decorObjectList;

    // The first item with exactly that id, or null.
    DecorObjectData* GetDecorObjectData(const std::string& id);
    const DecorObjectData* GetDecorObjectData(const std::string& id) const;
};

}  // namespace Quillon
