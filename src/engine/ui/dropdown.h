#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace Solitaire {

class Text;

/// Shows one of a few options; a tap unfolds `list`, whose buttons call `Choose`.
class Dropdown : public Control {
public:
    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void Choose(int index);

    void OnCreate() override { SetValueWithoutNotify(_value); }

    Event<int> onValueChanged;
    std::vector<std::string> options;
    Ref<Text> caption;
    Ref<SceneObject> list;

protected:
    void OnTap(const PointerEvent& event) override;

private:
    int _value = 0;
};

}  // namespace Solitaire
