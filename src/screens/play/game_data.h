#pragma once

#include <string>

namespace Solitaire {

/// One tier of stakes. The amounts are texts, shown as they are.
struct GameData {
    std::string gameType;
    std::string entry;
    std::string prize;
};

}  // namespace Solitaire
