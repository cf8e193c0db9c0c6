/*
 * Uploads bitmaps as textures and keeps the stamps in a list ordered by use, with a map from each
 * key to its place there. A lookup that hits moves its entry to the back, where new entries also
 * go, and trimming frees from the front. The list, the map and the byte total therefore have to
 * change together.
 */
#include "platform/render/stamp_cache.h"

namespace Solitaire::Platform {
namespace {

Texture Upload(SDL_Renderer* target, const Bitmap& bitmap, bool opaque) {
    // A format without alpha lets the software renderer copy whole rows.
    const Uint32 format = opaque && SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_BGRA32;
    const Pixels size = bitmap.Size();
    Texture texture(SDL_CreateTexture(target, format, SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.Row(0), size.x * static_cast<int>(sizeof(Bitmap::Pixel)));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

std::uint64_t stampsMade = 0;

}  // namespace

Stamp::Stamp(SDL_Renderer* target, const Bitmap& bitmap, Vec2 anchor)
    : size(bitmap.Size()), anchor(anchor), opaque(bitmap.IsOpaque()), id(++stampsMade) {
    texture = opaque ? Upload(target, bitmap, true) : Upload(target, bitmap.Framed(), false);
}

std::size_t Stamp::Bytes() const {
    // A fixed charge, so that even a stamp that draws nothing counts: a 10 by 10 one without kept
    // pixels takes 512 + 400 = 912 bytes.
    constexpr std::size_t kBookkeeping = 512;
    const std::size_t kept = pixels ? static_cast<std::size_t>(pixels->Size().x) * pixels->Size().y : 0;
    return kBookkeeping + sizeof(Bitmap::Pixel) * (static_cast<std::size_t>(size.x) * size.y + kept);
}

void StampCache::UnpinAll() {
    for (Entry& entry : _entries) entry.pinned = false;
}

void StampCache::Trim(std::size_t budget) {
    // Pinned entries are passed over, so the total may still exceed the budget at the end.
    for (auto entry = _entries.begin(); _bytes > budget && entry != _entries.end();) {
        if (entry->pinned) {
            ++entry;
            continue;
        }
        _bytes -= entry->stamp.Bytes();
        // The map's key is a view of the entry's own string, so it must go before the entry does.
        _byKey.erase(entry->key);
        entry = _entries.erase(entry);
    }
}

void StampCache::Clear() {
    _byKey.clear();
    _entries.clear();
    _bytes = 0;
}

const Stamp* StampCache::Find(std::string_view key) {
    const auto found = _byKey.find(key);
    if (found == _byKey.end()) return nullptr;
    // Relinks the node without copying it, so the iterator in the map stays valid.
    _entries.splice(_entries.end(), _entries, found->second);
    return &found->second->stamp;
}

const Stamp& StampCache::Add(std::string key, Stamp stamp) {
    _bytes += stamp.Bytes();
    const auto added = _entries.insert(_entries.end(), {std::move(key), std::move(stamp)});
    _byKey.emplace(added->key, added);
    return added->stamp;
}

}  // namespace Solitaire::Platform
