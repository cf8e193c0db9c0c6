/*
 * Changes pictures and texts of UI elements, passing over an image or text that is null.
 */
#include "toolkit/extensions/ui_extensions.h"

#include "engine/scene_object.h"

namespace Solitaire::GameUtils {

void ButtonExtensions::SetPressed(Button& button) {
    auto* image = button.Object().Get<Image>();
    // The exchange reads the shown sprite before SetSprite replaces it, so the button's pressed
    // slot keeps it for the next swap.
    if (image) image->SetSprite(std::exchange(button.sprites.pressed, image->GetSprite()));
}

void ButtonExtensions::Release(Button& button) {
    SetPressed(button);
}

void ImageExtension::SetImageSprite(Image* image, const Sprite& sprite, bool setNativeSize) {
    if (!image) return;
    image->SetSprite(sprite);
    // An empty sprite is still set, but leaves the size alone.
    if (sprite && setNativeSize) image->SetNativeSize();
}

void TextExtension::SetText(Text* text, std::string textString) {
    if (text) text->SetText(std::move(textString));
}

}  // namespace Solitaire::GameUtils
