#pragma once

#include "engine/draw_list.h"

namespace Solitaire {

class Component;
class SceneObject;

/// What a component draws with. It carries the place, tint and clip of the component's object.
class Painter {
public:
    /// Appends everything visible of a tree to `list`, and to `authors` the component that drew each command.
    static void Paint(const SceneObject& root, DrawList& list, std::vector<const Component*>* authors = nullptr);

    /// The object's rectangle; it and every rectangle passed in are in the object's own space.
    const Rect& Area() const { return _area; }
    void Draw(Shape shape, const Rect& rect, Color color, float degrees = 0) const;
    Painter ClippedTo(const Rect& rect) const;

private:
    Painter(DrawList& list, std::vector<const Component*>* authors) : _list(&list), _authors(authors) {}

    void PaintObject(const SceneObject& object) const;

    DrawList* _list;
    std::vector<const Component*>* _authors;
    Transform _transform;
    Rect _area;
    Rect _clip = Rect::Around({0, 0}, kScreenSize);
    Color _tint;
};

}  // namespace Solitaire
