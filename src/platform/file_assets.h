#pragma once

#include <filesystem>

#include "engine/host/assets.h"
#include "engine/result.h"

namespace Solitaire::Platform {

/// The assets as files in a folder.
class FileAssets final : public Assets {
public:
    /// The folder ../share/solitaire beside the program, provided that nothing its contents.txt lists is missing.
    static Result<FileAssets> OfThisProgram();

    explicit FileAssets(std::filesystem::path root) : _root(std::move(root)) {}

    std::optional<std::string> ReadText(std::string_view path) override;
    std::vector<std::string> List(std::string_view folder) override;
    std::optional<Vec2> PictureSize(std::string_view path) override;

    /// Empty for a path that would lead outside the assets.
    std::filesystem::path Locate(std::string_view path, std::string_view ending = {}) const;
    /// Whether a picture's file has no alpha channel.
    bool IsOpaquePicture(std::string_view path) const;

private:
    std::filesystem::path _root;
};

}  // namespace Solitaire::Platform
