#pragma once

#include <locale>
#include <optional>
#include <string>

namespace Solitaire::GameUtils {

/// Supplies one culture's way of writing dates and times, and leaves all other formatting alone.
struct CustomProvider {
    enum class FormatType { DateTime, Number };

    explicit CustomProvider(std::string name) : cultureName(std::move(name)) {}
    explicit CustomProvider(const std::locale& culture) : cultureName(culture.name()) {}

    /// Nothing for any type but `DateTime`, and for a culture that this machine does not know.
    std::optional<std::locale> GetFormat(FormatType formatType) const;

    std::string cultureName;
};

}  // namespace Solitaire::GameUtils
