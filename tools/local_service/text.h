#pragma once

#include <cctype>
#include <string>

namespace Solitaire::LocalService {

/// Changes ASCII letters only.
inline std::string LowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace Solitaire::LocalService
