/*
 * Reads JSON text into records declared with JSON_FIELDS, writes them back and compares the text.
 * Input that does not fit must come back as an error value that says where it went wrong, while
 * absent keys and nulls leave a field as it was initialised. A list declared as Rows drops the
 * elements that cannot be read, where a plain vector fails as a whole. Text that is not valid
 * UTF-8 is repaired and not refused.
 */
#include "engine/json.h"

#include <gtest/gtest.h>

namespace Solitaire {
namespace {

struct Inner {
    std::string name = "initial";
    JSON_FIELDS(name)
};

struct Outer {
    // The names are deliberately out of alphabetical order, so that a writer which sorted its keys
    // would fail.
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
    // A byte that is not UTF-8 is replaced on writing too, so the output is valid JSON whatever a
    // string holds.
    EXPECT_EQ(WriteJson(Inner{"\xFF"}), "{\"name\":\"\uFFFD\"}");
}

TEST(Json, MissingKeysAndNullsKeepTheInitialValue) {
    // A null inside the list still makes an element, with its initial values, and a key that the
    // record lacks is passed over.
    const auto record = ReadJson<Outer>(R"({"zebra":null,"list":[{},null],"unknown":[1]})");
    ASSERT_TRUE(record);
    EXPECT_EQ(WriteJson(*record),
              R"({"zebra":7,"apple":false,"list":[{"name":"initial"},{"name":"initial"}],"maybe":null})");
}

TEST(Json, BadInputIsAnErrorValue) {
    // The nesting sits under a key that would be ignored, but the parser still has to get through
    // it. Without a limit on depth, a recursive one could run out of stack.
    const std::string deep = R"({"unknown":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // 2147483648 is one more than a 32-bit `int` holds, and 1e999 is beyond a `double`. The stray
    // byte near the end follows an object that is complete.
    for (const std::string& text : std::vector<std::string>{
             "", "{", "null", "[]", "{} x", R"({"zebra":"1"})", R"({"zebra":1.5})", R"({"zebra":2147483648})",
             R"({"zebra":18446744073709551615})", R"({"zebra":1e999})", R"({"list":{}})", "{\"maybe\":{}}\xC3", deep}) {
        EXPECT_FALSE(ReadJson<Outer>(text)) << text.substr(0, 40);
    }
    EXPECT_NE(ReadJson<Outer>(R"({"list":[{},{"name":1}]})").Error().find("list[1].name"), std::string::npos);
    EXPECT_FALSE(ReadJson<float>("-1e300")) << "a float would be infinite";
    // The largest `float` is about 3.4e38, so this just fits.
    EXPECT_TRUE(ReadJson<float>("-3e38"));
}

struct Listed {
    Rows<Inner> rows;
    std::vector<Inner> strict;
    JSON_FIELDS(rows, strict)
};

TEST(Json, ARowThatCannotBeReadIsLeftOutAndTheRestStand) {
    std::vector<std::string> leftOut;
    const auto listed =
        ReadJson<Listed>(R"({"rows":[{"name":"a"},{"name":1},null,7,{"name":"b"}]})", Listed{}, &leftOut);
    ASSERT_TRUE(listed);
    EXPECT_EQ(WriteJson(*listed), R"({"rows":[{"name":"a"},{"name":"b"}],"strict":[]})");
    // The numbers are positions in the input, 1 and 3, and not in the shortened result. The null
    // at position 2 is dropped without a message.
    EXPECT_EQ(leftOut, (std::vector<std::string>{R"(JSON key "rows[1].name" has the wrong type or is out of range)",
                                                 R"(JSON key "rows[3]" has the wrong type or is out of range)"}));

    EXPECT_TRUE(ReadJson<Listed>(R"({"rows":[null]})")) << "a null row is no row";
    // A list that had rows but none that could be read, or that is no list, cannot be read; nor can a plain vector
    // with one bad element.
    for (const std::string_view text : {R"({"rows":[{"name":1},7]})", R"({"rows":{}})", R"({"strict":[{},7]})"}) {
        EXPECT_FALSE(ReadJson<Listed>(text)) << text;
    }
    EXPECT_NE(ReadJson<Listed>(R"({"rows":[{"name":1}]})").Error().find("rows[0].name"), std::string::npos);
}

TEST(Json, EachSequenceThatIsNotUtf8ReadsAsOneReplacementCharacter) {
    // A sequence that starts well and breaks off becomes one character, as `E2 82` does. Bytes
    // that cannot begin or continue a valid one are replaced singly: `ED A0 80` would encode half
    // of a UTF-16 pair, and so gives three.
    const std::pair<std::string, std::string> cases[] = {
        {"Bad\xFF\xFE\xC0\xAFNa\xED\xA0\x80me", "Bad\uFFFD\uFFFD\uFFFD\uFFFDNa\uFFFD\uFFFD\uFFFDme"},
        {"\xE2\x82", "\uFFFD"},
        {"\xF0\x9F\x8E!\xF0\x9F\x8E\xB2", "\uFFFD!\U0001F3B2"},
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xE0\x80\xAF\xC3\xA9", "\uFFFD\uFFFD\uFFFD\u00E9"},
        // Escaped, half of a UTF-16 pair alone is as broken.
        {R"(Bad\ud83d)", "Bad\uFFFD"},
        {R"(\uDC00\uD83D\u0041\ud83d\ude00)", "\uFFFD\uFFFDA\U0001F600"},
        {R"(\ud83d\ud83d\ude00\\ud83d)", "\uFFFD\U0001F600\\ud83d"},
        {"\xFF\\udfff", "\uFFFD\uFFFD"},
    };
    for (const auto& [bytes, text] : cases) {
        // The bytes go into the text as they are, so backslashes among them are JSON escapes for
        // the reader to decode. The element before them shows that the damage does not spread.
        const auto record = ReadJson<Outer>(R"({"list":[{"name":"a"},{"name":")" + bytes + R"("}]})");
        ASSERT_TRUE(record) << bytes;
        EXPECT_EQ(record->list.at(0).name, "a");
        EXPECT_EQ(record->list.at(1).name, text) << bytes;
    }
}

}  // namespace
}  // namespace Solitaire
