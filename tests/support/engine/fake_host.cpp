#include "support/engine/fake_host.h"

#include <sodium.h>

#include "engine/utf8.h"

namespace Solitaire::Testing {
namespace {

// The map needs a transparent comparator such as std::less<> to be searched by string_view.
template <class Map>
std::optional<typename Map::mapped_type> Lookup(const Map& map, std::string_view key) {
    const auto entry = map.find(key);
    if (entry == map.end()) return {};
    return entry->second;
}

}  // namespace

std::optional<std::string> FakeAssets::ReadText(std::string_view path) {
    return Lookup(texts, path);
}

AudioDevice::Voice FakeAudio::Play(const AudioClip& clip, float volume, bool loop) {
    sounds.push_back({clip.path, volume, loop});
    return std::ssize(sounds) - 1;
}

std::string FakeCrypto::EncodeBase64(std::string_view bytes) const {
    // The length includes the closing zero: three bytes need a buffer of 5 for 4 characters.
    // Building the result from the returned pointer drops the zero.
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    return sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                             bytes.size(), sodium_base64_VARIANT_ORIGINAL);
}

std::optional<std::string> FakeCrypto::DecodeBase64(std::string_view text) const {
    // Decoded bytes are never more than the characters they come from, so this size is enough; it
    // is cut to `length` at the end.
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return {};
    }
    return bytes.substr(0, length);
}

bool FakeDevice::OpenUrl(std::string_view url, Action /*failed*/) {
    openedUrls.emplace_back(url);
    return true;
}

ShareOutcome FakeDevice::Share(std::string_view link) {
    clipboard = link;
    return ShareOutcome::Copied;
}

std::string FakeHttp::Call::Header(std::string_view name) const {
    for (const auto& [key, value] : request.headers) {
        if (key == name) return value;
    }
    return {};
}

void FakeHttp::Send(HttpRequest request, Completion completion) {
    calls.push_back(std::make_unique<Call>(Call{std::move(request), std::move(completion)}));
    if (server) server(*calls.back());
}

void FakeHttp::Poll() {
    // The count is fixed first, so calls sent by a completion wait for the next Poll. Indexing
    // stays valid when they make the vector grow.
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        Call& call = *calls[i];
        // The completion is taken out before it runs, so it runs once, even if the call is given
        // another result later.
        if (call.result && call.completion) std::exchange(call.completion, nullptr)(*call.result);
    }
}

std::vector<FakeHttp::Call*> FakeHttp::To(std::string_view urlEnd) const {
    std::vector<Call*> found;
    for (const auto& call : calls) {
        if (call->request.url.ends_with(urlEnd)) found.push_back(call.get());
    }
    return found;
}

float FakeRenderer::MeasureText(std::string_view line, const Font& font) {
    float width = 0;
    // Steps by character rather than byte, so a dash of three bytes counts once.
    for (std::size_t i = 0; i < line.size(); i = Utf8::Next(line, i)) width += font.size / 2;
    return width;
}

std::optional<SettingsStore::Value> MemorySettings::Find(std::string_view key) {
    return Lookup(values, key);
}

}  // namespace Solitaire::Testing
