#include "engine/sprite.h"

#include "engine/host/assets.h"
#include "engine/log.h"

namespace Solitaire {

Sprite Sprite::Load(std::string_view path) {
    if (Host().assets.PictureSize(path)) return Sprite(std::string(path));
    Log::Warning("There is no picture {}", path);
    return {};
}

std::vector<Sprite> Sprite::LoadAll(std::string_view folder) {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    std::vector<Sprite> sprites;
    for (const std::string& name : Host().assets.List(folder)) sprites.emplace_back(fmt::format("{}/{}", folder, name));
    return sprites;
}

Vec2 Sprite::NativeSize() const {
    return Host().assets.PictureSize(_path).value_or(Vec2(0));
}

}  // namespace Solitaire
