#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/sdl.h"

namespace Solitaire::Platform {

/// A texture that is crisp when drawn at its own size.
struct Stamp {
    /// Draws nothing.
    Stamp() = default;
    /// `anchor` is the point of the bitmap that goes to a draw command's centre.
    Stamp(SDL_Renderer* target, const Bitmap& bitmap, Vec2 anchor);

    Texture texture;
    Pixels size{0};
    Vec2 anchor{0};
    /// An opaque texture is the bitmap as it is; any other has a transparent frame around it.
    bool opaque = false;
    /// Tells stamps apart for the whole run, as a texture's address, once freed, may be given to another; 0 for one
    /// that was not made from a bitmap.
    std::uint64_t id = 0;
    /// The texture's pixels, frame and all, kept for a small stamp that is blended onto the canvas without SDL.
    std::optional<Bitmap> pixels;

    int Frame() const { return opaque ? 0 : 1; }
    std::size_t Bytes() const;
};

/// Keeps stamps by name, and lets the least recently used go when they take too much room.
class StampCache {
public:
    /// The stamp lasts until the next `Trim` or `Clear`.
    template <class Make>
    const Stamp& Get(std::string_view key, Make make) {
        if (const Stamp* found = Find(key)) return *found;
        // Kept apart first, as the maker may build keys of its own in the same buffer.
        std::string owned(key);
        Stamp made = make();
        return Add(std::move(owned), std::move(made));
    }

    /// Keeps a stamp, whatever the budget, until `UnpinAll`.
    void Pin(std::string_view key) { _byKey.at(key)->pinned = true; }
    void UnpinAll();
    void Trim(std::size_t budget);
    void Clear();

    std::size_t Bytes() const { return _bytes; }

private:
    struct Entry {
        std::string key;
        Stamp stamp;
        bool pinned = false;
    };

    const Stamp* Find(std::string_view key);
    const Stamp& Add(std::string key, Stamp stamp);

    /// The most recently used last.
    std::list<Entry> _entries;
    std::unordered_map<std::string_view, std::list<Entry>::iterator> _byKey;
    std::size_t _bytes = 0;
};

}  // namespace Solitaire::Platform
