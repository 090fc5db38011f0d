/*
 * Edits one line of UTF-8 text held in text_, with a caret counted in code points rather than
 * bytes. Keys and typed text build a changed copy of the string, converting the caret with
 * ByteAt(), and hand it to SetText(), which applies the limit, clamps the caret and tells the
 * listeners. Show() then brings the label, the placeholder and the caret bar in line with that
 * state. Gaining and losing the selection switches focused_, which decides whether typing is
 * accepted and whether the caret blinks.
 */
#include "engine/ui/TextInput.h"

#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Walks the whole string on each call. NextCodePoint() moves at least one byte even on broken
// UTF-8, so the loop ends.
int TextInput::Length() const {
    int count = 0;
    for (std::size_t at = 0; at < text_.size(); ++count)
        NextCodePoint(text_, at);
    return count;
}

// In "aéb" the é takes two bytes, so code point 2 starts at byte 3. A position past the end gives
// the string's size.
std::size_t TextInput::ByteAt(int codePoint) const {
    std::size_t at = 0;
    for (int i = 0; i < codePoint && at < text_.size(); ++i)
        NextCodePoint(text_, at);
    return at;
}

void TextInput::SetText(std::string text, bool notify) {
    // The limit cuts between code points, so no character is split: with a limit of 2, "éab" keeps
    // the three bytes of "éa".
    if (characterLimit > 0) {
        std::size_t at = 0;
        for (int i = 0; i < characterLimit && at < text.size(); ++i)
            NextCodePoint(text, at);
        text.resize(at);
    }
    bool changed = text != text_;
    text_ = std::move(text);
    caret_ = std::clamp(caret_, 0, Length());
    Show();
    // Runs last, so a handler that reads Text() or Caret() finds the new text and a caret within
    // it.
    if (changed && notify) onValueChanged.Invoke(text_);
}

bool TextInput::CaretVisible() const {
    // Shown for the first half of each second of blink_: 0.3 shows it, 0.7 hides it. Setting
    // blink_ to 0 therefore makes it visible at once.
    return focused_ && std::fmod(blink_, 1.0f) < 0.5f;
}

void TextInput::OnKey(const KeyEvent& event) {
    if (!IsInteractable()) return;
    blink_ = 0;
    const std::string& key = event.key;
    if (key == "Backspace" && caret_ > 0) {
        std::size_t from = ByteAt(caret_ - 1), to = ByteAt(caret_);
        std::string text = text_;
        text.erase(from, to - from);
        // Moves before SetText(), which clamps to the shorter text. With "abc" and the caret at 3,
        // clamping first would give 2 and the decrement would then land on 1, one place too far
        // left.
        --caret_;
        SetText(std::move(text));
    } else if (key == "Delete" && caret_ < Length()) {
        std::size_t from = ByteAt(caret_), to = ByteAt(caret_ + 1);
        std::string text = text_;
        text.erase(from, to - from);
        SetText(std::move(text));
    } else if (key == "Left") {
        caret_ = std::max(0, caret_ - 1);
    } else if (key == "Right") {
        caret_ = std::min(Length(), caret_ + 1);
    } else if (key == "Home") {
        caret_ = 0;
    } else if (key == "End") {
        caret_ = Length();
    } else if (key == "Return") {
        onSubmit.Invoke(text_);
    } else if (key == "Escape") {
        EventSystem::Current().SetSelected({});
    }
    Show();
}

void TextInput::OnTextInput(std::string_view typed) {
    if (!IsInteractable() || !focused_) return;
    std::string clean;
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) clean += c;  // one line: no control characters
    if (clean.empty()) return;
    std::size_t at = ByteAt(caret_);
    std::string text = text_;
    text.insert(at, clean);
    int before = Length();
    SetText(std::move(text));
    // Advances by what was really added, since the limit may cut the input: with a limit of 5,
    // typing "xy" after "abcd" leaves "abcdx" and moves the caret from 4 to 5.
    caret_ = std::min(Length(), caret_ + (Length() - before));
    blink_ = 0;
    Show();
}

void TextInput::OnSelect() {
    if (!IsInteractable()) return;
    focused_ = true;
    caret_ = Length();
    blink_ = 0;
    Show();
}

void TextInput::OnDeselect() {
    // Keeps onEndEdit to one call for each time the field had focus.
    if (!focused_) return;
    focused_ = false;
    Show();
    onEndEdit.Invoke(text_);
}

void TextInput::Update() {
    Selectable::Update();
    if (focused_) {
        bool shown = CaretVisible();
        blink_ += Time::UnscaledDeltaTime();
        // Refreshes only when the blink flips, not on each frame.
        if (shown != CaretVisible()) Show();
    }
}

void TextInput::Show() {
    if (textLabel) {
        textLabel->SetText(text_);
        // With markup off, typed tags stay plain characters, and the caret walk below can count
        // the runs' code points against text_.
        textLabel->richText = false;
    }
    if (placeholder) placeholder->SetEnabled(text_.empty() && !focused_);
    // The caret: a thin bar after the caret's glyph, as a child of the label so it moves with it.
    if (!textLabel) return;
    if (!caretObject_) {
        caretObject_ = Object::Create("Caret", textLabel->GetObjectRef());
        auto bar = caretObject_->Add<Graphic>();
        bar->raycastTarget = false;
    }
    auto bar = caretObject_->Get<Graphic>();
    bar->color = caretColor;
    caretObject_->SetActive(CaretVisible());
    const TextLayout& layout = textLabel->Layout();
    float x = 0, baseline = textLabel->Rect().Size().y / 2;
    float height = textLabel->UsedFontSize();
    // Walk the runs to the caret's code point.
    int remaining = caret_;
    bool placed = false;
    for (const auto& run : layout.runs) {
        int count = 0;
        for (std::size_t at = 0; at < run.text.size(); ++count)
            NextCodePoint(run.text, at);
        baseline = run.origin.y;
        if (remaining <= count) {
            x = run.origin.x;
            std::size_t at = 0;
            for (int i = 0; i < remaining; ++i)
                x += render::Painter::Current().Advance(run.font, NextCodePoint(run.text, at));
            placed = true;
            break;
        }
        remaining -= count;
        x = run.origin.x + run.width;
    }
    if (!placed && layout.runs.empty()) {
        Vec2 size = textLabel->Rect().Size();
        // Empty text has no run to measure from, so x is where a line of zero width would be
        // aligned: 100 in a label 200 wide with a fraction of 0.5.
        x = size.x * HorizontalFraction(textLabel->align);
        baseline = size.y / 2 - height * 0.3f;
    }
    auto& rect = caretObject_->Rect();
    // Run origins are measured from the label's bottom-left corner, so the bar is anchored there.
    // At a height of 40 it reaches from 8 below the baseline to 32 above it.
    rect.SetAnchor({0, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({caretWidth, height});
    rect.SetAnchoredPosition({x, baseline - height * 0.2f});
}

}  // namespace engine::ui
