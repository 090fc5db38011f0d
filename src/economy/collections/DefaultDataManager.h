#pragma once

// Holds the default theme, the theme list and the journey table for the whole run, and makes sure the
// default theme is selected and playable before the collections have been built.

#include "economy/collections/CollectionData.h"
#include "economy/tables/ChestTables.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

#include <memory>

#include <cstdint>

namespace Quillon {

class DefaultDataManager : public engine::Component {
public:
    static inline engine::Ref<DefaultDataManager> Instance;
    // The journey table every manager starts with; its level "0" theme is the default theme.
    static inline std::shared_ptr<const CollectionReward> journeyTable;

    DefaultData defaultData;
    Theme themeCollection;
    CollectionReward collectionReward;

    // themeAudio of the first theme unlocked at `level`, else the default theme's.
    QuillAudioClip GetThemeUnlockedAudio(std::int32_t level) const;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    engine::Routine RebuildOnceDataLoads();
    void OnDestroy() override;
};

}  // namespace Quillon
