/*
 * Checks the installed fonts in two ways: the names in the game's font tables must match the files
 * in the Fonts folder exactly, and a font file in use must be closed on exec.
 */
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/file_assets.h"
#include "platform/render/font_list.h"
#include "platform/render/fonts.h"

namespace Solitaire::Testing {
namespace {

namespace fs = std::filesystem;
using namespace Platform;
using testing::IsEmpty;

TEST(FontFiles, EveryFontThatTheGameCanChooseIsShippedAndNoOther) {
    const FileAssets installed = *FileAssets::OfThisProgram();
    std::set<std::string> chosen(kWeightFonts.begin(), kWeightFonts.end());
    for (const FallbackFont& font : kFallbackFonts) {
        chosen.emplace(font.regular);
        // A fallback may have no bold face, and its empty name would otherwise count as a file
        // that is not shipped.
        if (!font.bold.empty()) chosen.emplace(font.bold);
    }
    std::set<std::string> shipped;
    for (const fs::directory_entry& entry : fs::directory_iterator(installed.Locate("Fonts"))) {
        if (entry.is_regular_file()) shipped.insert("Fonts/" + entry.path().filename().string());
    }
    std::vector<std::string> missing, unused;
    // Needs both ranges sorted, which std::set ensures. With A and B chosen, and B and C shipped,
    // this finds A and the next line C.
    std::ranges::set_difference(chosen, shipped, std::back_inserter(missing));
    std::ranges::set_difference(shipped, chosen, std::back_inserter(unused));
    EXPECT_THAT(missing, IsEmpty()) << "chosen by the game, and not shipped";
    EXPECT_THAT(unused, IsEmpty()) << "shipped, and never chosen";
}

TEST(FontFiles, AnOpenFontIsNotInheritedByAProgramThatTheGameStarts) {
    const FileAssets installed = *FileAssets::OfThisProgram();
    Fonts fonts{FileAssets(installed)};
    // Inter, a fallback for Han and the emoji.
    ASSERT_TRUE(fonts.Rasterise("Zoë 王 🎲", {}, 1));
    // Links in /proc show resolved paths, so a symbolic link on the way to the folder would keep
    // every comparison below from matching.
    const fs::path folder = fs::canonical(installed.Locate("Fonts"));
    int open = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const fs::path target = fs::read_symlink(entry.path(), error);
        if (error || target.parent_path() != folder) continue;
        ++open;
        const int descriptor = std::stoi(entry.path().filename());
        EXPECT_NE(fcntl(descriptor, F_GETFD) & FD_CLOEXEC, 0) << target;
    }
    // One for each font that the text needs, so the loop cannot pass by finding nothing.
    EXPECT_GE(open, 3);
}

}  // namespace
}  // namespace Solitaire::Testing
