#pragma once

// In the first scene: at the end of its first frame switches multi-touch off and loads the persistent
// managers' scene beside it, unless its manager is already there.

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace Quillon {

class PersistentSceneLoader : public engine::Component {
public:
    static constexpr const char* kPersistentSceneName = "1_PersistentManagers";

protected:
    void Start() override;

private:
    engine::Routine LoadPersistentScene();
};

}  // namespace Quillon
