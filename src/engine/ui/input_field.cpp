/*
 * Edits one line of UTF-8 text, with the caret kept as a byte offset between whole characters.
 * Typing, pasting, deleting and setting all pass through `Replace`, which alone changes the text,
 * limits its size and reports the change. `Show` then derives the label, its shift and the caret's
 * place from the text, the caret offset and whoever holds the keyboard.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/host/device.h"
#include "engine/host/renderer.h"
#include "engine/ui/text.h"
#include "engine/utf8.h"

namespace Solitaire {
namespace {

/// Room for the longest e-mail address.
constexpr std::size_t kMaxBytes = 256;

}  // namespace

void InputField::SetText(std::string_view text) {
    Replace(0, _text.size(), text);
}

void InputField::Suggest(std::string_view text) {
    SetText(text);
    // Set last, because `Replace` clears the flag; handlers of `onValueChanged` have already run
    // by then.
    _suggested = true;
}

void InputField::Focus() {
    Engine::Current().GetInput().GiveKeyboardTo(this);
    _caret = _text.size();
    Show();
}

void InputField::OnTap(const PointerEvent& event) {
    // Measured before `Focus`, whose `Show` may shift the label under the tap.
    const float x = event.position.x - label->Object().WorldRect().min.x;
    Focus();
    // Walks back from the end while the tap is left of the middle of the character before the
    // caret. With edges at 20 and 30, a tap at 24 puts the caret at 20, and one at 26 leaves it at
    // 30.
    while (_caret > 0 && (WidthUpTo(_caret) + WidthUpTo(Utf8::Previous(_text, _caret))) / 2 > x) {
        _caret = Utf8::Previous(_text, _caret);
    }
    Show();
}

void InputField::OnText(std::string_view text) {
    if (_suggested) return SetText(text);
    Replace(_caret, _caret, text);
}

void InputField::OnKey(Key key) {
    switch (key) {
        case Key::Backspace:
            return Replace(Utf8::Previous(_text, _caret), _caret, {});
        case Key::Delete:
            return Replace(_caret, Utf8::Next(_text, _caret), {});
        case Key::Paste:
            return OnText(Host().device.ClipboardText());
        case Key::Tab:
            return FocusNextField();
        case Key::Enter:
            // Given up first, so that a handler of `onSubmit` can focus another field and have it
            // keep the keyboard.
            Engine::Current().GetInput().GiveKeyboardTo(nullptr);
            return onSubmit();
        case Key::Left:
            _caret = Utf8::Previous(_text, _caret);
            break;
        case Key::Right:
            _caret = Utf8::Next(_text, _caret);
            break;
        case Key::Home:
            _caret = 0;
            break;
        case Key::End:
            _caret = _text.size();
            break;
        default:
            break;
    }
    _suggested = false;
    Show();
}

void InputField::OnKeyboardLost() {
    Show();
    onEndEdit(_text);
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view text) {
    std::string inserted = Utf8::Sanitized(text.substr(0, 2 * kMaxBytes));
    std::erase(inserted, '\n');
    // Cannot wrap below zero, as the text never exceeds the limit. With 250 bytes held and nothing
    // replaced, the room is 6, so five two-byte characters are cut to three.
    const std::size_t room = kMaxBytes - (_text.size() - (to - from));
    while (inserted.size() > room) inserted.resize(Utf8::Previous(inserted, inserted.size()));

    const std::string previous = _text;
    _text.replace(from, to - from, inserted);
    _caret = from + inserted.size();
    _suggested = false;
    Show();
    if (_text != previous) onValueChanged(_text);
}

void InputField::FocusNextField() const {
    const Input& input = Engine::Current().GetInput();
    std::vector<InputField*> fields = FindAll<InputField>();
    // Puts this field first, so that the search starts with the one after it and wraps round.
    std::ranges::rotate(fields, std::ranges::find(fields, this));
    for (InputField* field : fields) {
        if (field != this && field->IsInteractable() && input.TargetAt(field->Object().WorldRect().Center()) == field) {
            return field->Focus();
        }
    }
}

std::string InputField::Displayed(std::size_t length) const {
    if (!masked) return _text.substr(0, length);
    std::string dots;
    for (std::size_t i = 0; i < length; i = Utf8::Next(_text, i)) dots += "\u2022";
    return dots;
}

float InputField::WidthUpTo(std::size_t length) const {
    return length == 0 ? 0 : Host().renderer.MeasureText(Displayed(length), label->Style().font);
}

// The caret does not blink, so a screen with a field in use is as still as any other.
void InputField::Show() {
    const bool editing = Engine::Current().GetInput().KeyboardHolder() == this;
    SceneObject& line = label->Object();
    const float caretX = WidthUpTo(_caret);
    const float room = line.Parent()->Size().x - caret->Size().x;
    // With 198 units of room and the caret at 250, everything moves left by 52. Without the
    // keyboard, the line shows its start.
    const float shift = editing ? std::min(0.f, room - caretX) : 0;

    label->SetText(Displayed(_text.size()));
    line.SetSize({label->PreferredWidth(), label->PreferredHeight(0)});
    line.SetAnchoredPosition({shift, 0});
    caret->SetAnchoredPosition({caretX + shift, 0});
    caret->SetActive(editing);
    if (placeholder) placeholder->SetActive(_text.empty());
}

}  // namespace Solitaire
