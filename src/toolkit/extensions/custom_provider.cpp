/*
 * Copies the global locale with only its time facets replaced. An unknown culture name makes the
 * constructor throw, which becomes an empty result.
 */
#include "toolkit/extensions/custom_provider.h"

#include <stdexcept>

namespace Solitaire::GameUtils {

std::optional<std::locale> CustomProvider::GetFormat(FormatType formatType) const {
    if (formatType != FormatType::DateTime) return {};
    try {
        return std::locale(std::locale(), cultureName, std::locale::time);
    } catch (const std::runtime_error&) {
        return {};
    }
}

}  // namespace Solitaire::GameUtils
