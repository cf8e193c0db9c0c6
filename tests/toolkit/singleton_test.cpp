/*
 * Checks how long shared instances and objects live: singletons, objects that outlast their scene
 * or destroy themselves later, and pooled items. Things are spawned in a test engine, and a frame
 * or some seconds are run so that pending destruction takes effect. A Ref turns false once its
 * target is destroyed, which is how the tests see what is left.
 */
#include <gtest/gtest.h>

#include "support/engine/test_engine.h"
#include "toolkit/lifetime.h"
#include "toolkit/pooling_service.h"
#include "toolkit/singleton_data_asset.h"

namespace Solitaire::GameUtils {
namespace {

struct SingletonTest : ::testing::Test, Testing::TestEngine {};

struct Manager : MonoSingletonGeneric<Manager> {};

TEST_F(SingletonTest, TheFirstHoldsTheSlotUntilItIsDestroyed) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    Manager& first = Spawn<Manager>();
    const Ref<Manager> second = Spawn<Manager>();
    // Held apart from the component because a duplicate loses only the component: after the frame
    // `second` is empty while its object lives on.
    const Ref<SceneObject> secondObject = second->Object();
    Frame();
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(secondObject);
    EXPECT_EQ(log.Count("Someone Trying to create another instance"), 1);

    first.Object().Destroy();
    Frame();
    EXPECT_EQ(Manager::Instance(), nullptr);
    const Manager& third = Spawn<Manager>();
    EXPECT_EQ(Manager::Instance(), &third);
}

TEST_F(SingletonTest, AKeptObjectOutlivesItsScene) {
    engine.Scenes().Define({{"empty", [] { return Node(); }}});
    // `other` is the counterpart: it goes with its scene, which proves that the load really
    // cleared it.
    const Ref<SceneObject> kept = Spawn<DontDestroyObj>().Object(), other = Show(Node());
    engine.Scenes().Load(0);
    Frame();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(other);
}

TEST_F(SingletonTest, DelayDestroyGoesOnWhileItsObjectIsHidden) {
    const Ref<SceneObject> object = Spawn<DelayDestroy>(2.5f).Object();
    // Hidden before a frame has run, so the delay of 2.5 s has to count without an active object:
    // present at 2.4 s, gone at 2.6 s.
    object->SetActive(false);
    Wait(2.4f);
    EXPECT_TRUE(object);
    Wait(0.2f);
    EXPECT_FALSE(object);
}

TEST(SingletonDataAssetTest, IsTheOldestThatIsLoaded) {
    struct Rules : SingletonDataAsset<Rules> {};
    // On the heap so that it can be destroyed before `second`, which must then take over as the
    // instance.
    auto first = std::make_unique<Rules>();
    Rules second;
    EXPECT_EQ(Rules::Instance(), first.get());
    first.reset();
    EXPECT_EQ(Rules::Instance(), &second);
}

struct Rows : PoolingService<SceneObject> {
    // New items become children of the pool's object, so the number of children is the number of
    // items created.
    Ref<SceneObject> CreateItem() override { return Object().AddChild(Node()); }
};

TEST_F(SingletonTest, ThePoolReusesItsFirstFreeItemOnce) {
    Rows& pool = Spawn<Rows>();
    const Ref<SceneObject> rows[] = {pool.GetItem(), pool.GetItem(), pool.GetItem()};
    // Row 0 stays in use and row 1 is returned twice. Items come back in order of creation, 1
    // before 2, and the double return adds no second entry: the third request has to create a
    // fourth item.
    for (const int row : {2, 1, 1}) pool.ReturnItem(rows[row]);

    EXPECT_EQ(pool.GetItem(), rows[1]);
    EXPECT_TRUE(pool.gotFromPool);
    EXPECT_EQ(pool.GetItem(), rows[2]);
    pool.GetItem();
    EXPECT_FALSE(pool.gotFromPool);
    EXPECT_EQ(pool.Object().Children().size(), 4u);
}

TEST_F(SingletonTest, ThePoolNeverHandsOutADestroyedItem) {
    struct Case {
        const char* name;
        bool returnedFirst;
    };
    constexpr Case kCases[] = {{"returned, then destroyed", true},
                               {"destroyed in use, then an absent one returned", false}};
    // Shared by both cases. The item taken at the end of the first stays in use, so the second
    // starts with nothing to reuse.
    Rows& pool = Spawn<Rows>();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Ref<SceneObject> row = pool.GetItem();
        if (c.returnedFirst) pool.ReturnItem(row);
        row->Destroy();
        Frame();
        // A null return must not be stored as a free item, or the next request would hand it out.
        if (!c.returnedFirst) pool.ReturnItem(nullptr);

        EXPECT_TRUE(pool.GetItem());
        EXPECT_FALSE(pool.gotFromPool);
    }
}

}  // namespace
}  // namespace Solitaire::GameUtils
