#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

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

/// A list from outside whose rows are read one by one: a row that cannot be read is left out, and the rest stand.
/// A null row is no row. Where every row of a list that had some is left out, the list cannot be read.
template <class Row>
struct Rows : std::vector<Row> {
    using std::vector<Row>::vector;
};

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

/// Where a read has got to, as `friends[2].id`: on failure, the value that does not fit. And what it left out.
struct Reading {
    std::string path;
    std::vector<std::string>* leftOut = nullptr;
};

inline std::string Unfit(std::string_view path) {
    if (path.empty()) return "JSON of the wrong type";
    return "JSON key \"" + std::string(path) + "\" has the wrong type or is out of range";
}

template <class T>
bool Read(JsonView json, T& value, Reading& reading);

/// Reads a value that the last `added` characters of the path lead to, and steps back unless the read fails, so that
/// a failure's path names the value that does not fit.
template <class T>
bool ReadStep(JsonView json, T& value, Reading& reading, std::size_t added) {
    if (!Read(json, value, reading)) return false;
    reading.path.resize(reading.path.size() - added);
    return true;
}

template <class T>
bool ReadKey(JsonView object, std::string_view key, T& value, Reading& reading) {
    const std::size_t mark = reading.path.size();
    if (mark > 0) reading.path += '.';
    reading.path += key;
    return ReadStep(object[key], value, reading, reading.path.size() - mark);
}

template <class T>
bool ReadIndex(JsonView array, std::size_t index, T& value, Reading& reading) {
    const std::size_t mark = reading.path.size();
    reading.path.append("[").append(std::to_string(index)).append("]");
    return ReadStep(array.At(index), value, reading, reading.path.size() - mark);
}

template <class Row>
bool ReadRows(JsonView json, Rows<Row>& rows, Reading& reading) {
    if (!json.IsArray()) return false;
    rows.clear();
    rows.reserve(json.Size());
    std::optional<std::string> firstUnfit;
    for (std::size_t i = 0; i < json.Size(); ++i) {
        if (json.At(i).IsNull()) continue;
        Row row{};
        const std::size_t mark = reading.path.size();
        if (ReadIndex(json, i, row, reading)) {
            rows.push_back(std::move(row));
            continue;
        }
        if (!firstUnfit) firstUnfit = reading.path;
        if (reading.leftOut) reading.leftOut->push_back(Unfit(reading.path));
        reading.path.resize(mark);
    }
    if (!rows.empty() || !firstUnfit) return true;
    reading.path = *firstUnfit;
    return false;
}

template <class T>
bool Read(JsonView json, T& value, Reading& reading) {
    if (json.IsNull()) return true;
    if constexpr (std::is_same_v<T, bool>) {
        return Assign(value, json.AsBool());
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        return Read(json, number, reading) && Assign(value, std::optional(number));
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
        return Read(json, *value, reading);
    } else if constexpr (kIsA<T, Rows>) {
        return ReadRows(json, value, reading);
    } else if constexpr (kIsA<T, std::vector>) {
        value.assign(json.Size(), {});
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!ReadIndex(json, i, value[i], reading)) return false;
        }
        return json.IsArray();
    } else {
        auto key = kKeys<T>.begin();
        const auto readField = [&](auto& field) { return ReadKey(json, *key++, field, reading); };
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
    } else if constexpr (kIsA<T, std::vector> || kIsA<T, Rows>) {
        json.MakeArray(value.size());
        for (const auto& element : value) Write(json.Append(), element);
    } else {
        json.MakeObject(kKeys<T>.size());
        auto key = kKeys<T>.begin();
        std::apply([&](const auto&... field) { (Write(json.Add(*key++), field), ...); }, value.JsonFields());
    }
}

}  // namespace JsonDetail

/// Reads over `value`: missing keys and nulls leave a field as it is there, and unknown keys are ignored. Each row of
/// `Rows` that is left out adds its reason to `leftOut`, when given.
template <class T>
Result<T> ReadJson(JsonView json, T value = {}, std::vector<std::string>* leftOut = nullptr) {
    JsonDetail::Reading reading{.leftOut = leftOut};
    if (!json.IsNull() && JsonDetail::Read(json, value, reading)) return value;
    return Failure{JsonDetail::Unfit(reading.path)};
}

template <class T>
Result<T> ReadJson(std::string_view text, T value = {}, std::vector<std::string>* leftOut = nullptr) {
    const auto document = JsonDocument::Parse(text);
    if (!document) return Failure{document.Error()};
    return ReadJson(document->Root(), std::move(value), leftOut);
}

template <class T>
std::string WriteJson(const T& value) {
    JsonBuilder builder;
    JsonDetail::Write(builder.Root(), value);
    return builder.Text();
}

}  // namespace Solitaire
