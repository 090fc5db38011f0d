#pragma once

// One milestone of a fortune-path view: a locked and an unlocked look, each with the streak number.

#include <array>

#include "engine/scene/Object.h"

namespace engine::ui {
class Label;
}

namespace Quillon {

class FortunePathMilestoneElement : public engine::Component {
public:
    engine::Ref<engine::Object> locked;
    engine::Ref<engine::Object> unlocked;
    engine::Ref<engine::ui::Label> lockedLevelText;
    engine::Ref<engine::ui::Label> unlockedLevelText;

    void SetLocked();
    void SetUnlocked();
    void SetLevelText(int levelNumber);
};

// The streak shown as the current group of three: which nodes are reached and their numbers.
namespace FortunePathGroup {
inline constexpr int kSize = 3;
// The number of node `index` (0 to 2) for `streak`.
int NodeNumber(int streak, int index);
bool IsNodeUnlocked(int streak, int index);
// The slider's value: the steps reached inside the group (0 to 2).
int SliderValue(int streak);
// Shows `streak` on a view's three milestones, both windows alike; a missing one is passed over.
void ShowMilestones(const std::array<engine::Ref<FortunePathMilestoneElement>, kSize>& milestones, int streak);
}  // namespace FortunePathGroup

}  // namespace Quillon
