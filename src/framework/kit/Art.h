#pragma once

// The kit's pictures with the nine-slice borders they were drawn for, so that corners, edges and lips
// keep their size however large a panel or button is stretched. Internal to the kit.

#include "engine/ui/Image.h"
#include "framework/kit/Palette.h"

namespace kit::detail {

inline constexpr engine::ui::Borders kButtonBorders{60, 64, 60, 56};
inline constexpr float kButtonLip = 14;  // the darker band under a button's face
inline constexpr engine::ui::Borders kPanelBorders{80, 80, 80, 80};
inline constexpr engine::ui::Borders kShadowBorders{96, 96, 96, 96};
inline constexpr engine::ui::Borders kBarFrameBorders{40, 38, 40, 38};
inline constexpr float kBarInset = 10;  // the frame's rim around the fill
inline constexpr engine::ui::Borders kBarFillBorders{28, 26, 28, 26};
inline constexpr engine::ui::Borders kPillBorders{48, 46, 48, 46};
inline constexpr engine::ui::Borders kRibbonBorders{120, 0, 120, 0};
inline constexpr float kRibbonTail = 110;  // the folded ends, outside the band that carries the text
inline constexpr engine::ui::Borders kCardBorders{56, 56, 56, 56};
inline constexpr engine::ui::Borders kTooltipBorders{52, 50, 52, 50};
inline constexpr engine::ui::Borders kTabBorders{64, 8, 64, 64};

// An image on `object` showing a kit picture stretched by its borders.
engine::Ref<engine::ui::Image> Sliced(engine::Ref<engine::Object> object, const std::string& picture,
                                      engine::ui::Borders borders, bool catchesTaps = false);

}  // namespace kit::detail
