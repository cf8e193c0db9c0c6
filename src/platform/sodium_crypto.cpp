/*
 * Derives a sealing key and a hex identifier from one stored random secret, and encrypts and
 * decrypts texts with that key. The constructor does the deriving once, and the key stays the same
 * from then on. A sealed text is the base64 of nonce, tag and ciphertext in that order, which
 * `Seal` writes and `Unseal` takes apart.
 */
#include "platform/sodium_crypto.h"

#include <cstdlib>

#include <sodium.h>

#include "engine/log.h"
#include "platform/files.h"

namespace Solitaire::Platform {
namespace {

// Changing any of these three makes every installed game a stranger to the service.
constexpr char kContext[crypto_kdf_CONTEXTBYTES + 1] = "patience";
// Distinct numbers give independent keys from the same secret, so the identifier tells nothing of
// the sealing key.
constexpr std::uint64_t kIdentifierSubkey = 1;
constexpr std::uint64_t kSealingSubkey = 2;

constexpr int kAlphabet = sodium_base64_VARIANT_ORIGINAL;
constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of tag make 40, so a secret of 3 bytes becomes a box of 43, or 60
// characters of base64.
constexpr std::size_t kSealOverhead = kNonceBytes + crypto_secretbox_MACBYTES;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string LoadOrMakeSecret(const std::filesystem::path& file) {
    if (const auto aside = SetAsideUnlessRegular(file)) ReportSetAside(file, *aside);
    if (const auto stored = ReadPrivateFile(file)) {
        if (stored->size() == crypto_kdf_KEYBYTES) return *stored;
        Log::Error("The device's key is damaged; setting it aside and making a new one");
        SetAside(file);
    }
    std::string secret(crypto_kdf_KEYBYTES, '\0');
    crypto_kdf_keygen(Room(secret));
    if (CreateDurably(file, secret)) return secret;
    // Another game that started at the same moment made it first; both are to be the same device.
    if (const auto made = ReadPrivateFile(file); made && made->size() == crypto_kdf_KEYBYTES) return *made;
    Log::Error("The device's key cannot be kept in {}", file.string());
    return secret;
}

}  // namespace

SodiumCrypto::SodiumCrypto(const std::filesystem::path& secretFile) {
    static_assert(sizeof _sealingKey == crypto_secretbox_KEYBYTES);
    // Must come before any other call to libsodium; it returns 1 if already initialised, so only a
    // negative result is fatal.
    if (sodium_init() < 0) std::abort();
    const std::string secret = LoadOrMakeSecret(secretFile);
    crypto_kdf_derive_from_key(_sealingKey.data(), _sealingKey.size(), kSealingSubkey, kContext, Bytes(secret));

    unsigned char identifier[16];
    char hex[2 * sizeof identifier + 1];
    crypto_kdf_derive_from_key(identifier, sizeof identifier, kIdentifierSubkey, kContext, Bytes(secret));
    _identifier = sodium_bin2hex(hex, sizeof hex, identifier, sizeof identifier);
}

std::string SodiumCrypto::EncodeBase64(std::string_view bytes) const {
    // The encoded length counts a closing null, which is dropped below: 3 bytes need 5 characters
    // here and leave 4.
    std::string text(sodium_base64_encoded_len(bytes.size(), kAlphabet), '\0');
    sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), kAlphabet);
    text.pop_back();
    return text;
}

std::optional<std::string> SodiumCrypto::DecodeBase64(std::string_view text) const {
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    // With no characters to ignore and no end pointer, a stray space or anything after the base64
    // fails the whole text.
    if (sodium_base642bin(Room(bytes), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr, kAlphabet)) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

std::string SodiumCrypto::Seal(std::string_view secret) const {
    std::string box(kSealOverhead + secret.size(), '\0');
    // A fresh nonce for each call, so sealing the same secret twice gives different texts.
    randombytes_buf(Room(box), kNonceBytes);
    crypto_secretbox_easy(Room(box) + kNonceBytes, Bytes(secret), secret.size(), Room(box), _sealingKey.data());
    return EncodeBase64(box);
}

std::optional<std::string> SodiumCrypto::Unseal(std::string_view sealed) const {
    const auto box = DecodeBase64(sealed);
    // A shorter box would make the subtraction below wrap around; one of exactly 40 bytes holds an
    // empty secret.
    if (!box || box->size() < kSealOverhead) return std::nullopt;
    std::string secret(box->size() - kSealOverhead, '\0');
    const unsigned char* nonce = Bytes(*box);
    if (crypto_secretbox_open_easy(Room(secret), nonce + kNonceBytes, box->size() - kNonceBytes, nonce,
                                   _sealingKey.data())) {
        return std::nullopt;
    }
    return secret;
}

}  // namespace Solitaire::Platform
