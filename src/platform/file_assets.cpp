/*
 * Serves assets from a folder on disk: every lookup goes through `Locate`, and pictures are
 * measured from the first 26 bytes of their PNG files, without decoding. `OfThisProgram` finds the
 * folder from the running executable and checks it against a list before handing out an object.
 * Nothing is cached, so each lookup reads the disk again.
 */
#include "platform/file_assets.h"

#include <algorithm>
#include <fstream>

#include "platform/files.h"
#include "platform/url.h"

namespace Solitaire::Platform {
namespace fs = std::filesystem;
namespace {

struct PngHeader {
    Vec2 size;
    bool opaque;
};

std::optional<PngHeader> ReadPngHeader(const fs::path& file) {
    // PNG fixes these places: 8 bytes of signature, 4 of chunk length and 4 of chunk type put the
    // width at 16.
    constexpr std::size_t kWidthAt = 16, kHeightAt = 20, kColorTypeAt = 25;
    constexpr char kPlainRgb = 2;
    std::string bytes(kColorTypeAt + 1, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)) || !bytes.starts_with("\x89PNG")) {
        return std::nullopt;
    }
    const auto numberAt = [&](std::size_t place) {
        std::uint32_t number = 0;
        // Big-endian, so 00 00 01 02 gives 258; unsigned bytes keep values above 127 from turning
        // negative.
        for (const unsigned char byte : bytes.substr(place, 4)) number = number << 8 | byte;
        return number;
    };
    return PngHeader{{numberAt(kWidthAt), numberAt(kHeightAt)}, bytes[kColorTypeAt] == kPlainRgb};
}

}  // namespace

Result<FileAssets> FileAssets::OfThisProgram() {
    std::error_code error;
    // /opt/game/bin/solitaire leads to /opt/game/share/solitaire.
    const fs::path root = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share/solitaire";
    const auto missing = [&](const std::string& name) { return Failure{"missing asset " + (root / name).string()}; };

    std::ifstream contents(root / "contents.txt");
    if (!contents) return missing("contents.txt");
    for (std::string name; std::getline(contents, name);) {
        if (!fs::is_regular_file(root / name, error)) return missing(name);
    }
    return FileAssets(root);
}

std::optional<std::string> FileAssets::ReadText(std::string_view path) {
    return ReadFile(Locate(path));
}

std::vector<std::string> FileAssets::List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(Locate(folder), error)) {
        // The stem drops the ending, so back.png is listed as "back", the form to which
        // `PictureSize` adds ".png" again.
        if (entry.is_regular_file(error)) names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

std::optional<Vec2> FileAssets::PictureSize(std::string_view path) {
    const auto header = ReadPngHeader(Locate(path, ".png"));
    return header ? std::optional(header->size) : std::nullopt;
}

fs::path FileAssets::Locate(std::string_view path, std::string_view ending) const {
    // Any ".." is refused, even inside a name such as "a..b". The empty path opens nothing, so
    // callers return their empty result.
    if (path.starts_with('/') || path.find("..") != std::string_view::npos || HasControlCharacters(path)) return {};
    return _root / std::string(path).append(ending);
}

bool FileAssets::IsOpaquePicture(std::string_view path) const {
    const auto header = ReadPngHeader(Locate(path, ".png"));
    return header && header->opaque;
}

}  // namespace Solitaire::Platform
