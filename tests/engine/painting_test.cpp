#include <array>

#include <gmock/gmock.h>

#include "engine/node.h"
#include "engine/painter.h"
#include "support/engine/test_engine.h"

namespace Solitaire {
namespace {

/// A box that counts how often it has been drawn.
struct Counted : Component {
    void Draw(Painter& painter) const override {
        ++draws;
        painter.Draw(BoxShape{}, painter.Area(), Color());
    }

    mutable int draws = 0;
};

// A tree kept out of the scene, painted as the engine paints it, frame after frame.
struct Painting : testing::Test, Testing::TestEngine {
    Painting() {
        const Node group = Node("group").Size(1000, 1000);
        const Node stretched = Node("stretched").Fill();
        a = &stretched.Add<Counted>();
        const Node moved = Node("moved").Size(100, 100).At(Anchor::Center, {200, 0});
        b = &moved.Add<Counted>();
        const Node away = Node("away").Size(100, 100).At(Anchor::Center, {9000, 0});
        c = &away.Add<Counted>();
        root.AddChild(group.Child(stretched).Child(moved).Child(away));
        Next();
    }

    /// Paints the next frame from the last, and checks it against a painting made afresh.
    void Next() {
        DrawList painted;
        Painter::Repaint(root, painted, last, ++paintings);
        last = std::move(painted);
        const Counts counts = Draws();
        DrawList afresh;
        Painter::Paint(root, afresh);
        EXPECT_EQ(last, afresh);
        for (Counted* each : {a, b, c}) each->draws = 0;
        drawnLast = counts;
    }

    using Counts = std::array<int, 3>;
    Counts Draws() const { return {a->draws, b->draws, c->draws}; }
    SceneObject& Group() const { return *root.Children().front(); }
    SceneObject& Child(int index) const { return *Group().Children()[index]; }

    SceneObject root{"root"};
    Counted *a, *b, *c;
    DrawList last;
    std::uint64_t paintings = 0;
    Counts drawnLast{};
};

TEST_F(Painting, DrawsAgainOnlyWhatChangedOrWhatItsPlaceChanged) {
    EXPECT_EQ(drawnLast, (Counts{1, 1, 0})) << "the first frame draws everything in sight";
    EXPECT_EQ(last.size(), 2U);

    Next();
    EXPECT_EQ(drawnLast, (Counts{0, 0, 0})) << "nothing changed";

    Child(1).SetAnchoredPosition({-200, 0});
    Next();
    EXPECT_EQ(drawnLast, (Counts{0, 1, 0})) << "one child moved";

    Group().SetSizeDelta({800, 800});
    Next();
    EXPECT_EQ(drawnLast, (Counts{1, 0, 0})) << "the parent's size stretches one child and leaves the other's place";

    Group().SetAnchoredPosition({50, 50});
    Next();
    EXPECT_EQ(drawnLast, (Counts{1, 1, 0})) << "the parent moved";

    Child(2).SetAnchoredPosition({0, 0});
    Next();
    EXPECT_EQ(drawnLast, (Counts{0, 0, 1})) << "what was out of sight came into it";
    EXPECT_EQ(last.size(), 3U);

    Child(0).SetActive(false);
    Next();
    EXPECT_EQ(last.size(), 2U) << "a hidden child is gone";
}

TEST_F(Painting, AnObjectMovedToAnotherParentIsPaintedAnew) {
    Child(1).AddChild(Node("inner").Size(20, 20)).Add<Counted>();
    SceneObject& between = root.AddChild(Node("between").Size(50, 50));
    between.Add<Counted>();
    SceneObject& elsewhere = root.AddChild(Node("elsewhere").Size(500, 500).At(Anchor::Center, {-600, 0}));
    Next();
    // The other parent's commands move up the list, while those of the first stay where they were.
    between.SetActive(false);
    Next();

    Child(1).SetParent(elsewhere);
    Next();
    EXPECT_EQ(last.size(), 3U);
}

TEST_F(Painting, WhatChangesOutOfSightIsRightOnceInSight) {
    SceneObject& away = Child(2);
    SceneObject& inner = away.AddChild(Node("inner").Size(20, 20));
    inner.Add<Counted>();
    Next();
    // Changed twice while its parent is passed over, the second time with the first still marked.
    inner.SetAnchoredPosition({10, 0});
    Next();
    inner.SetAnchoredPosition({20, 0});
    Next();

    away.SetAnchoredPosition({0, 0});
    Next();
    ASSERT_EQ(last.size(), 4U);
    EXPECT_EQ(last.back().center.x, 20);
}

}  // namespace
}  // namespace Solitaire
