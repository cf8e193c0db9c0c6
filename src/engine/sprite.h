#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace Solitaire {

/// Names a picture among the assets, such as "Sprites/Avatars/avatar1". An empty one draws nothing.
class Sprite {
public:
    Sprite() = default;
    /// For a path that the game itself spells; any other goes through `Load`.
    explicit Sprite(std::string_view path);

    /// Plain white, with no file behind it.
    static Sprite Solid() { return Sprite("solid"); }
    /// Empty, and logged, when there is no such picture.
    static Sprite Load(std::string_view path);
    /// The pictures of a folder, by name.
    static std::vector<Sprite> LoadAll(std::string_view folder);

    explicit operator bool() const { return _path != nullptr; }
    const std::string& Path() const;
    /// The last piece of the path.
    std::string Name() const { return Path().substr(Path().rfind('/') + 1); }
    /// The file's size, a pixel to a unit.
    Vec2 NativeSize() const;

    bool operator==(const Sprite&) const = default;

private:
    /// Each path is kept once for the whole run, so that a sprite, and a draw command with it, copies and compares as
    /// cheaply as a pointer. Null for none.
    const std::string* _path = nullptr;
};

}  // namespace Solitaire
