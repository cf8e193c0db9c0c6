#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/host/host.h"

namespace Solitaire {

/// Base64, and the sealing of secrets with a key that never leaves this device.
class Crypto {
public:
    virtual ~Crypto() = default;

    /// The standard alphabet, with padding.
    virtual std::string EncodeBase64(std::string_view bytes) const = 0;
    virtual std::optional<std::string> DecodeBase64(std::string_view text) const = 0;

    /// Text that is fit for the settings store.
    virtual std::string Seal(std::string_view secret) const = 0;
    /// Nothing for text that this device did not seal, or that has been changed.
    virtual std::optional<std::string> Unseal(std::string_view sealed) const = 0;
};

}  // namespace Solitaire
