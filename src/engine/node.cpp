/*
 * Builds up a scene object through chained calls, each of which changes the one shared object at
 * once and returns another handle to it. Width and Height write both the object's size and its
 * layout hints, while Fill, At and Along place it by anchors and mark it as floating. The calls
 * from Gap to FitHeight act on a LayoutGroup that must already have been added.
 */
#include "engine/node.h"

#include "engine/ui/layout_group.h"

namespace Solitaire {
namespace {

template <class Change>
Node WithHints(const Node& node, Change change) {
    // Works on a copy of all the hints and stores it back whole, so that Width followed by Height
    // keeps both.
    LayoutHints hints = node->Hints();
    change(hints);
    node->SetHints(hints);
    return node;
}

LayoutGroup& GroupOf(const Node& node) {
    // Going through a Ref makes an absent group stop the program instead of yielding a null
    // reference.
    return *Ref(node->Get<LayoutGroup>());
}

}  // namespace

// All copies share the one owning slot, and _object is only a weak handle to what is in it. The
// handle is read out of _unadopted, which must therefore stay declared first.
Node::Node(std::string name)
    : _unadopted(std::make_shared<std::unique_ptr<SceneObject>>(std::make_unique<SceneObject>(std::move(name)))),
      _object(_unadopted->get()) {}

Node Node::Named(std::string name) const {
    _object->SetName(std::move(name));
    return *this;
}

Node Node::Child(const Node& child) const {
    _object->AddChild(child);
    return *this;
}

Node Node::Children(const Nodes& children) const {
    for (const Node& child : children) _object->AddChild(child);
    return *this;
}

Node Node::Inactive() const {
    _object->SetActive(false);
    return *this;
}

Node Node::Clipped() const {
    _object->SetClips(true);
    return *this;
}

Node Node::Blocking() const {
    _object->SetBlocksInput(true);
    return *this;
}

Node Node::Width(float width) const {
    _object->SetSize({width, _object->Size().y});
    return WithHints(*this, [&](LayoutHints& hints) { hints.width = width; });
}

Node Node::Height(float height) const {
    _object->SetHeight(height);
    return WithHints(*this, [&](LayoutHints& hints) { hints.height = height; });
}

Node Node::Grow(float share) const {
    return WithHints(*this, [&](LayoutHints& hints) { hints.grow = share; });
}

Node Node::Floating() const {
    return WithHints(*this, [](LayoutHints& hints) { hints.floating = true; });
}

Node Node::Fill(Insets insets) const {
    _object->SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
    _object->SetPivot(Anchor::Center);
    // With left 10 and right 30 in a parent 200 wide, the width is 200 - 40 = 160 and the centre
    // moves by (10 - 30) / 2 = -10, which leaves the edges at 10 and 170.
    _object->SetSizeDelta(-Vec2(insets.left + insets.right, insets.top + insets.bottom));
    _object->SetAnchoredPosition(Vec2(insets.left - insets.right, insets.bottom - insets.top) / 2.f);
    return Floating();
}

Node Node::At(Vec2 anchor, Vec2 offset) const {
    _object->SetAnchors(anchor, anchor);
    _object->SetPivot(anchor);
    _object->SetAnchoredPosition(offset);
    return Floating();
}

Node Node::Along(Vec2 edge, float sideInset, float edgeInset) const {
    _object->SetAnchors({0, edge.y}, {1, edge.y});
    _object->SetPivot(edge);
    _object->SetSizeDelta({-2 * sideInset, _object->SizeDelta().y});
    // A positive inset leads inwards from either edge: down from the top, up from the bottom.
    _object->SetAnchoredPosition({0, edge == Anchor::Top ? -edgeInset : edgeInset});
    return Floating();
}

Node Node::Gap(float gap) const {
    GroupOf(*this).gap = gap;
    return *this;
}

Node Node::Padding(Insets padding) const {
    GroupOf(*this).padding = padding;
    return *this;
}

Node Node::Align(Alignment across) const {
    GroupOf(*this).across = across;
    return *this;
}

Node Node::Justify(Alignment along) const {
    GroupOf(*this).along = along;
    return *this;
}

Node Node::FitHeight() const {
    GroupOf(*this).fitsHeight = true;
    return *this;
}

}  // namespace Solitaire
