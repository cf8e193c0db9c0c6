#pragma once

#include "engine/ui/text.h"

namespace Solitaire::Scenes {

/// One text on two centred lines: its first sentence large, and whatever follows smaller and muted.
class Headline : public Text {
public:
    float PreferredHeight(float width) const override;
    void Draw(Painter& painter) const override;
};

}  // namespace Solitaire::Scenes
