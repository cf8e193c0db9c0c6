#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "service/records/account.h"

namespace Solitaire::GameScripts {

/// The middle part of a JSON Web Token, decoded from either Base64 alphabet. Its signature is the service's to check.
std::optional<std::string> DecodeTokenPayload(std::string_view token);

/// Nothing unless the text is a JSON object. A claim that is not text, as `exp` often is not, reads as empty.
std::optional<Kestrune::Model::SerializedData::VqTokenData> ReadTokenPayload(std::string_view text);

}  // namespace Solitaire::GameScripts
