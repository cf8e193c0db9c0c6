/*
 * Long integers are kept as text and booleans as integers. Writers ignore an empty key, and
 * GetLong relies on the parse flag to tell a stored 0 from text that is no number.
 */
#include "toolkit/extensions/settings_store_extension.h"

#include <algorithm>
#include <charconv>

namespace Solitaire::GameUtils::SettingsStoreExtension {

void SetLong(std::string_view prefsName, std::int64_t prefsValue) {
    if (!prefsName.empty()) Host().settings.SetString(prefsName, std::to_string(prefsValue));
}

std::int64_t GetLong(std::string_view prefsName, std::int64_t prefsDefaultValue) {
    bool parsed = false;
    const std::int64_t value = StringToLongInt(Host().settings.GetString(prefsName), parsed);
    return parsed ? value : prefsDefaultValue;
}

std::int64_t StringToLongInt(std::string_view s, bool& parsed) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    // Blank text makes the search return npos, which min cuts to the length, leaving an empty
    // view.
    s.remove_prefix(std::min(s.find_first_not_of(kSpace), s.size()));
    s = s.substr(0, s.find_last_not_of(kSpace) + 1);
    // from_chars accepts a minus but no plus, so the plus is dropped here. "+-5" keeps its plus
    // and is refused.
    if (s.starts_with('+') && !s.starts_with("+-")) s.remove_prefix(1);

    std::int64_t value = 0;
    const auto [stop, failure] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up: "12a" fails, as does a number beyond 64 bits.
    parsed = failure == std::errc() && stop == s.data() + s.size();
    return parsed ? value : 0;
}

void SetBool(std::string_view prefsName, bool prefsValue) {
    if (!prefsName.empty()) Host().settings.SetInt(prefsName, prefsValue);
}

bool GetBool(std::string_view prefsName, bool prefsDefaultValue) {
    // Any positive stored integer reads as true, zero and negatives as false.
    return Host().settings.GetInt(prefsName, prefsDefaultValue) > 0;
}

}  // namespace Solitaire::GameUtils::SettingsStoreExtension
