#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/json_document.h"

/// Makes a struct a record that `ReadJson` and `WriteJson` understand. The fields' names are the keys, in this order.
/// A field is a bool, a number, an enumeration, a string, a record, or a vector or an optional of any of these.
///
///     struct ResultData {
///         std::string gameId;
///         int stars = 0;
///         JSON_FIELDS(gameId, stars)
///     };
#define JSON_FIELDS(...)                                        \
    static constexpr std::string_view kJsonKeys = #__VA_ARGS__; \
    auto JsonFields() {                                         \
        return std::tie(__VA_ARGS__);                           \
    }                                                           \
    auto JsonFields() const {                                   \
        return std::tie(__VA_ARGS__);                           \
    }

namespace Solitaire {
namespace JsonDetail {

template <class T, template <class...> class Family>
inline constexpr bool kIsA = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIsA<Family<Args...>, Family> = true;

template <class Record>
inline constexpr auto kKeys = [] {
    std::array<std::string_view, std::tuple_size_v<decltype(std::declval<Record&>().JsonFields())>> keys;
    std::string_view rest = Record::kJsonKeys;
    for (std::string_view& key : keys) {
        rest.remove_prefix(rest.find_first_not_of(", "));
        key = rest.substr(0, rest.find_first_of(", "));
        rest.remove_prefix(key.size());
    }
    return keys;
}();

template <class T, class Source>
bool Assign(T& target, std::optional<Source> source) {
    if (source) target = static_cast<T>(std::move(*source));
    return source.has_value();
}

/// On failure `where` is the path to the value that does not fit.
template <class T>
bool Read(JsonView json, T& value, std::string& where) {
    if (json.IsNull()) return true;
    if constexpr (std::is_same_v<T, bool>) {
        return Assign(value, json.AsBool());
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        return Read(json, number, where) && Assign(value, std::optional(number));
    } else if constexpr (std::is_integral_v<T>) {
        const auto number = json.AsInteger();
        return number && std::in_range<T>(*number) && Assign(value, number);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Beyond the largest float a number would become infinite, which is written back as null.
        const auto number = json.AsNumber();
        return number && std::abs(*number) <= std::numeric_limits<T>::max() && Assign(value, number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Assign(value, json.AsString());
    } else if constexpr (kIsA<T, std::optional>) {
        value = typename T::value_type{};
        return Read(json, *value, where);
    } else if constexpr (kIsA<T, std::vector>) {
        value.assign(json.Size(), {});
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!Read(json.At(i), value[i], where)) return false;
        }
        return json.IsArray();
    } else {
        auto key = kKeys<T>.begin();
        const auto readField = [&](auto& field) {
            const std::string_view name = *key++;
            if (Read(json[name], field, where)) return true;
            where = std::string(name).append(where.empty() ? "" : ".").append(where);
            return false;
        };
        return json.IsObject() &&
               std::apply([&](auto&... field) { return (readField(field) && ...); }, value.JsonFields());
    }
}

template <class T>
void Write(JsonSlot json, const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        json.Set(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        json.Set(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        json.Set(static_cast<double>(value));
    } else if constexpr (kIsA<T, std::optional>) {
        if (value) Write(json, *value);
    } else if constexpr (kIsA<T, std::vector>) {
        json.MakeArray(value.size());
        for (const auto& element : value) Write(json.Append(), element);
    } else {
        json.MakeObject(kKeys<T>.size());
        auto key = kKeys<T>.begin();
        std::apply([&](const auto&... field) { (Write(json.Add(*key++), field), ...); }, value.JsonFields());
    }
}

}  // namespace JsonDetail

/// Reads over `value`: missing keys and nulls leave a field as it is there, and unknown keys are ignored.
template <class T>
Result<T> ReadJson(JsonView json, T value = {}) {
    std::string where;
    if (!json.IsNull() && JsonDetail::Read(json, value, where)) return value;
    if (where.empty()) return Failure{"JSON of the wrong type"};
    return Failure{"JSON key \"" + where + "\" has the wrong type or is out of range"};
}

template <class T>
Result<T> ReadJson(std::string_view text, T value = {}) {
    const auto document = JsonDocument::Parse(text);
    if (!document) return Failure{document.Error()};
    return ReadJson(document->Root(), std::move(value));
}

template <class T>
std::string WriteJson(const T& value) {
    JsonBuilder builder;
    JsonDetail::Write(builder.Root(), value);
    return builder.Text();
}

}  // namespace Solitaire
