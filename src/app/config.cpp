/*
 * Builds the game's configuration by laying JSON texts over one another, each overriding the keys
 * it gives. LoadConfig starts from the defaults, adds the built-in text and then an optional file,
 * and sends each through Override. There a text is parsed, checked for repeated keys, held against
 * a model for its shape, merged, and only then judged by its values. The checks return the first
 * fault they meet, so a layer is taken whole or not at all.
 */
#include "app/config.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <ranges>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/url.h"
#include "service/money.h"

namespace Solitaire::App {
namespace {

using Scenes::GameConfig;
using Fault = std::optional<Failure>;

constexpr int kMaxMatchMinutes = 24 * 60;
// The exact length that `pile_codes` must have.
constexpr std::size_t kMatchPiles = 13;
constexpr std::size_t kLongestTierType = 16;
/// Far more than any configuration needs, and little enough to read at once.
constexpr std::size_t kLargestFile = 256 * 1024;

// Key names may be quoted here, but the complaint must never hold the value, which may be a
// credential.
Failure At(std::string_view key, std::string_view complaint) {
    return {fmt::format("\"{}\" {}", key, complaint)};
}

// CheckShape compares kinds by this text and also puts it into its message, so two kinds that must
// be told apart need different words.
std::string_view KindOf(JsonView value) {
    if (value.IsObject()) return "an object";
    if (value.IsArray()) return "an array";
    if (value.AsString()) return "a string";
    return value.AsNumber() ? "a number" : "something else";
}

/// A configuration in which every key that there can be has a value.
JsonDocument Model() {
    // The location is filled in and the tiers get one element, because CheckShape takes the keys
    // of a position and of a tier from here.
    return *JsonDocument::Parse(WriteJson(GameConfig{.location = GameConfig::Location{}, .tiers = {{}}}));
}

/// The text of a configuration file, which must be a regular file of at most `kLargestFile` bytes. A device or a pipe
/// is refused before anything is read from it, and the reading stops at the bound whatever the file claims.
Result<std::string> ReadConfigFile(const std::filesystem::path& file) {
    const std::string name = "--config " + file.string();
    // Without O_NONBLOCK, opening a pipe that nobody writes to would hang before its type could be
    // checked. The check is made on the open descriptor, so it concerns the very file that is
    // read.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return Failure{name + " cannot be read"};
    struct stat status {};
    std::string text;
    // Kept until the end instead of being returned on the spot, so that the descriptor is closed
    // first.
    std::optional<Failure> fault;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        fault = Failure{name + " must be a regular file"};
    } else {
        // One byte more than is allowed, 262145 in all, so that a file that is too large shows
        // itself by filling the buffer.
        text.resize(kLargestFile + 1);
        std::size_t filled = 0;
        while (filled < text.size()) {
            // A read may bring less than was asked for, so only a zero, an error or a full buffer
            // ends the loop.
            const ssize_t got = ::read(descriptor, text.data() + filled, text.size() - filled);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) fault = Failure{name + " cannot be read"};
            if (got <= 0) break;
            filled += static_cast<std::size_t>(got);
        }
        text.resize(filled);
        if (filled > kLargestFile) fault = Failure{fmt::format("{} must be at most {} KB", name, kLargestFile / 1024)};
    }
    ::close(descriptor);
    if (fault) return *fault;
    return text;
}

// Walks the value and the model side by side, with `key` as the path so far, empty at the root.
// For the entry of the first tier it goes from "tiers" to "tiers[0]" to "tiers[0].entry", which is
// how a fault names it.
Fault CheckShape(JsonView value, JsonView model, const std::string& key) {
    // A null takes away the position that a lower layer gave. The key is the full path, so this
    // holds for the top-level one alone.
    if (key == "location" && value.IsNull()) return std::nullopt;
    if (KindOf(value) != KindOf(model)) return At(key, fmt::format("must be {}", KindOf(model)));
    // The model's first element stands for all of them, so a list may have any length.
    for (std::size_t i = 0; i < value.Size(); ++i) {
        if (auto fault = CheckShape(value.At(i), model.At(0), fmt::format("{}[{}]", key, i))) return fault;
    }
    if (!value.IsObject()) return std::nullopt;

    const std::string prefix = key.empty() ? "" : key + ".";
    for (const std::string& name : value.Keys()) {
        // A misspelt key is thus reported rather than silently without effect.
        if (!model.Has(name)) return At(prefix + name, "is not a known key");
        if (auto fault = CheckShape(value[name], model[name], prefix + name)) return fault;
    }
    // Only these two are merged with what lies beneath; a position or a tier is given whole.
    if (key.empty() || key == "paths") return std::nullopt;
    // A tier that gives only its type and entry fails here with "tiers[0].prize" as the missing
    // key.
    for (const std::string& name : model.Keys()) {
        if (!value.Has(name)) return At(prefix + name, "is missing");
    }
    return std::nullopt;
}

/// A path is appended to `api_url`, so it stays below it and changes no other part of the address.
bool IsPlainPath(std::string_view path) {
    // The parameter is an unsigned char because isalnum is undefined for negative values, which a
    // plain char can have.
    const auto plain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '/'; };
    // The empty path needs its own test, since all_of accepts it and the split below yields no
    // part to refuse.
    if (path.empty() || !std::ranges::all_of(path, plain)) return false;
    // A slash at either end or two in a row leaves an empty part, so "/game", "game/" and
    // "game//tasks" are all refused.
    for (const auto part : std::views::split(path, '/')) {
        const std::string_view name(part.begin(), part.end());
        if (name.empty() || name == "." || name == "..") return false;
    }
    return true;
}

// The paths are written back to JSON so that they can be gone through by key, without a list of
// them to keep in step here. Anything but a string counts as empty and so fails.
Fault CheckPaths(const GameConfig::Paths& paths) {
    const auto document = JsonDocument::Parse(WriteJson(paths));
    for (const std::string& name : document->Root().Keys()) {
        if (!IsPlainPath(document->Root()[name].AsString().value_or(""))) {
            return At(
                "paths." + name,
                "must be names of letters, digits, - _ and . joined by /, none of them . or .., such as game/tasks");
        }
    }
    return std::nullopt;
}

/// The address goes into a mail link whole, so it may hold nothing that a link gives a meaning to.
bool IsPlainMailAddress(std::string_view address) {
    // The range leaves out spaces, control characters and everything beyond ASCII.
    const auto plain = [](unsigned char c) {
        return c > ' ' && c < 0x7F && std::string_view("?&#@%<>\"\\").find(c) == std::string_view::npos;
    };
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
    return std::ranges::all_of(address.substr(0, at), plain) && std::ranges::all_of(address.substr(at + 1), plain);
}

/// A tier's type goes into the path of the paid search.
Fault CheckTier(const GameConfig::Tier& tier, const std::string& key) {
    // True for an empty type as well, hence the separate test for emptiness.
    const bool plain = std::ranges::all_of(tier.type, [](unsigned char c) { return std::isalnum(c); });
    if (tier.type.empty() || tier.type.size() > kLongestTierType || !plain) {
        return At(key + ".type", fmt::format("must be 1 to {} letters or digits", kLongestTierType));
    }
    if (!GameScripts::CentsOf(tier.entry)) return At(key + ".entry", "must be an amount such as 1.80");
    if (!GameScripts::CentsOf(tier.prize)) return At(key + ".prize", "must be an amount such as 1.80");
    return std::nullopt;
}

// Judges the merged configuration rather than the text laid on top, so every layer, the defaults
// included, must leave a valid whole.
Fault CheckValues(const GameConfig& config) {
    const std::pair<std::string_view, const std::string&> addresses[] = {
        {"api_url", config.api_url},         {"account_site", config.account_site}, {"version_url", config.version_url},
        {"landing_url", config.landing_url}, {"chat_url", config.chat_url},
    };
    for (const auto& [key, url] : addresses) {
        // An empty address is allowed.
        if (!url.empty() && !Platform::IsPrivateUrl(url)) {
            return At(key, "must be an https:// address, or an http:// address on loopback");
        }
        if (Platform::HasUserInfo(url)) return At(key, "must not hold a user name or a password");
    }
    // The paths are appended as they are, so the closing slash is needed: /v2/ and game/tasks make
    // /v2/game/tasks.
    if (!config.api_url.empty() && !config.api_url.ends_with("/v2/")) return At("api_url", "must end in /v2/");
    if (Platform::HasControlCharacters(config.client_credential)) {
        return At("client_credential", "must not hold control characters");
    }
    if (config.match_minutes < 1 || config.match_minutes > kMaxMatchMinutes) {
        return At("match_minutes", fmt::format("must be from 1 to {}", kMaxMatchMinutes));
    }
    if (config.pile_codes.size() != kMatchPiles) {
        return At("pile_codes", fmt::format("must have {} characters, one for each pile", kMatchPiles));
    }
    if (!config.support_mail.empty() && !IsPlainMailAddress(config.support_mail)) {
        return At("support_mail", "must be a plain address such as help@example.com");
    }
    for (std::size_t i = 0; i < config.tiers.size(); ++i) {
        if (auto fault = CheckTier(config.tiers[i], fmt::format("tiers[{}]", i))) return fault;
        // Looks only at earlier tiers, so the later of two equals is named: if the first and third
        // agree, "tiers[2].type" repeats that of tiers[0].
        for (std::size_t before = 0; before < i; ++before) {
            if (config.tiers[before].type == config.tiers[i].type) {
                return At(fmt::format("tiers[{}].type", i), fmt::format("repeats that of tiers[{}]", before));
            }
        }
    }
    if (auto fault = CheckPaths(config.paths)) return fault;
    // Without a location, a default one is checked in its place. Both limits are inclusive.
    const auto [lat, lon] = config.location.value_or(GameConfig::Location{});
    if (std::abs(lat) > 90) return At("location.lat", "must be from -90 to 90");
    if (std::abs(lon) > 180) return At("location.lon", "must be from -180 to 180");
    return std::nullopt;
}

}  // namespace

// Works on its own copy of the configuration, so a failure leaves the caller's as it was. The
// shape is checked before the merge, which can then count on known keys and kinds.
Result<GameConfig> Override(GameConfig config, std::string_view json) {
    const auto document = JsonDocument::Parse(json);
    if (!document) return Failure{document.Error()};
    const JsonView root = document->Root();
    if (!root.IsObject()) return Failure{"the configuration must be a JSON object"};
    // The parser would keep the last silently, whatever was meant.
    if (const auto repeated = RepeatedKey(json)) return At(*repeated, "is given twice");
    // Built at the first call and kept, since it does not depend on the input.
    static const JsonDocument model = Model();
    if (auto fault = CheckShape(root, model.Root(), "")) return *fault;

    // Has to come before the merge, so that a null leaves no position and a new one does not mix
    // with the old.
    if (root.Has("location")) config.location.reset();
    auto merged = ReadJson(root, std::move(config));
    // If the merge itself failed, the value checks are skipped and its own failure is returned
    // below.
    if (auto fault = merged ? CheckValues(*merged) : std::nullopt) return *fault;
    return merged;
}

// Later layers win: the file over the built-in text, and that over the defaults.
Result<GameConfig> LoadConfig(const std::filesystem::path& file) {
    auto config = Override({}, kDefaultConfig);
    if (config) config = Override(*config, kBuiltInConfig);
    // Reached by a fault in either of the two texts that come with the program, so the message
    // does not blame the player's file.
    if (!config) return Failure{"built-in configuration: " + config.Error()};
    if (file.empty()) return config;

    const auto text = ReadConfigFile(file);
    // This failure already names the file, unlike those of Override, which get the name put in
    // front below.
    if (!text) return Failure{text.Error()};
    config = Override(*config, *text);
    if (!config) return Failure{file.string() + ": " + config.Error()};
    return config;
}

}  // namespace Solitaire::App
