#pragma once

#include <string>

#include "engine/ui/control.h"

namespace Solitaire {

class Text;

/// One line of editable text. Tab goes on to the next field within reach; Enter submits.
class InputField : public Control {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    /// Fills the field with a guess, which typing replaces unless the player has begun to edit it with a key.
    void Suggest(std::string_view text);
    /// Takes the keyboard, with the caret at the end.
    void Focus();

    void OnCreate() override { Show(); }
    void Arrange() override { Show(); }
    void OnText(std::string_view text) override;
    void OnKey(Key key) override;
    void OnKeyboardLost() override;

    Event<const std::string&> onValueChanged;
    Event<> onSubmit;
    /// Enter or loss of the keyboard.
    Event<const std::string&> onEndEdit;
    bool masked = false;
    /// The label and the caret hang from the left edge of one clipping parent.
    Ref<Text> label;
    Ref<SceneObject> caret;
    Ref<SceneObject> placeholder;

protected:
    void OnTap(const PointerEvent& event) override;

private:
    void Replace(std::size_t from, std::size_t to, std::string_view text);
    void FocusNextField() const;
    std::string Displayed(std::size_t length) const;
    float WidthUpTo(std::size_t length) const;
    void Show();

    std::string _text;
    std::size_t _caret = 0;
    bool _suggested = false;
};

}  // namespace Solitaire
