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
    for (const std::string& text :
         std::vector<std::string>{"", "{", "null", "[]", "{} x", R"({"zebra":"1"})", R"({"zebra":1.5})",
                                  R"({"zebra":2147483648})", R"({"zebra":18446744073709551615})", R"({"zebra":1e999})",
                                  R"({"list":{}})", "{\"maybe\":{\"name\":\"\xC3\"}}", deep}) {
        EXPECT_FALSE(ReadJson<Outer>(text)) << text.substr(0, 40);
    }
    EXPECT_NE(ReadJson<Outer>(R"({"list":[{"name":1}]})").Error().find("list.name"), std::string::npos);
    EXPECT_FALSE(ReadJson<float>("-1e300")) << "a float would be infinite";
    EXPECT_TRUE(ReadJson<float>("-3e38"));
}

}  // namespace
}  // namespace Solitaire
