/*
 * Shows one of two sprites on an image, according to the state that the caller passes in.
 */
#pragma once

#include "engine/ui/image.h"

/// The picture of an on-or-off switch.
class SwitchSpriteComponent : public Solitaire::Component {
public:
    void UpdateSwitchImg(bool isTrue) { _switchImage->SetSprite(isTrue ? _spriteTrue : _spriteFalse); }

    Solitaire::Sprite _spriteTrue, _spriteFalse;
    Solitaire::Ref<Solitaire::Image> _switchImage;
};
