/*
 * Checks, from one table of cases, how a typed name is turned into the text shown and how an
 * initial is cut from that text. The expected text, not the one just made, goes on to
 * Names::Initial, so either check can fail without upsetting the other.
 */
#include "engine/names.h"

#include <gtest/gtest.h>

namespace Solitaire {
namespace {

TEST(Names, ShowOnlyWhatCanBeSeenInTheOrderTyped) {
    // Joiners go from Latin names but stay between Persian letters and inside a joined emoji. Tag
    // characters likewise stay after the flag emoji and go after Ann. Three bad bytes give three
    // replacement characters.
    const struct {
        const char* name;
        const char* shown;
        const char* initial;
    } cases[] = {
        {"\u202EijneK", "ijneK", "I"},
        {"abc\u202Egnp.exe", "abcgnp.exe", "A"},
        {"\u2067Kenji\u2069", "Kenji", "K"},
        {"\u200E\u061CKen\u200Bji\uFEFF\u00AD", "Kenji", "K"},
        {"Ken\u200Dji\u200C", "Kenji", "K"},
        {"\u200B\u202E \u3164\u2066\u200D", "", ""},
        {"\t Sam \u3000\n Lee \u200D", "Sam Lee", "S"},
        {"a \u200D b", "a b", "A"},
        {"\u17B4Bo\u17B5b\u180B \u180CAnn\u180D\u180E\u180F", "Bob Ann", "B"},
        {"\u17B4\u17B5 \u180B\u180F", "", ""},
        {"\u0600\u0661\u0662", "\u0600\u0661\u0662", "\u0600"},
        {"\u0915\u093F\u0930\u0923", "\u0915\u093F\u0930\u0923", "\u0915\u093F"},
        {"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645", "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645",
         "\u0645"},
        {"\u200D\U0001F469\u200D\U0001F4BB\u200D", "\U0001F469\u200D\U0001F4BB", "\U0001F469"},
        {"\U0001F44B\U0001F3FD Ann", "\U0001F44B\U0001F3FD Ann", "\U0001F44B\U0001F3FD"},
        {"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",
         "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", "\U0001F3F4"},
        {"Ann\U000E0041\U000E0042", "Ann", "A"},
        {"Bad\xFF\xC0\xAF", "Bad\uFFFD\uFFFD\uFFFD", "B"},
    };
    for (const auto& [name, shown, initial] : cases) {
        EXPECT_EQ(Names::Shown(name), shown) << name;
        EXPECT_EQ(Names::Initial(shown), initial) << name;
    }
}

}  // namespace
}  // namespace Solitaire
