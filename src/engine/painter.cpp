#include "engine/painter.h"

#include "engine/scene_object.h"

namespace Solitaire {

Rect DrawCommand::Bounds() const {
    return Transform{center, scale, degrees}.Bounds(Rect::Around({0, 0}, size)).Intersection(clip);
}

void Painter::Paint(const SceneObject& root, DrawList& list, std::vector<const Component*>* authors) {
    Painter(list, authors).PaintObject(root);
}

void Painter::PaintObject(const SceneObject& object) const {
    if (!object.IsActive() || object.Opacity() <= 0) return;
    Painter own = *this;
    own._transform = _transform * object.LocalTransform();
    own._area = object.LocalRect();
    if (!own._area.IsEmpty() && !own._transform.Bounds(own._area).Overlaps(_clip)) return;
    own._tint = _tint * object.Tint();
    own._tint.a *= object.Opacity();

    for (const auto& component : object.Components()) {
        if (component->IsEnabled()) component->Draw(own);
        if (_authors) _authors->resize(_list->size(), component.get());
    }
    if (object.Clips()) own = own.ClippedTo(own._area);
    for (const auto& child : object.Children()) own.PaintObject(*child);
}

void Painter::Draw(Shape shape, const Rect& rect, Color color, float degrees) const {
    DrawCommand command{std::move(shape),
                        _transform.Apply(rect.Center()),
                        rect.Size(),
                        _transform.scale,
                        _transform.degrees + degrees,
                        color * _tint,
                        _clip};
    if (command.color.a > 0 && !rect.IsEmpty() && !command.Bounds().IsEmpty()) _list->push_back(std::move(command));
}

Painter Painter::ClippedTo(const Rect& rect) const {
    Painter clipped = *this;
    clipped._clip = _clip.Intersection(_transform.Bounds(rect));
    return clipped;
}

}  // namespace Solitaire
