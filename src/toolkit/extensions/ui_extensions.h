#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Solitaire::GameUtils {

/// Both swap the picture on the button's image with its pressed picture, so each undoes the other.
namespace ButtonExtensions {
void SetPressed(Button& button);
void Release(Button& button);
}  // namespace ButtonExtensions

namespace ImageExtension {
/// `image` may be null.
void SetImageSprite(Image* image, const Sprite& sprite, bool setNativeSize);
}  // namespace ImageExtension

namespace TextExtension {
/// `text` may be null.
void SetText(Text* text, std::string textString);
}  // namespace TextExtension

}  // namespace Solitaire::GameUtils
