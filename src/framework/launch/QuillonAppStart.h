#pragma once

// In the first scene: at the end of its first frame applies the project settings, once per process.

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "framework/project/ProjectAssetManager.h"

#include <memory>

namespace Quillon {

class QuillonAppStart : public engine::Component {
public:
    std::shared_ptr<const Quillon::ProjectAssetManager> ProjectAssetManager;

    void Initialize();

protected:
    void Start() override;

private:
    engine::Routine InitializeAtEndOfFrame();
};

}  // namespace Quillon
