/*
 * Wraps libsodium for random values, digests, password hashes and signed tokens. Encode and Decode
 * do the base64 work in both directions, their variant telling the ordinary alphabet from that of
 * tokens. SignToken and OpenToken mirror each other: both compute Signature over the header and
 * payload in encoded form, so a token is checked before its payload is decoded.
 */
#include "local_service/crypto.h"

#include <stdexcept>

#include <sodium.h>

namespace Solitaire::LocalService {
namespace {

// JSON Web Tokens use the URL alphabet and leave out the padding.
constexpr int kTokenAlphabet = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string Encode(std::string_view bytes, int variant) {
    // The length includes a closing zero, which pop_back drops again: 3 bytes need 5 characters
    // here and yield 4.
    std::string text(sodium_base64_encoded_len(bytes.size(), variant), '\0');
    sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), variant);
    text.pop_back();
    return text;
}

std::optional<std::string> Decode(std::string_view text, int variant) {
    // Decoded bytes never outnumber the characters, so this is room enough until the real length
    // is known.
    std::string bytes(text.size(), '\0');
    size_t length = 0;
    // No characters are set to be ignored and no end pointer is passed, so a stray character
    // anywhere fails the whole text.
    if (sodium_base642bin(Buffer(bytes), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr, variant)) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

std::string Signature(std::string_view text, std::string_view key) {
    crypto_auth_hmacsha256_state state;
    std::string mac(crypto_auth_hmacsha256_BYTES, '\0');
    crypto_auth_hmacsha256_init(&state, Bytes(key), key.size());
    crypto_auth_hmacsha256_update(&state, Bytes(text), text.size());
    crypto_auth_hmacsha256_final(&state, Buffer(mac));
    return Encode(mac, kTokenAlphabet);
}

}  // namespace

void InitCrypto() {
    // A repeated call returns 1, which is no failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

int RandomInt(int low, int high) {
    // The bound itself is never drawn, hence the + 1. `high` must not be below `low`.
    return low + static_cast<int>(randombytes_uniform(high - low + 1));
}

std::string RandomText(int length) {
    constexpr std::string_view kLetters = "abcdefghijkmnpqrstuvwxyz23456789";
    std::string text(length, '\0');
    for (char& c : text) c = kLetters[randombytes_uniform(kLetters.size())];
    return text;
}

std::string ToBase64(std::string_view bytes) {
    return Encode(bytes, sodium_base64_VARIANT_ORIGINAL);
}

std::optional<std::string> FromBase64(std::string_view text) {
    return Decode(text, sodium_base64_VARIANT_ORIGINAL);
}

std::string Digest(std::string_view text) {
    unsigned char hash[16];
    char hex[2 * sizeof hash + 1];
    // Unkeyed, so the same text gives the same digest on every run.
    crypto_generichash(hash, sizeof hash, Bytes(text), text.size(), nullptr, 0);
    return sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
}

bool SameSecret(std::string_view a, std::string_view b) {
    // sodium_memcmp reads the same number of bytes from both, so the sizes must agree first.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string HashPassword(std::string_view password, bool cheaply) {
    char hash[crypto_pwhash_STRBYTES];
    // The resulting string holds its own salt and limits. PasswordMatches therefore needs no
    // `cheaply`, and hashing one password twice gives two different strings.
    if (crypto_pwhash_str(hash, password.data(), password.size(),
                          cheaply ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          cheaply ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE)) {
        throw std::runtime_error("not enough memory to hash a password");
    }
    return hash;
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string SignToken(std::string_view payload, std::string_view key) {
    const std::string text =
        Encode(R"({"alg":"HS256","typ":"JWT"})", kTokenAlphabet) + '.' + Encode(payload, kTokenAlphabet);
    return text + '.' + Signature(text, key);
}

std::optional<std::string> OpenToken(std::string_view token, std::string_view key) {
    // The signature follows the last dot and covers all before it: "h.p.s" splits into "h.p" and
    // "s".
    const size_t lastDot = token.rfind('.');
    if (lastDot == token.npos) return std::nullopt;
    const std::string_view text = token.substr(0, lastDot);
    if (!SameSecret(token.substr(lastDot + 1), Signature(text, key))) return std::nullopt;
    // Skips the header, whose content is not consulted: "h.p" leaves "p". A payload that is not
    // valid base64 also returns nothing.
    return Decode(text.substr(text.find('.') + 1), kTokenAlphabet);
}

}  // namespace Solitaire::LocalService
