#pragma once

// Creates manager objects from templates when a scene holds it, skipping any whose object is already
// alive under the template's name (or that name followed by "(Clone)").

#include "engine/scene/Object.h"

#include <string>
#include <vector>

class QuillonPrefabLoader : public engine::Component {
public:
    std::vector<std::string> managerPrefabs;  // template addresses; each object is named after its address's last part
    static inline bool finishedLoadingPrefabs = false;

protected:
    void Awake() override;
    void Start() override;
};
