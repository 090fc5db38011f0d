#pragma once

// Holds the default theme, the theme list and the journey table for the whole run, and makes sure the
// default theme is selected and playable before the collections have been built.

#include "economy/collections/CollectionData.h"
#include "economy/tables/ChestTables.h"
#include "engine/scene/Object.h"

#include <cstdint>

namespace Quillon {

class DefaultDataManager : public engine::Component {
public:
    static inline engine::Ref<DefaultDataManager> Instance;

    DefaultData defaultData;
    Theme themeCollection;
    CollectionReward collectionReward;

    // themeAudio of the first theme unlocked at `level`, else the default theme's.
    QuillAudioClip GetThemeUnlockedAudio(std::int32_t level) const;

private:
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace Quillon
