/*
 * Turns a streak into three numbered nodes and a bar value, then sets each node's locked or
 * unlocked look. All the sums use the remainder and the whole groups of three, so a finished group
 * shows at once as the next one, still empty.
 */
#include "features/fortune_path/FortunePathMilestoneElement.h"

#include <string>

#include "engine/ui/Label.h"

namespace Quillon {

void FortunePathMilestoneElement::SetLocked() {
    if (locked) locked->SetActive(true);
    if (unlocked) unlocked->SetActive(false);
}

void FortunePathMilestoneElement::SetUnlocked() {
    if (locked) locked->SetActive(false);
    if (unlocked) unlocked->SetActive(true);
}

void FortunePathMilestoneElement::SetLevelText(int levelNumber) {
    const std::string text = std::to_string(levelNumber);
    if (lockedLevelText) lockedLevelText->SetText(text);
    if (unlockedLevelText) unlockedLevelText->SetText(text);
}

namespace FortunePathGroup {

// A streak read from a damaged preference can be negative; it shows as no streak.
int Clamped(int streak) {
    return streak < 0 ? 0 : streak;
}

int NodeNumber(int streak, int index) {
    // The division drops the remainder to find the group's start: streak 7 gives 6, so the nodes
    // read 7, 8 and 9.
    return Clamped(streak) / kSize * kSize + index + 1;
}

bool IsNodeUnlocked(int streak, int index) {
    return index < SliderValue(streak);
}

int SliderValue(int streak) {
    // Streak 7 gives 1, so only node 0 is unlocked; streak 6 gives 0 and locks all three.
    return Clamped(streak) % kSize;
}

void ShowMilestones(const std::array<engine::Ref<FortunePathMilestoneElement>, kSize>& milestones, int streak) {
    for (int i = 0; i < kSize; ++i) {
        const auto& node = milestones[i];
        if (!node) continue;
        if (IsNodeUnlocked(streak, i))
            node->SetUnlocked();
        else
            node->SetLocked();
        node->SetLevelText(NodeNumber(streak, i));
    }
}

}  // namespace FortunePathGroup

}  // namespace Quillon
