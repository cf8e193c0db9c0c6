/*
 * Turns paths into sprites that point to one stored string per path. The constructor takes a path
 * as it is, while Load first asks the assets for it.
 */
#include "engine/sprite.h"

#include <set>

#include "engine/host/assets.h"
#include "engine/log.h"

namespace Solitaire {

Sprite::Sprite(std::string_view path) {
    // The paths are the game's own pictures, a bounded number, used from the main thread.
    static std::set<std::string, std::less<>> paths;
    if (path.empty()) return;
    auto found = paths.find(path);
    if (found == paths.end()) found = paths.emplace(path).first;
    // Elements of a set never move, so the pointer stays valid as more paths are added.
    _path = &*found;
}

const std::string& Sprite::Path() const {
    static const std::string none;
    return _path ? *_path : none;
}

Sprite Sprite::Load(std::string_view path) {
    if (Host().assets.PictureSize(path)) return Sprite(path);
    Log::Warning("There is no picture {}", path);
    return {};
}

std::vector<Sprite> Sprite::LoadAll(std::string_view folder) {
    // Keeps the join below from doubling the slash: "Cards/" and "back" give "Cards/back".
    if (folder.ends_with('/')) folder.remove_suffix(1);
    std::vector<Sprite> sprites;
    for (const std::string& name : Host().assets.List(folder)) sprites.emplace_back(fmt::format("{}/{}", folder, name));
    return sprites;
}

Vec2 Sprite::NativeSize() const {
    return Host().assets.PictureSize(Path()).value_or(Vec2(0));
}

}  // namespace Solitaire
