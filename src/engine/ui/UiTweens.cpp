/*
 * Builds each tween from a getter for the start value and a setter that writes each step into the
 * component. The setters work through raw pointers, which rely on the tween's target being that
 * same component. The typing effect animates a fraction from 0 to 1 and turns it into a count of
 * visible characters, which TypedPrefix() turns into text.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLayout.h"

#include <cmath>
#include <memory>

namespace engine::ui {

namespace {

// The length of the tag starting at `at`, when it is markup that the labels understand.
std::size_t TagLength(std::string_view text, std::size_t at) {
    // `at` must be inside the text. A result of 0 means no tag starts here, so a lone '<' is
    // treated as an ordinary visible character.
    if (text[at] != '<') return 0;
    std::size_t end = text.find('>', at);
    if (end == std::string_view::npos) return 0;
    std::string_view tag = text.substr(at, end - at + 1);
    return IsMarkupTag(tag) ? tag.size() : 0;
}

}  // namespace

Tween Fade(Ref<Graphic> graphic, float alpha, float duration) {
    Graphic* g = graphic.Get();
    return Tween::To<float>(
        graphic, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration);
}

Tween Fade(Ref<CanvasGroup> group, float alpha, float duration) {
    CanvasGroup* c = group.Get();
    return Tween::To<float>(
        group, [c] { return c->alpha; }, [c](float a) { c->alpha = a; }, alpha, duration);
}

Tween ColorTo(Ref<Graphic> graphic, Color color, float duration) {
    Graphic* g = graphic.Get();
    return Tween::To<Color>(
        graphic, [g] { return g->color; }, [g](Color c) { g->color = c; }, color, duration);
}

Tween FillTo(Ref<Image> image, float amount, float duration) {
    Image* i = image.Get();
    return Tween::To<float>(
        image, [i] { return i->fillAmount; }, [i](float f) { i->fillAmount = f; }, amount, duration);
}

Tween ValueTo(Ref<Slider> slider, float value, float duration) {
    Slider* s = slider.Get();
    return Tween::To<float>(
        slider, [s] { return s->Value(); }, [s](float v) { s->SetValue(v); }, value, duration);
}

Tween CountTo(Ref<Label> label, int from, int to, float duration, std::function<std::string(int)> format) {
    Label* l = label.Get();
    if (!format) format = [](int n) { return std::to_string(n); };
    // The label holds text rather than a number, so the running value lives in a float that the
    // getter and the setter share.
    auto shown = std::make_shared<float>(static_cast<float>(from));
    return Tween::To<float>(
        label, [shown] { return *shown; },
        [l, shown, format](float v) {
            *shown = v;
            // Rounds to the nearest whole number, so 4.6 shows as 5 and the end shows exactly
            // `to`.
            l->SetText(format(static_cast<int>(std::lround(v))));
        },
        static_cast<float>(to), duration);
}

Tween TypeText(Ref<Label> label, std::string text, float duration, bool richText) {
    Label* l = label.Get();
    // Counted before the text is moved into the setter below.
    int total = VisibleLength(text, richText);
    return Tween::To<float>(
               label, [] { return 0.0f; },
               [l, text = std::move(text), total, richText](float t) {
                   // The small addition keeps a product such as 2.99999, just short of a whole
                   // number through rounding, from showing one character too few.
                   int count = static_cast<int>(std::floor(std::clamp(t, 0.0f, 1.0f) * total + 1e-4f));
                   l->SetText(TypedPrefix(text, count, richText));
               },
               1.0f, duration)
        .SetEase(Ease::Linear);
}

int VisibleLength(std::string_view text, bool richText) {
    int count = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (std::size_t tag = richText ? TagLength(text, at) : 0) {
            at += tag;
            continue;
        }
        NextCodePoint(text, at);
        ++count;
    }
    return count;
}

// If <b> is a known tag, "<b>Hi</b>" with a count of 1 gives "<b>H</b>": the first loop stops
// after the H, and the second skips the i and adds the closing tag. A count of 0 gives the tags
// alone.
std::string TypedPrefix(std::string_view text, int count, bool richText) {
    std::size_t at = 0;
    int shown = 0;
    while (at < text.size() && shown < count) {
        if (std::size_t tag = richText ? TagLength(text, at) : 0) {
            at += tag;
            continue;
        }
        NextCodePoint(text, at);
        ++shown;
    }
    // With markup, the tags after the cut come along too, so every opened tag is closed.
    std::string prefix(text.substr(0, at));
    if (richText)
        for (std::size_t rest = at; rest < text.size();) {
            if (std::size_t tag = TagLength(text, rest)) {
                // A line break past the cut is left out, since it would add an empty line before
                // the text gets there. Opening tags past the cut do come along, but with no text
                // inside them.
                if (text.substr(rest, tag) != "<br>") prefix.append(text.substr(rest, tag));
                rest += tag;
            } else {
                NextCodePoint(text, rest);
            }
        }
    return prefix;
}

}  // namespace engine::ui
