#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/sprite.h"

namespace Solitaire {

/// Stretches a picture, or a plain colour (`Sprite::Solid()`), over its object's rectangle.
class Image : public Component {
public:
    explicit Image(Sprite sprite = {}, Color color = {}, float radius = 0)
        : _sprite(sprite), _color(color), _radius(radius) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite) { SetAndRepaint(_sprite, sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { SetAndRepaint(_color, color); }
    /// How much of the image shows, from its left edge: 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    void SetRadius(float radius) { SetAndRepaint(_radius, radius); }

    /// For a plain colour; see `BoxShape`.
    void SetBorder(float width) { SetAndRepaint(_border, width); }
    void SetShade(Color shade) { SetAndRepaint(_shade, std::optional(shade)); }

    /// Gives the object the picture's own size.
    void SetNativeSize();
    /// Has the renderer make a picture ready that this image will show later. Its own is prepared with its scene.
    void Prepare(const Sprite& sprite) const;

    void Draw(Painter& painter) const override;

private:
    Sprite _sprite;
    Color _color;
    float _radius;
    float _fillAmount = 1;
    float _border = 0;
    std::optional<Color> _shade;
};

}  // namespace Solitaire
