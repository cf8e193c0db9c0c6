#pragma once

#include <string>

namespace Solitaire {

/// One tier of stakes. The amounts are texts as the configuration gives them, shown through `StakeText`.
struct GameData {
    std::string gameType;
    std::string entry;
    std::string prize;
};

}  // namespace Solitaire
