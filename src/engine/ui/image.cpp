/*
 * Draws a picture or a plain colour over the object's rectangle, and has the renderer prepare
 * pictures before they are shown.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/host/renderer.h"
#include "engine/painter.h"
#include "engine/scene_object.h"

namespace Solitaire {

void Image::SetFillAmount(float amount) {
    SetAndRepaint(_fillAmount, std::clamp(amount, 0.f, 1.f));
}

void Image::SetNativeSize() {
    if (_sprite) Object().SetSize(_sprite.NativeSize());
}

void Image::Prepare(const Sprite& sprite) const {
    if (!sprite || sprite == Sprite::Solid() || Object().LocalRect().IsEmpty()) return;
    Host().renderer.Prepare({sprite, _radius}, Object().Size());
}

void Image::Draw(Painter& painter) const {
    if (!_sprite) return;
    const Rect& area = painter.Area();
    // The fill cuts the image off instead of squeezing it: at 0.25, an area 200 wide shows its
    // left 50, with the picture still laid over the whole area.
    const Painter filled = _fillAmount < 1 ? painter.ClippedTo({area.min, area.PointAt({_fillAmount, 1})}) : painter;
    if (_sprite == Sprite::Solid()) {
        filled.Draw(BoxShape{_radius, _border, _shade}, area, _color);
    } else {
        filled.Draw(PictureShape{_sprite, _radius}, area, _color);
    }
}

}  // namespace Solitaire
