#pragma once

#include <cstdint>
#include <string_view>

#include "engine/host/settings_store.h"
#include "engine/json.h"

/// Further types for the settings store. Nothing is stored under an empty key, and what cannot be read gives the
/// default.
namespace Solitaire::GameUtils::SettingsStoreExtension {

/// Stored as decimal text.
void SetLong(std::string_view prefsName, std::int64_t prefsValue);
std::int64_t GetLong(std::string_view prefsName, std::int64_t prefsDefaultValue);
/// Allows a sign and surrounding white space; 0 for anything else.
std::int64_t StringToLongInt(std::string_view s, bool& parsed);

/// Stored as 1 or 0.
void SetBool(std::string_view prefsName, bool prefsValue);
bool GetBool(std::string_view prefsName, bool prefsDefaultValue);

/// Stores a record as JSON text.
template <class T>
void SetObject(std::string_view prefsName, const T& prefsValue) {
    if (!prefsName.empty()) Host().settings.SetString(prefsName, WriteJson(prefsValue));
}

template <class T>
T GetObject(std::string_view prefsName, T prefsDefaultValue) {
    if (prefsName.empty()) return prefsDefaultValue;
    Result<T> stored = ReadJson<T>(Host().settings.GetString(prefsName));
    return std::move(stored ? *stored : prefsDefaultValue);
}

}  // namespace Solitaire::GameUtils::SettingsStoreExtension
