#pragma once

// Keeps a scrolling list of a home page clear of the top bar and the bottom bar: once, when created, its
// layout group's top and bottom padding become the bars' heights plus a margin. Later size changes are
// not followed.

#include "engine/scene/Object.h"

namespace Quillon {

class ScrollPaddingAdjuster : public engine::Component {
public:
    engine::Ref<engine::Object> scrollPanel;  // carries the layout group
    engine::Ref<engine::Object> bottomNavigationBar;
    engine::Ref<engine::Object> topBar;
    int topExtraPadding = 50;
    int bottomExtraPadding = 50;

protected:
    void Awake() override;
};

}  // namespace Quillon
