#pragma once

// A one-line text field: pressing it selects it, typed text goes in at the caret, Backspace, Delete,
// Left, Right, Home and End edit as usual, Return submits and Escape leaves it. Its text shows in
// `textLabel`; `placeholder` shows while it is empty. The caret blinks while the field is selected.

#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine::ui {

class TextInput : public Selectable, public IKeyHandler, public ISelectHandler {
public:
    Ref<Label> textLabel;
    Ref<Label> placeholder;
    int characterLimit = 0;  // code points; 0 for none
    Color caretColor = Color::Black();
    float caretWidth = 4;

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit;   // Return
    Signal<const std::string&> onEndEdit;  // the field lost the selection

    const std::string& Text() const { return text_; }
    void SetText(std::string text, bool notify = true);
    // Caret position, in code points from the start.
    int Caret() const { return caret_; }
    bool IsFocused() const { return focused_; }
    // Whether the caret is shown this instant (it blinks twice a second).
    bool CaretVisible() const;

    void OnKey(const KeyEvent& event) override;
    void OnTextInput(std::string_view text) override;
    void OnSelect() override;
    void OnDeselect() override;
    void Update() override;

private:
    int Length() const;
    std::size_t ByteAt(int codePoint) const;
    void Show();

    std::string text_;
    int caret_ = 0;
    bool focused_ = false;
    float blink_ = 0;
    Ref<Object> caretObject_;
};

}  // namespace engine::ui
