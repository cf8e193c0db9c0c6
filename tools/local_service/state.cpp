#include "local_service/state.h"

#include <nlohmann/json.hpp>

namespace Solitaire::LocalService {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Stake, entry, prize)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Account, id, role, name, avatar, email, passwordHash, deviceDigest, linkedMember,
                                   coins, qor, stars, friendsOnly, tasksDone)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Friendship, id, from, to, confirmed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Seat, account, started, score, finished, sawResult)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Match, id, mode, status, type, stake, deal, created, seats)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(State, port, lastId, tournament, accounts, friendships, matches)

std::string WriteState(const State& state) {
    return nlohmann::json(state).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

State ReadState(const std::string& text) {
    return nlohmann::json::parse(text).get<State>();
}

}  // namespace Solitaire::LocalService
