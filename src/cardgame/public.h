/*
 * Gathers the service paths, resource folders, card counts and scoring values of the card game as
 * compile-time constants. The star thresholds in points are derived from percentages of the
 * maximum score, so a change of that maximum carries through to them. They are declared inside the
 * struct but defined after it, because a constexpr member function cannot be used in a constant
 * expression until its class is complete.
 */
#pragma once

#include <string>
#include <type_traits>

#include "engine/log.h"
#include "service/kestrune.h"

namespace Kestrune::Model::Config {

/// The constants of the card game.
struct Public {
    static constexpr const char* URL_TO_POSTSCORE = "game/score";
    static constexpr const char* URL_TO_POSTSCORE_TOURNAMENT = "vqtournament/game/score";
    static constexpr const char* URL_TO_POSTRESULT = "game/result";
    static constexpr const char* URL_TO_POSTTOURNAMENTRESULT = "vqtournament/game/result";
    /// A function, since the account site is configured.
    static std::string URL_TO_REGISTER(const std::string& accountSite) { return accountSite + "/register/"; }

    static constexpr const char* PATH_TO_CARD_FRONTS_IN_RESOURCES = "Sprites/Cards/";
    static constexpr const char* PATH_TO_CARD_BACKS_IN_RESOURCES = "Sprites/Cards/Backs/";
    static constexpr const char* PATH_TO_DECKS_IN_RESOURCES = "Sprites/Decks/";
    static constexpr const char* PATH_TO_BG_IN_RESOURCES = "Sprites/Backgrounds/";

    static constexpr const char* SpadeTextureName = "spade";
    static constexpr const char* DiamondTextureName = "diamond";
    static constexpr const char* ClubTextureName = "club";
    static constexpr const char* HeartTextureName = "heart";

    static constexpr int CARD_NUMS_OF_SUIT = 13;
    static constexpr int KLONDIKE_CARD_NUMS = 52;
    static constexpr int FREECELL_CARD_NUMS = 52;
    // Two packs of 52, or eight runs of 13.
    static constexpr int SPIDER_CARD_NUMS = 104;

    /// For a completed run in Spider, and for a card that reaches a foundation in FreeCell.
    static constexpr int SCORE_MOVE_TO_OTHER = 3;
    static constexpr int SCORE_MOVE_TO_ACE = 10;
    static constexpr int SCORE_OVER_PECKDECK_RESET = -15;
    static constexpr int SCORE_CARDFACETURNEDUP = 5;
    static constexpr int SCORE_OVER_TEN_SECONDS_DECREASE = -2;

    static constexpr int STARS_MAXIMUM_SCORE = 500;
    static constexpr int ONE_STAR_FILL_PCT = 33, TWO_STAR_FILL_PCT = 66, THREE_STAR_FILL_PCT = 99;
    /// The same thresholds in points.
    static const int ONE_STAR_FILL_AMT, TWO_STAR_FILL_AMT, THREE_STAR_FILL_AMT;

    // Multiplies before it divides, to keep the integer division from losing the percentage: 500 *
    // 33 / 100 is 165, and 66 and 99 percent give 330 and 495.
    static constexpr int GetStarFillAmount(int pct) {
        const int points = STARS_MAXIMUM_SCORE * pct / 100;
        // Logging cannot happen during constant evaluation, so the initializers below skip it and
        // only calls at run time log.
        if (!std::is_constant_evaluated()) Log::Info("{}", points);
        return points;
    }
};

inline constexpr int Public::ONE_STAR_FILL_AMT = GetStarFillAmount(ONE_STAR_FILL_PCT);
inline constexpr int Public::TWO_STAR_FILL_AMT = GetStarFillAmount(TWO_STAR_FILL_PCT);
inline constexpr int Public::THREE_STAR_FILL_AMT = GetStarFillAmount(THREE_STAR_FILL_PCT);

}  // namespace Kestrune::Model::Config

namespace Kestrune::Controller {
using Model::Config::Public;
}
