#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/host/host.h"

namespace Solitaire {

/// The files shipped with the game, by paths such as "Sprites/Avatars". No path leads outside them.
class Assets {
public:
    virtual ~Assets() = default;

    /// `path` includes the file's ending.
    virtual std::optional<std::string> ReadText(std::string_view path) = 0;
    /// The names of a folder's files, sorted and without their endings.
    virtual std::vector<std::string> List(std::string_view folder) = 0;
    /// In pixels, without decoding it; nothing when there is no such picture. `path` has no ending.
    virtual std::optional<Vec2> PictureSize(std::string_view path) = 0;
};

}  // namespace Solitaire
