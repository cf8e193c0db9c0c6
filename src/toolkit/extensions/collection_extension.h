#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/host/random.h"
#include "engine/json.h"

namespace Solitaire::GameUtils {

/// Makes a list a record, so that it can be stored as JSON.
template <class T>
struct ListWrapper {
    std::vector<T> list;
    JSON_FIELDS(list)
};

template <class T>
using ListWrapperStruct = ListWrapper<T>;

namespace CollectionExtension {

/// `list` must not be empty.
template <class T>
const T& GetRandomPos(const std::vector<T>& list) {
    return list[Host().random.Range(0, static_cast<int>(list.size()))];
}

/// Takes a list or a dictionary, or an optional of one or a pointer to one.
template <class Collection>
bool IsNullOrEmpty(const Collection& collection) {
    if constexpr (std::ranges::range<Collection>) {
        return collection.empty();
    } else {
        return !collection || collection->empty();
    }
}

template <class T>
std::vector<T> Join(std::vector<T> list, const std::vector<T>& addList) {
    list.insert(list.end(), addList.begin(), addList.end());
    return list;
}

template <class T>
std::string MakeString(const std::vector<T>& list, std::string_view div) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) text += fmt::format("{}{}", i == 0 ? "" : div, list[i]);
    return text;
}

template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n >= 2; --n) std::swap(list[Host().random.Range(0, n)], list[n - 1]);
}

/// The elements up to and including `index`, and those after it.
template <class T>
std::array<std::vector<T>, 2> Split(const std::vector<T>& list, int index) {
    const auto cut = list.begin() + std::clamp<std::ptrdiff_t>(std::ptrdiff_t{index} + 1, 0, std::ssize(list));
    return {std::vector<T>(list.begin(), cut), std::vector<T>(cut, list.end())};
}

/// A lazy view of `array`, which must outlive it. Reaching an element of another type throws `std::bad_any_cast`.
template <class T>
auto ToEnumerable(const std::vector<std::any>& array) {
    return std::ranges::transform_view(array, [](const std::any& element) { return std::any_cast<T>(element); });
}

/// Wraps around at 32 bits.
inline int Sum(const std::vector<int>& list) {
    std::uint32_t sum = 0;
    for (const int value : list) sum += static_cast<std::uint32_t>(value);
    return static_cast<int>(sum);
}

}  // namespace CollectionExtension
}  // namespace Solitaire::GameUtils
