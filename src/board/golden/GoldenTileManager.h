#pragma once

// A scene component of the golden tiles without fields or work of its own.

#include "engine/scene/Object.h"

namespace Quillon {

class GoldenTileManager : public engine::Component {
protected:
    void Start() override {}

public:
    void Update() override {}
};

}  // namespace Quillon
