#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Solitaire::LocalService {

/// Must precede the rest; may be repeated.
void InitCrypto();

/// From `low` to `high`, both included.
int RandomInt(int low, int high);
/// Letters and digits that are not mistaken for one another, worth five bits each.
std::string RandomText(int length);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// 32 hexadecimal digits.
std::string Digest(std::string_view text);
/// Takes as long wherever the two differ.
bool SameSecret(std::string_view a, std::string_view b);

std::string HashPassword(std::string_view password, bool cheaply);
bool PasswordMatches(const std::string& hash, std::string_view password);

/// A JSON Web Token, signed with HS256.
std::string SignToken(std::string_view payload, std::string_view key);
/// The payload of a token that this key signed.
std::optional<std::string> OpenToken(std::string_view token, std::string_view key);

}  // namespace Solitaire::LocalService
