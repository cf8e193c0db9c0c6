#pragma once

#include <cstdint>

#include "engine/draw_list.h"

namespace Solitaire {

class Component;
class SceneObject;

/// What a component draws with. It carries the place, tint and clip of the component's object.
class Painter {
public:
    /// Appends everything visible of a tree to `list`, and to `authors` the component that drew each command.
    static void Paint(const SceneObject& root, DrawList& list, std::vector<const Component*>* authors = nullptr);
    /// Paints the tree into an empty `list` as `Paint` would, as painting number `painting`, taking the commands of
    /// every subtree in which nothing has changed, in the same place, from `last`: painting number `painting - 1`.
    static void Repaint(const SceneObject& root, DrawList& list, const DrawList& last, std::uint64_t painting);

    /// The object's rectangle; it and every rectangle passed in are in the object's own space.
    const Rect& Area() const { return _area; }
    void Draw(Shape shape, const Rect& rect, Color color, float degrees = 0) const;
    Painter ClippedTo(const Rect& rect) const;

private:
    /// A painting that keeps what it paints, for the next one to take again.
    struct Kept {
        const DrawList* last;
        std::uint64_t painting;
    };

    /// Where the records of an object's children lead: those made in painting `painting` are `shift` places further
    /// on in the last painting's list. Painting 0 leads nowhere.
    struct Source {
        std::uint64_t painting = 0;
        std::int64_t shift = 0;
    };

    Painter(DrawList& list, std::vector<const Component*>* authors, const Kept* kept)
        : _list(&list), _authors(authors), _kept(kept) {}

    void PaintObject(const SceneObject& object) const;
    /// Draws the object's components and its children, with this painter set up for it.
    void PaintOwn(const SceneObject& object);

    DrawList* _list;
    std::vector<const Component*>* _authors;
    const Kept* _kept;
    /// Of the object whose children this paints.
    Source _source;
    Transform _transform;
    Rect _area;
    Rect _clip = Rect::Around({0, 0}, kScreenSize);
    Color _tint;
};

}  // namespace Solitaire
