#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"

namespace Solitaire::Scenes {

/// Everything that must agree with the service. The values come from config/defaults.json and from `--config`, and the
/// scene builders copy them into the components that need them.
struct GameConfig {
    /// In degrees.
    struct Location {
        double lat = 0;
        double lon = 0;
        JSON_FIELDS(lat, lon)
    };

    /// A stake. Type "0" is the free one, which is not offered for money.
    struct Tier {
        std::string type;
        std::string entry;
        std::string prize;
        JSON_FIELDS(type, entry, prize)
    };

    /// Below `api_url`, for the requests whose path a screen supplies.
    struct Paths {
        std::string free_game, paid_game, tournament, beat_the_score, my_beat_the_score;
        std::string profile, shop, tasks, tasks_done, head_to_head;
        std::string friends, friend_requests, sent_requests, answer_request, add_friend, remove_friend;
        std::string challenge, challenges, accept_challenge, reject_challenge;
        JSON_FIELDS(free_game, paid_game, tournament, beat_the_score, my_beat_the_score, profile, shop, tasks,
                    tasks_done, head_to_head, friends, friend_requests, sent_requests, answer_request, add_friend,
                    remove_friend, challenge, challenges, accept_challenge, reject_challenge)
    };

    /// Ends in "/v2/". When it is empty there is no service, and only the offline tables work.
    std::string api_url;
    std::string client_credential;
    std::string account_site;
    std::string version_url;
    std::string landing_url;
    std::string chat_url;
    std::string support_mail;
    std::string leaderboard_id;
    /// Where the desktop says it is; without one, its location service is off.
    std::optional<Location> location;
    std::string game_name;
    int match_minutes = 0;
    /// One character for each pile of a match: foundations, tableau, waste, stock.
    std::string pile_codes;
    std::vector<Tier> tiers;
    Paths paths;

    JSON_FIELDS(api_url, client_credential, account_site, version_url, landing_url, chat_url, support_mail,
                leaderboard_id, location, game_name, match_minutes, pile_codes, tiers, paths)
};

}  // namespace Solitaire::Scenes
