#include "app/config.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/core.h>

#include "platform/files.h"
#include "platform/url.h"
#include "service/money.h"

namespace Solitaire::App {
namespace {

using Scenes::GameConfig;
using Fault = std::optional<Failure>;

constexpr int kMaxMatchMinutes = 24 * 60;
constexpr std::size_t kMatchPiles = 13;
constexpr std::size_t kLongestTierType = 16;

Failure At(std::string_view key, std::string_view complaint) {
    return {fmt::format("\"{}\" {}", key, complaint)};
}

std::string_view KindOf(JsonView value) {
    if (value.IsObject()) return "an object";
    if (value.IsArray()) return "an array";
    if (value.AsString()) return "a string";
    return value.AsNumber() ? "a number" : "something else";
}

/// A configuration in which every key that there can be has a value.
JsonDocument Model() {
    return *JsonDocument::Parse(WriteJson(GameConfig{.location = GameConfig::Location{}, .tiers = {{}}}));
}

Fault CheckShape(JsonView value, JsonView model, const std::string& key) {
    if (key == "location" && value.IsNull()) return std::nullopt;
    if (KindOf(value) != KindOf(model)) return At(key, fmt::format("must be {}", KindOf(model)));
    for (std::size_t i = 0; i < value.Size(); ++i) {
        if (auto fault = CheckShape(value.At(i), model.At(0), fmt::format("{}[{}]", key, i))) return fault;
    }
    if (!value.IsObject()) return std::nullopt;

    const std::string prefix = key.empty() ? "" : key + ".";
    for (const std::string& name : value.Keys()) {
        if (!model.Has(name)) return At(prefix + name, "is not a known key");
        if (auto fault = CheckShape(value[name], model[name], prefix + name)) return fault;
    }
    // Only these two are merged with what lies beneath; a position or a tier is given whole.
    if (key.empty() || key == "paths") return std::nullopt;
    for (const std::string& name : model.Keys()) {
        if (!value.Has(name)) return At(prefix + name, "is missing");
    }
    return std::nullopt;
}

/// A tier's type goes into the path of the paid search.
Fault CheckTier(const GameConfig::Tier& tier, const std::string& key) {
    const bool plain = std::ranges::all_of(tier.type, [](unsigned char c) { return std::isalnum(c); });
    if (tier.type.empty() || tier.type.size() > kLongestTierType || !plain) {
        return At(key + ".type", fmt::format("must be 1 to {} letters or digits", kLongestTierType));
    }
    if (!GameScripts::CentsOf(tier.entry)) return At(key + ".entry", "must be an amount such as 1.80");
    if (!GameScripts::CentsOf(tier.prize)) return At(key + ".prize", "must be an amount such as 1.80");
    return std::nullopt;
}

Fault CheckValues(const GameConfig& config) {
    const std::pair<std::string_view, const std::string&> addresses[] = {
        {"api_url", config.api_url},         {"account_site", config.account_site}, {"version_url", config.version_url},
        {"landing_url", config.landing_url}, {"chat_url", config.chat_url},
    };
    for (const auto& [key, url] : addresses) {
        if (!url.empty() && !Platform::IsPrivateUrl(url)) {
            return At(key, "must be an https:// address, or an http:// address on loopback");
        }
    }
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
    for (std::size_t i = 0; i < config.tiers.size(); ++i) {
        if (auto fault = CheckTier(config.tiers[i], fmt::format("tiers[{}]", i))) return fault;
    }
    const auto [lat, lon] = config.location.value_or(GameConfig::Location{});
    if (std::abs(lat) > 90) return At("location.lat", "must be from -90 to 90");
    if (std::abs(lon) > 180) return At("location.lon", "must be from -180 to 180");
    return std::nullopt;
}

}  // namespace

Result<GameConfig> Override(GameConfig config, std::string_view json) {
    const auto document = JsonDocument::Parse(json);
    if (!document) return Failure{document.Error()};
    const JsonView root = document->Root();
    if (!root.IsObject()) return Failure{"the configuration must be a JSON object"};
    static const JsonDocument model = Model();
    if (auto fault = CheckShape(root, model.Root(), "")) return *fault;

    if (root.Has("location")) config.location.reset();
    auto merged = ReadJson(root, std::move(config));
    if (auto fault = merged ? CheckValues(*merged) : std::nullopt) return *fault;
    return merged;
}

Result<GameConfig> LoadConfig(const std::filesystem::path& file) {
    auto config = Override({}, kDefaultConfig);
    if (config) config = Override(*config, kBuiltInConfig);
    if (!config) return Failure{"built-in configuration: " + config.Error()};
    if (file.empty()) return config;

    const auto text = Platform::ReadFile(file);
    if (!text) return Failure{"--config: " + file.string() + " cannot be read"};
    config = Override(*config, *text);
    if (!config) return Failure{file.string() + ": " + config.Error()};
    return config;
}

}  // namespace Solitaire::App
