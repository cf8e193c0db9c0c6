/*
 * Checks the toolkit's helpers for lists, texts, stored settings, data assets and scene objects.
 * Tests that need a store, files or a log fill or read the engine's own in memory, and the fixture
 * makes these anew for each test. Many cases are odd input, for which the helpers are to fall back
 * on a default or an empty result.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "support/engine/test_engine.h"
#include "toolkit/extensions/collection_extension.h"
#include "toolkit/extensions/custom_provider.h"
#include "toolkit/extensions/data_asset_utility.h"
#include "toolkit/extensions/scene_object_extensions.h"
#include "toolkit/extensions/settings_store_extension.h"
#include "toolkit/extensions/string_extension.h"
#include "toolkit/extensions/ui_extensions.h"

namespace Solitaire::GameUtils {
namespace {

using namespace CollectionExtension;
using namespace SettingsStoreExtension;
using ::testing::ElementsAre;
using Numbers = ListWrapper<int>;

struct ExtensionsTest : ::testing::Test, Testing::TestEngine {};

TEST_F(ExtensionsTest, ListsSplitAfterTheIndexAndJoinAgain) {
    const std::vector five{1, 2, 3, 4, 5};
    // The index is that of the last element in the first part, so 1 gives two elements. INT_MAX
    // would overflow if one were added to it unchecked, and a negative index leaves the first part
    // empty. Joining the parts gives the whole list back each time.
    const std::pair<int, std::string> kCases[] = {{1, "1,2"}, {4, "1,2,3,4,5"}, {INT_MAX, "1,2,3,4,5"}, {-7, ""}};
    for (const auto& [index, front] : kCases) {
        const auto [first, second] = Split(five, index);
        EXPECT_EQ(MakeString(first, ","), front);
        EXPECT_EQ(Join(first, second), five);
    }
    EXPECT_TRUE(IsNullOrEmpty(std::optional<std::vector<int>>()));
    EXPECT_FALSE(IsNullOrEmpty(&five));
}

TEST_F(ExtensionsTest, ChanceReachesEveryElementAndEveryOrder) {
    std::set<int> picks;
    std::set<std::vector<int>> orders;
    // If all six orders are equally likely, the chance that 100 shuffles miss one is below one in
    // ten million, so the test hardly ever fails by bad luck. The list is made anew each time, so
    // every shuffle starts from the same order.
    for (int i = 0; i < 100; ++i) {
        std::vector list{1, 2, 3};
        picks.insert(GetRandomPos(list));
        Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(picks.size(), 3u);
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(ExtensionsTest, AnElementOfAnotherTypeFailsOnlyWhenReached) {
    const std::vector<std::any> mixed{1, "two"};
    // The conversion itself must not throw, although the list holds a text: an element is cast
    // only when it is asked for.
    auto numbers = ToEnumerable<int>(mixed);
    EXPECT_EQ(numbers[0], 1);
    EXPECT_THROW(numbers[1], std::bad_any_cast);
}

TEST_F(ExtensionsTest, LinesEndAtAnyBreak) {
    // "\r\n" is one break but "\r\r" is two, with an empty line between. The last "\n" leaves an
    // empty line at the end, which is kept with false; true drops all empty lines, and without the
    // flag only the one at the end goes.
    constexpr std::string_view kText = "a\r\nb\r\rc\n";
    EXPECT_THAT(StringExtension::GetLines(kText, false), ElementsAre("a", "b", "", "c", ""));
    EXPECT_THAT(StringExtension::GetLines(kText, true), ElementsAre("a", "b", "c"));
    EXPECT_THAT(StringExtension::GetLines(kText), ElementsAre("a", "b", "", "c"));
    EXPECT_THAT(StringExtension::GetLines(""), ElementsAre());
}

TEST_F(ExtensionsTest, WhatCannotBeReadFromTheStoreGivesTheDefault) {
    const std::pair<const char*, std::int64_t> kCases[] = {
        {" +5000000000 ", 5'000'000'000}, {"-3", -3}, {"12a", 7}, {"+-1", 7}, {" ", 7}, {"99999999999999999999", 7}};
    for (const auto& [text, value] : kCases) {
        settings.SetString("key", text);
        EXPECT_EQ(GetLong("key", 7), value) << text;
        // None of these texts is an object with a list, so the default comes back here as well.
        EXPECT_THAT(GetObject("key", Numbers{{7}}).list, ElementsAre(7));
    }
    SetObject("key", Numbers{{1, 2}});
    EXPECT_THAT(GetObject("key", Numbers{}).list, ElementsAre(1, 2));
    SetBool("", true);
    // Only "key" is in the store, overwritten again and again; SetBool has added no entry.
    EXPECT_EQ(settings.values.size(), 1u);

    settings.SetInt("flag", 5);
    // A stored 5 reads as true, not just a 1.
    EXPECT_TRUE(GetBool("flag", false));
    EXPECT_FALSE(GetBool("missing", false));
    EXPECT_TRUE(GetBool("missing", true));
}

TEST_F(ExtensionsTest, AProviderWritesOnlyTheDatesOfACultureItKnows) {
    using enum CustomProvider::FormatType;
    // Every system has the "C" locale, so the test doesn't depend on which others are installed.
    EXPECT_TRUE(CustomProvider("C").GetFormat(DateTime));
    EXPECT_FALSE(CustomProvider("C").GetFormat(Number));
    EXPECT_FALSE(CustomProvider("xx_NOWHERE.UTF-8").GetFormat(DateTime));
}

TEST_F(ExtensionsTest, DataAssetsAreReadFromAFolder) {
    // "broken" is listed in the folder but has no text, so it is passed over: one asset is loaded,
    // and the log names "primes" alone.
    assets.folders["Data"] = {"broken", "primes"};
    assets.texts["Data/primes.json"] = R"({"list": [2, 3]})";
    EXPECT_EQ(DataAssetUtility::LoadResourceAssets<Numbers>("Data").size(), 1u);
    EXPECT_TRUE(log.Contains("ListWrapper<int>, count: 1; sets : primes; "));
}

TEST_F(ExtensionsTest, InterfacesAreFoundOnActiveObjects) {
    struct Named {
        virtual std::string Name() const = 0;
    };
    struct Tag : Component, Named {
        std::string Name() const override { return Object().Name(); }
    };
    // The hidden object comes first, so a search that ignored activity would return it. Named is
    // no component itself and is found through the Tag that implements it.
    Show(Node().Children({Node("hidden").With<Tag>().Inactive(), Node("shown").With<Tag>()}));
    EXPECT_EQ(SceneObjectExtensions::GetInterface<Named>()->Name(), "shown");
}

TEST_F(ExtensionsTest, ObjectsAreWalkedDepthFirst) {
    struct Tag : Component {};
    SceneObject& root = Show(Node("root").Children({Node("a").Children({Node("a1")}), Node("b")}));
    const auto names = [](const std::vector<SceneObject*>& objects) {
        std::string text;
        for (const SceneObject* object : objects) text += object->Name() + " ";
        return text;
    };
    std::vector<SceneObject*> all, direct;
    // The root itself is left out of both lists. Without the flag the walk goes all the way down,
    // a child's own children coming before its next sibling; with false it stops at the direct
    // children.
    SceneObjectExtensions::GetChilds(root, all);
    SceneObjectExtensions::GetChilds(root, false, direct);
    EXPECT_EQ(names(all), "a a1 b ");
    EXPECT_EQ(names(direct), "a b ");

    Tag& tag = SceneObjectExtensions::GetOrAddComponent<Tag>(root);
    // This call starts from the component instead of its object, and must return the one already
    // there, not add a second.
    EXPECT_EQ(&SceneObjectExtensions::GetOrAddComponent<Tag>(tag), &tag);
    // The flag means the reverse of SetActive's: true switches the object off.
    SceneObjectExtensions::SetInActive(root, true);
    EXPECT_FALSE(root.IsActive());
}

TEST_F(ExtensionsTest, APressedButtonGetsItsPictureBack) {
    SceneObject& object = Show(Node().With<Image>(Sprite("up")));
    auto& button = object.Add<Button>();
    button.sprites.pressed = Sprite("down");
    ButtonExtensions::SetPressed(button);
    EXPECT_EQ(object.Get<Image>()->GetSprite().Name(), "down");
    ButtonExtensions::Release(button);
    EXPECT_EQ(object.Get<Image>()->GetSprite().Name(), "up");
    // The button must still have its pressed sprite after the release, or it could not be pressed
    // a second time.
    EXPECT_EQ(button.sprites.pressed.Name(), "down");
}

}  // namespace
}  // namespace Solitaire::GameUtils
