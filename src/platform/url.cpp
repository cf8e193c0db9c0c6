/*
 * Judges addresses by their parts. Host, user name and password come from curl's own parser
 * through PieceOf, while SchemeOf reads the scheme by hand, so that it also serves mailto
 * addresses. A malformed address yields empty parts, and the public checks build on that.
 */
#include "platform/url.h"

#include <algorithm>
#include <cctype>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "platform/owned.h"

namespace Solitaire::Platform {
namespace {

/// Empty if the address is malformed.
std::string PieceOf(const std::string& url, CURLUPart which) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    // c_str() ends at the first NUL, so without the check for control characters curl would judge
    // only what stands before it.
    if (HasControlCharacters(url) || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    char* text = nullptr;
    curl_url_get(parsed.get(), which, &text, 0);
    const Owned<char, curl_free> piece(text);
    return piece ? piece.get() : "";
}

/// In lower case, as curl compares it; empty if the address has none.
std::string SchemeOf(std::string_view url) {
    const std::string_view scheme = url.substr(0, url.find(':'));
    const auto isSchemeCharacter = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    // Without a colon, find returns npos and the scheme is the whole text, so equal sizes mean
    // that there is none.
    if (scheme.size() == url.size() || scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme[0])) ||
        !std::ranges::all_of(scheme, isSchemeCharacter)) {
        return {};
    }
    std::string lower(scheme);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

bool IsLoopbackUrl(const std::string& url) {
    const std::string host = PieceOf(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

bool IsPrivateUrl(const std::string& url) {
    // A malformed address has no host here, so it is not private even if it begins with https.
    if (PieceOf(url, CURLUPART_HOST).empty()) return false;
    const std::string scheme = SchemeOf(url);
    return scheme == "https" || (scheme == "http" && IsLoopbackUrl(url));
}

bool HasUserInfo(const std::string& url) {
    return !PieceOf(url, CURLUPART_USER).empty() || !PieceOf(url, CURLUPART_PASSWORD).empty();
}

std::optional<std::string> OpenableUrl(std::string_view url) {
    const std::string scheme = SchemeOf(url);
    if (HasControlCharacters(url) || (scheme != "http" && scheme != "https" && scheme != "mailto")) return std::nullopt;
    return scheme + std::string(url.substr(scheme.size()));
}

bool HasControlCharacters(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
}

}  // namespace Solitaire::Platform
