#pragma once

// In the persistent scene, for the whole run: shows the loading overlay, waits for the content start-up,
// starts the preload and then loads the home scene. When the home scene has loaded it unloads the first
// scene and makes the home scene active.

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/time/Routine.h"

#include <string>
#include <vector>

namespace Quillon {

class PersistentSceneManager : public engine::Component {
public:
    static constexpr const char* kInitSceneName = "0_InitScene";
    static constexpr const char* kHomeSceneName = "HomeScene";

    static inline engine::Ref<PersistentSceneManager> Instance;
    std::string currentActiveSceneName;

    // The names of all loaded scenes, in the engine's scene order.
    static std::vector<std::string> GetAllActiveSceneName();
    void LoadMainMenu();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine StartSequence();
    void OnSceneLoaded(engine::Scene& scene);
    void OnSceneUnloaded(engine::Scene& scene);
};

}  // namespace Quillon
