/*
 * Flattens a tree of scene objects into a list of draw commands, an object's own components first
 * and then its children. On the way down each object gets a copy of its parent's painter, with
 * place, tint and clip combined, so siblings cannot affect one another. Repaint also leaves on
 * each object it reaches a record of where its commands lie, and the next Repaint uses these
 * records to copy unchanged subtrees instead of drawing them.
 */
#include "engine/painter.h"

#include <ostream>
#include <utility>

#include <fmt/core.h>

#include "engine/scene_object.h"

namespace Solitaire {

Rect DrawCommand::Bounds() const {
    // The rectangle is laid around the origin because the transform's position already is the
    // shape's centre.
    return Transform{center, scale, degrees}.Bounds(Rect::Around({0, 0}, size)).Intersection(clip);
}

void PrintTo(const DrawCommand& command, std::ostream* out) {
    if (const auto* box = std::get_if<BoxShape>(&command.shape)) {
        *out << fmt::format("box radius {} border {}{}", box->radius, box->border, box->shade ? " shaded" : "");
    } else if (const auto* picture = std::get_if<PictureShape>(&command.shape)) {
        *out << fmt::format("picture \"{}\" radius {}", picture->sprite ? picture->sprite.Path() : "", picture->radius);
    } else if (const auto* text = std::get_if<TextShape>(&command.shape)) {
        *out << fmt::format("text \"{}\" size {} weight {} tracking {}", text->line, text->font.size,
                            static_cast<int>(text->font.weight), text->font.tracking);
    }
    const Color& color = command.color;
    *out << fmt::format(
        " at ({}, {}) size ({}, {}) scale ({}, {}) turned {} colour ({}, {}, {}, {}) clip ({}, {})-({}, {})",
        command.center.x, command.center.y, command.size.x, command.size.y, command.scale.x, command.scale.y,
        command.degrees, color.r, color.g, color.b, color.a, command.clip.min.x, command.clip.min.y, command.clip.max.x,
        command.clip.max.y);
}

void Painter::Paint(const SceneObject& root, DrawList& list, std::vector<const Component*>* authors) {
    Painter(list, authors, nullptr).PaintObject(root);
}

void Painter::Repaint(const SceneObject& root, DrawList& list, const DrawList& last, std::uint64_t painting) {
    const Kept kept{&last, painting};
    Painter painter(list, nullptr, &kept);
    // The root's own record refers directly to the last list, hence no shift. For painting 1 this
    // gives painting 0, so nothing is looked up and everything is drawn.
    painter._source = {painting - 1, 0};
    painter.PaintObject(root);
}

void Painter::PaintObject(const SceneObject& object) const {
    // Even one passed over is no longer marked, so that a change of its own marks what is above it again.
    const bool changed = _kept && std::exchange(object._paintChanged, false);
    if (!object.IsActive() || object.Opacity() <= 0) return;
    Painter own = *this;
    own._transform = _transform * object.LocalTransform();
    own._area = object.LocalRect();
    // An object outside the clip takes its whole subtree with it, even children that reach beyond
    // its area. One with an empty area is not tested, since its children may still be visible.
    if (!own._area.IsEmpty() && !own._transform.Bounds(own._area).Overlaps(_clip)) return;
    own._tint = _tint * object.Tint();
    own._tint.a *= object.Opacity();
    // Plain painting ends here and writes neither the records nor the change marks that Repaint
    // relies on.
    if (!_kept) return own.PaintOwn(object);

    // A subtree in which nothing has changed, painted from the same place, gives the same commands as last time.
    // They are in the last list wherever the object was painted or taken again within its parent's last commands.
    SceneObject::Painted& painted = object._painted;
    SceneObject::Painted now{own._transform, own._area, _clip, own._tint};
    const std::int64_t lastFrom = painted.from + _source.shift;
    const bool found = _source.painting != 0 && painted.painting == _source.painting && lastFrom >= 0 &&
                       lastFrom + (painted.to - painted.from) <= static_cast<std::int64_t>(_kept->last->size());
    now.painting = _kept->painting;
    now.from = static_cast<std::uint32_t>(_list->size());
    if (found && !changed && painted.SamePlace(now)) {
        const auto begin = _kept->last->begin() + lastFrom;
        _list->insert(_list->end(), begin, begin + (painted.to - painted.from));
        now.content = painted.content;
        now.contentFrom = painted.contentFrom;
    } else {
        // Children of a copied subtree are not visited, so their records still date from painting
        // `content`. Say an object was drawn in painting 5 at place 40 with a child at 45, and
        // copied to place 52 in painting 6. If it changes in painting 7, the shift is 52 - 40 =
        // 12, and the child's commands are found at 45 + 12 = 57 in the last list.
        own._source = found ? Source{painted.content, lastFrom - painted.contentFrom} : Source{};
        own.PaintOwn(object);
        now.content = now.painting;
        now.contentFrom = now.from;
    }
    now.to = static_cast<std::uint32_t>(_list->size());
    painted = now;
}

void Painter::PaintOwn(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsEnabled()) component->Draw(*this);
        // Credits every command added since the previous component to this one; one that drew
        // nothing adds no entry. This needs both lists to be equally long at the start.
        if (_authors) _authors->resize(_list->size(), component.get());
    }
    // Comes after the object's own components, so that only its children are cut to its area.
    if (object.Clips()) *this = ClippedTo(_area);
    for (const auto& child : object.Children()) PaintObject(*child);
}

void Painter::Draw(Shape shape, const Rect& rect, Color color, float degrees) const {
    DrawCommand command{std::move(shape),
                        _transform.Apply(rect.Center()),
                        rect.Size(),
                        _transform.scale,
                        _transform.degrees + degrees,
                        color * _tint,
                        _clip};
    // Commands that could not be seen are dropped here, so components need not test for that
    // themselves.
    if (command.color.a > 0 && !rect.IsEmpty() && !command.Bounds().IsEmpty()) _list->push_back(std::move(command));
}

Painter Painter::ClippedTo(const Rect& rect) const {
    Painter clipped = *this;
    // The clip stays an upright rectangle: a turned one clips to the box around it.
    clipped._clip = _clip.Intersection(_transform.Bounds(rect));
    return clipped;
}

}  // namespace Solitaire
