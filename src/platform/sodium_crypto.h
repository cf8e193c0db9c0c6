#pragma once

#include <array>
#include <filesystem>

#include "engine/host/crypto.h"

namespace Solitaire::Platform {

/// Derives the sealing key and the device's identifier from one random secret, which is kept in a file.
class SodiumCrypto final : public Crypto {
public:
    /// Makes the file at first start. If it cannot be kept, that is logged and the secret lasts for this run.
    explicit SodiumCrypto(const std::filesystem::path& secretFile);

    const std::string& DeviceIdentifier() const { return _identifier; }

    std::string EncodeBase64(std::string_view bytes) const override;
    std::optional<std::string> DecodeBase64(std::string_view text) const override;
    std::string Seal(std::string_view secret) const override;
    std::optional<std::string> Unseal(std::string_view sealed) const override;

private:
    std::array<unsigned char, 32> _sealingKey{};
    std::string _identifier;
};

}  // namespace Solitaire::Platform
