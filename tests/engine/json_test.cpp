#include "engine/json.h"

#include <gtest/gtest.h>

namespace Solitaire {
namespace {

struct Inner {
    std::string name = "initial";
    JSON_FIELDS(name)
};

struct Outer {
    int zebra = 7;
    bool apple = false;
    std::vector<Inner> list;
    std::optional<Inner> maybe;
    JSON_FIELDS(zebra, apple, list, maybe)
};

TEST(Json, WritesFieldsInOrderAndReadsThemBack) {
    const std::string text = R"({"zebra":-3,"apple":true,"list":[{"name":"a\"é"}],"maybe":null})";
    const auto record = ReadJson<Outer>(text);
    ASSERT_TRUE(record);
    EXPECT_EQ(WriteJson(*record), text);
    EXPECT_EQ(WriteJson(Inner{"\xFF"}), "{\"name\":\"\uFFFD\"}");
}

TEST(Json, MissingKeysAndNullsKeepTheInitialValue) {
    const auto record = ReadJson<Outer>(R"({"zebra":null,"list":[{},null],"unknown":[1]})");
    ASSERT_TRUE(record);
    EXPECT_EQ(WriteJson(*record),
              R"({"zebra":7,"apple":false,"list":[{"name":"initial"},{"name":"initial"}],"maybe":null})");
}

TEST(Json, BadInputIsAnErrorValue) {
    const std::string deep = R"({"unknown":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text : std::vector<std::string>{
             "", "{", "null", "[]", "{} x", R"({"zebra":"1"})", R"({"zebra":1.5})", R"({"zebra":2147483648})",
             R"({"zebra":18446744073709551615})", R"({"zebra":1e999})", R"({"list":{}})", "{\"maybe\":{}}\xC3", deep}) {
        EXPECT_FALSE(ReadJson<Outer>(text)) << text.substr(0, 40);
    }
    EXPECT_NE(ReadJson<Outer>(R"({"list":[{"name":1}]})").Error().find("list.name"), std::string::npos);
    EXPECT_FALSE(ReadJson<float>("-1e300")) << "a float would be infinite";
    EXPECT_TRUE(ReadJson<float>("-3e38"));
}

TEST(Json, EachSequenceThatIsNotUtf8ReadsAsOneReplacementCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"Bad\xFF\xFE\xC0\xAFNa\xED\xA0\x80me", "Bad\uFFFD\uFFFD\uFFFD\uFFFDNa\uFFFD\uFFFD\uFFFDme"},
        {"\xE2\x82", "\uFFFD"},
        {"\xF0\x9F\x8E!\xF0\x9F\x8E\xB2", "\uFFFD!\U0001F3B2"},
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xE0\x80\xAF\xC3\xA9", "\uFFFD\uFFFD\uFFFD\u00E9"},
    };
    for (const auto& [bytes, text] : cases) {
        const auto record = ReadJson<Outer>(R"({"list":[{"name":"a"},{"name":")" + bytes + R"("}]})");
        ASSERT_TRUE(record) << bytes;
        EXPECT_EQ(record->list.at(0).name, "a");
        EXPECT_EQ(record->list.at(1).name, text) << bytes;
    }
}

}  // namespace
}  // namespace Solitaire
