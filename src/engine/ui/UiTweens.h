#pragma once

// Tweens of UI properties, on top of the generic Tween::To: fading a graphic or a canvas group, a
// graphic's colour, an image's fill, a slider's value, a label counting from one number to another,
// and a label typing its text out. Each one's target is the component it animates, so it ends with it.

#include "engine/tween/Tween.h"

#include <functional>
#include <string>

namespace engine::ui {

class Graphic;
class CanvasGroup;
class Image;
class Slider;
class Label;

Tween Fade(Ref<Graphic> graphic, float alpha, float duration);
Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);
Tween ColorTo(Ref<Graphic> graphic, Color color, float duration);
Tween FillTo(Ref<Image> image, float amount, float duration);
// Sets the value through the slider, so its handlers hear each step.
Tween ValueTo(Ref<Slider> slider, float value, float duration);
// The label shows whole numbers from `from` to `to`; `format` writes each (plain digits by default).
Tween CountTo(Ref<Label> label, int from, int to, float duration, std::function<std::string(int)> format = {});
// The label shows `text` growing a character at a time, all of it at the end. With `richText` a tag
// appears whole at once, so colours and sizes hold while the text types out.
Tween TypeText(Ref<Label> label, std::string text, float duration, bool richText = false);

// The first `count` visible code points of `text`, with tags kept whole when `richText`.
std::string TypedPrefix(std::string_view text, int count, bool richText);
// How many visible code points `text` holds.
int VisibleLength(std::string_view text, bool richText);

}  // namespace engine::ui
