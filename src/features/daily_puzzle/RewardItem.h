#pragma once

// The parts of one reward icon, which the chest animation fills: the picture, its backing for tile
// rewards and the amount.

#include "engine/scene/Object.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace Quillon {

class RewardItem : public engine::Component {
public:
    engine::Ref<engine::Object> rootRectTransfrom;
    engine::Ref<engine::ui::Image> rewardImage;
    engine::Ref<engine::ui::Image> tileRewardBg;
    engine::Ref<engine::ui::Label> rewardAmountText;
};

}  // namespace Quillon
