#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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
/// Of a match's scores that are held up, only the newest is worth sending. A post that fails waits for its time,
/// which grows with each failure and ends with any settled post. The outbox decides; its owner sends the first post of
/// the match that `Next` gives, and says how it ended.
class MatchOutbox {
public:
    struct Post {
        bool isResult = false;
        Endpoint endpoint;
        double madeAt = 0;
        /// A result is made at the end of the match, and posted a moment later or at the next start.
        bool posted = true;
        /// It has failed, so it waits for its time; a new post goes as soon as it may.
        bool failed = false;
        /// The call that the asker holds, until the post is first sent.
        std::shared_ptr<CallState> asker;
    };

    struct Match {
        int key = 0;
        std::string account;
        /// The id that the service knows it by.
        std::string serviceId;
        bool tournament = false;
        /// Since its result was made.
        std::optional<double> endedAt;
        /// Failed attempts at its score since then.
        int scoreTries = 0;
        /// The root of the scene that plays it, to which its result goes.
        Ref<SceneObject> table;
        /// The table shows its result, and waits for it.
        bool onScreen = false;
        /// Its scores, then its result.
        std::deque<Post> posts;
    };

    /// Takes what an earlier run kept.
    void Restore(double now);
    /// A match that a scene starts, played under `account`.
    void Begin(std::string account, bool tournament, Ref<SceneObject> table, bool onScreen);
    /// Whether the last match begun has yet to make its result, or to post the one it kept, so that posts are its.
    bool IsInPlay() const;
    /// A score or result of the last match begun. A result that is not `posted` is kept, not sent, until it is.
    void Add(Endpoint endpoint, std::shared_ptr<CallState> asker, bool posted, double now);

    /// The match whose first post is to go now under a token of `account`; null while one is out, or while none may
    /// go yet. Gives up the scores of ended matches that have had their chances.
    Match* Next(const std::string& account, double now);
    /// When the posts that have failed may go again.
    double WakeAt() const;
    /// The first post of the match is out, as `call`.
    void Sent(const Match& match, std::shared_ptr<CallState> call) { _out = match.key, _outCall = std::move(call); }
    /// Whether `call` is the one out.
    bool IsOut(const std::shared_ptr<CallState>& call) const { return call && call == _outCall; }
    /// The match whose first post is out.
    const Match* Out() const;
    /// The post that was out went back unsent, as its token was of another account.
    void Held() { _out = 0, _outCall = nullptr; }
    /// Says how the post that was out ended: whether the service has had its say on it, or has replied at all.
    void Ended(bool settles, bool gotReply, double now);
    /// The service has answered a call: if the last attempt got no reply, the next need not wait long. True if that
    /// changed the wait.
    bool Hurry();

    /// A match is in play, or a post waits: an account that changes now would leave them behind.
    bool IsBusy() const;
    /// A post of a tournament game of `account` waits, which a later game of the tournament, with the same id, must
    /// not overtake.
    bool HoldsTournamentGame(const std::string& account) const;

private:
    const Match* Find(int key) const;
    Match* Find(int key) { return const_cast<Match*>(std::as_const(*this).Find(key)); }
    /// Leaves the newest score, any that is out, and with `onlyFailed` those that have not failed.
    void DropOlderScores(Match& match, bool onlyFailed);
    void GiveUpScores(Match& match, std::string_view why);
    /// Forgets the matches that have nothing left to send, but the last one begun.
    void Prune();
    /// Writes the ended matches to the data folder.
    void Keep() const;

    /// In the order begun.
    std::deque<Match> _matches;
    int _lastKey = 0;
    int _current = 0;
    int _out = 0;
    std::shared_ptr<CallState> _outCall;
    BackOff _waits{2, 300};
    bool _lastGotNoReply = false;
};

}  // namespace Solitaire::GameScripts
