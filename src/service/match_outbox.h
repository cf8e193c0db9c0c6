#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "engine/ref.h"
#include "service/endpoint.h"
#include "service/pacing.h"

namespace Solitaire {
class SceneObject;
}

namespace Solitaire::GameScripts {

struct CallState;

/// The id in a score or result body; "" when it has none, or a sentinel in its place.
std::string MatchIdOf(std::string_view body);

/// The account that a token speaks for: its `uid`, or its user name if it has none.
std::string AccountOf(std::string_view token);

/// A match as it is kept in the data folder from its end: its result and, while the service may not have it, its last
/// score, which goes first since the result stands on it. Only a token of `account` may post them.
struct KeptMatch {
    std::string account, path, body;
    std::string scorePath, scoreBody;
    /// A tournament game, whose id the week's other games share.
    bool tournament = false;
    JSON_FIELDS(account, path, body, scorePath, scoreBody, tournament)
};

/// The kept matches in the settings store, oldest first.
std::vector<KeptMatch> KeptMatches();

/// Every score and result post of the matches that tables have started, from its making until the service has had its
/// say on it, in the order made; from a match's end on, also in the data folder, so that a kill loses none of it.
///
/// One post is out at a time. The posts of one id at the service go strictly in order, an earlier game's before a
/// later one's, while posts of other ids do not wait on them; a post goes only under a token of its match's account.
/// Of a match's scores that have not gone, only the newest is worth sending once something has held them up. Failures
/// space the attempts by growing waits, which any settled post ends. The outbox decides; its owner sends what `Next`
/// gives and says how it ended.
class MatchOutbox {
public:
    struct Entry {
        int id = 0;
        int match = 0;
        bool isResult = false;
        Endpoint endpoint;
        /// The id that the service knows the match by.
        std::string serviceId;
        double madeAt = 0;
        /// A result is made at the end of the match, and posted a moment later or at the next start.
        bool posted = true;
        /// It has failed once, so it waits for its time; a post that is new goes as soon as it may.
        bool failed = false;
        /// The call that the asker holds, until the entry is first sent.
        std::shared_ptr<CallState> asker;
    };

    struct Match {
        int key = 0;
        std::string account;
        bool tournament = false;
        /// Since its result was made.
        std::optional<double> endedAt;
        /// Failed attempts at its score since then.
        int scoreTries = 0;
        /// The root of the scene that plays it, to which its result goes.
        Ref<SceneObject> table;
        /// The table shows its result, and waits for it.
        bool onScreen = false;
    };

    /// Takes what an earlier run kept.
    void Restore(double now);
    /// A match that a scene starts, played under `account`.
    void Begin(std::string account, bool tournament, Ref<SceneObject> table, bool onScreen);
    /// Whether the last match begun has yet to make its result, or to post the one it kept, so that posts belong to
    /// it.
    bool IsInPlay() const;

    /// A score or result of the match in play. A result that is not `posted` is kept, not sent, until it is posted.
    void Add(Endpoint endpoint, std::shared_ptr<CallState> asker, bool posted, double now);

    /// The entry to send now under a token of `account`; null while one is out, or while none may go yet. Gives up the
    /// scores of ended matches that have had their chances.
    Entry* Next(const std::string& account, double now);
    /// When the entries that have failed may go again.
    double WakeAt() const;
    void Sent(const Entry& entry) { _out = entry.id; }
    const Entry* Out() const;
    /// The entry that was out went back unsent, as its token was of another account.
    void Held() { _out = 0; }
    /// Says how the entry that was out ended: whether the service has had its say on it, or has replied at all.
    void Ended(bool settles, bool gotReply, double now);
    /// The service has answered a call: if the last attempt got no reply, the next need not wait long. True if it
    /// changed the wait.
    bool Hurry();

    const Match* MatchOf(const Entry& entry) const;
    /// A match is in play, or a post waits: an account that changes now would leave them behind.
    bool IsBusy() const;
    /// A tournament game's post waits, which a later game of the tournament, with the same id, must not overtake.
    bool HoldsTournamentGame() const;

private:
    Match* Find(int key);
    /// Leaves the newest of the match's scores, any that is out, and with `onlyFailed` those that have not failed.
    void DropOlderScores(int match, bool onlyFailed = false);
    void GiveUpScores(const Match& match, std::string_view why);
    void EraseMatch(int key);
    /// Writes the ended matches to the data folder.
    void Keep() const;
    bool ResultWaitsOnScreen() const;

    std::deque<Entry> _entries;
    std::deque<Match> _matches;
    int _lastId = 0;
    int _current = 0;
    int _out = 0;
    BackOff _waits{2, 300};
    bool _lastGotNoReply = false;
};

}  // namespace Solitaire::GameScripts
