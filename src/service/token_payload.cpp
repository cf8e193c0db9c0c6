#include "service/token_payload.h"

#include <algorithm>

#include "engine/host/crypto.h"

namespace Solitaire::GameScripts {

using namespace Kestrune::Model::SerializedData;

std::optional<std::string> DecodeTokenPayload(std::string_view token) {
    if (std::ranges::count(token, '.') < 2) return std::nullopt;
    token.remove_prefix(token.find('.') + 1);
    std::string payload(token.substr(0, token.find('.')));
    std::ranges::replace(payload, '-', '+');
    std::ranges::replace(payload, '_', '/');
    payload.append((4 - payload.size() % 4) % 4, '=');
    return Host().crypto.DecodeBase64(payload);
}

std::optional<VqTokenData> ReadTokenPayload(std::string_view text) {
    const auto document = JsonDocument::Parse(text);
    if (!document || !document->Root().IsObject()) return std::nullopt;
    const auto claim = [&](std::string_view key) { return document->Root()[key].AsString().value_or(""); };
    const auto vrs = ReadJson<VrsData>(document->Root()["vrs"]);
    return VqTokenData{claim("uid"), claim("usn"), claim("ust"), claim("prj"), vrs ? *vrs : VrsData{}, claim("exp")};
}

}  // namespace Solitaire::GameScripts
