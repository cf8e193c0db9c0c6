#include "service/log_text.h"

#include <algorithm>
#include <cctype>

#include "engine/json.h"
#include "engine/utf8.h"
#include "service/velquin_connect.h"

namespace Solitaire::GameScripts {
namespace {

constexpr std::size_t kLongestLine = 1000;
/// Far more is searched than is shown, so that the cut never leaves half a secret unrecognised.
constexpr std::size_t kLongestSearched = 16 * kLongestLine;
constexpr std::string_view kMask = "***";
constexpr std::string_view kSecretKeyWords[] = {"token", "password", "secret", "credential", "authorization"};
constexpr std::size_t kNone = std::string::npos;

bool IsWordCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_' || character == '-';
}

std::size_t EndOfWord(std::string_view text, std::size_t from) {
    while (from < text.size() && IsWordCharacter(text[from])) ++from;
    return from;
}

std::size_t Skip(std::string_view text, std::size_t from, std::string_view characters) {
    return std::min(text.find_first_not_of(characters, from), text.size());
}

std::string AsInJson(const std::string& text) {
    const std::string quoted = WriteJson(text);
    return quoted.substr(1, quoted.size() - 2);
}

/// Undoes the escapes that JSON allows but does not need, at any depth of nesting, so that a key or a secret has only
/// one spelling.
std::string Unescaped(std::string_view text) {
    constexpr std::size_t kEscapeLength = 5;
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t after = Skip(text, at, "\\");
        if (after == at) {
            plain += text[at++];
            continue;
        }
        std::optional<std::string> character;
        std::size_t end = after;
        if (text.substr(after, 1) == "u") {
            // A character beyond the basic plane is written as two escapes, each of which alone reads as U+FFFD.
            for (const std::size_t length : {2 * kEscapeLength + 1, kEscapeLength}) {
                const auto read = ReadJson<std::string>("\"\\" + std::string(text.substr(after, length)) + '"');
                const bool oneCharacter = read && Utf8::Next(*read, 0) == read->size();
                if (!oneCharacter) continue;
                character = *read;
                end = after + length;
                break;
            }
        }
        if (character) {
            plain += AsInJson(*character);
        } else if (text.substr(after, 1) != "/") {
            plain += text.substr(at, after - at);
        }
        at = end;
    }
    return plain;
}

/// A text with some of it marked as secret. Every search sees the whole text, so one find cannot hide another.
struct Marked {
    void Mark(std::size_t begin, std::size_t end) { std::fill(secret.begin() + begin, secret.begin() + end, true); }

    std::string Masked() const {
        std::string masked;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (!secret[at]) {
                masked += text[at];
            } else if (at == 0 || !secret[at - 1]) {
                masked += kMask;
            }
        }
        return masked;
    }

    std::string text;
    std::vector<bool> secret = std::vector<bool>(text.size());
};

void MarkEvery(Marked& line, std::string_view secret) {
    if (secret.empty()) return;
    for (std::size_t at = line.text.find(secret); at != kNone; at = line.text.find(secret, at + 1)) {
        line.Mark(at, at + secret.size());
    }
}

/// Where the content of a string ends whose quotes are each escaped by `depth` backslashes.
std::size_t EndOfString(std::string_view text, std::size_t from, std::size_t depth) {
    std::size_t backslashes = 0;
    for (std::size_t at = from; at < text.size(); ++at) {
        if (text[at] == '"' && backslashes % (2 * depth + 2) == depth) return at - depth;
        backslashes = text[at] == '\\' ? backslashes + 1 : 0;
    }
    return text.size();
}

/// Marks the value of a key that ends at `keyEnd`, if one follows.
void MarkValue(Marked& line, std::size_t keyEnd) {
    const std::string& text = line.text;
    const std::size_t separator = Skip(text, keyEnd, "\\\"' \t\r\n");
    if (separator == text.size() || (text[separator] != ':' && text[separator] != '=')) return;

    std::size_t begin = Skip(text, separator + 1, " \t\r\n");
    const std::size_t opener = Skip(text, begin, "\\");
    if (opener == text.size()) return;
    std::size_t end = text.size();
    if (text[opener] == '"') {
        end = EndOfString(text, opener + 1, opener - begin);
        begin = opener + 1;
    } else if (text[opener] != '{' && text[opener] != '[') {
        end = std::min(text.find_first_of(",&}\"\n", begin), end);
    }
    line.Mark(begin, end);
}

bool NamesASecret(std::string word) {
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(kSecretKeyWords, [&](std::string_view key) { return word.find(key) != kNone; });
}

bool BelongsToMailAddress(char character) {
    return IsWordCharacter(character) || character == '.' || character == '+' ||
           static_cast<unsigned char>(character) >= 0x80;
}

/// Marks whatever reads as an e-mail address: a name, an "@" and a domain with a dot.
void MarkMailAddresses(Marked& line) {
    const std::string& text = line.text;
    for (std::size_t at = text.find('@'); at != kNone; at = text.find('@', at + 1)) {
        std::size_t begin = at;
        while (begin > 0 && BelongsToMailAddress(text[begin - 1])) --begin;
        std::size_t end = at + 1;
        while (end < text.size() && BelongsToMailAddress(text[end])) ++end;
        if (begin < at && std::string_view(text).substr(at + 1, end - at - 1).find('.') != kNone) line.Mark(begin, end);
    }
}

/// Marks the user name and password of every address that has them, as in "https://name:password@host/".
void MarkUserInfo(Marked& line) {
    const std::string& text = line.text;
    for (std::size_t at = text.find("://"); at != kNone; at = text.find("://", at + 1)) {
        const std::size_t begin = at + 3;
        const std::size_t end = std::min(text.find_first_of("/?#\"' \t\r\n", begin), text.size());
        const std::size_t last = std::string_view(text).substr(begin, end - begin).rfind('@');
        if (last != kNone) line.Mark(begin, begin + last);
    }
}

void MarkByShape(Marked& line) {
    MarkMailAddresses(line);
    MarkUserInfo(line);
    const std::string& text = line.text;
    for (std::size_t at = 0; at < text.size(); ++at) {
        std::size_t end = EndOfWord(text, at);
        // Every JSON Web Token begins with the Base64 of `{"`.
        if (text.compare(at, 3, "eyJ") == 0) {
            while (end < text.size() && std::string_view(".+/=").find(text[end]) != kNone)
                end = EndOfWord(text, end + 1);
            line.Mark(at, end);
        } else if (NamesASecret(text.substr(at, end - at))) {
            MarkValue(line, end);
        }
        at = end;
    }
}

}  // namespace

std::string ForLog(std::string_view text, std::vector<std::string> moreSecrets) {
    std::vector<std::string> secrets = std::move(moreSecrets);
    if (const VelquinConnect* client = VelquinConnect::Instance()) {
        std::ranges::move(client->Secrets(), std::back_inserter(secrets));
    }

    Marked marked{Unescaped(text.substr(0, kLongestSearched))};
    MarkByShape(marked);
    for (const std::string& secret : secrets) {
        MarkEvery(marked, secret);
        MarkEvery(marked, Unescaped(AsInJson(secret)));
    }

    std::string line = marked.Masked();
    const bool cut = line.size() > kLongestLine || text.size() > kLongestSearched;
    line = Utf8::Sanitized(std::string_view(line).substr(0, kLongestLine));
    std::ranges::replace(line, '\n', ' ');
    return cut ? fmt::format("{}... ({} bytes)", line, text.size()) : line;
}

}  // namespace Solitaire::GameScripts
