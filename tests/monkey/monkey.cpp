/*
 * Plays the game at random against a test service that is made to fail at random, and checks rules
 * that must hold whatever happens. Each action taps, drags, types, waits, restarts or changes the
 * service; the table is checked after every action, the charges and results at intervals and at
 * the end. Before each input the number of requests so far is noted, which later ties matches to
 * inputs. Choices come from one seeded generator, so a seed can be replayed. From time to time all
 * faults are lifted, and the game must then find its way home.
 */
#include "monkey.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "cardgame/card_logic.h"
#include "cardgame/game_manager.h"
#include "drive/screen.h"
#include "drive/table.h"
#include "engine/engine.h"
#include "service/match_outbox.h"
#include "support/game/lobby_steps.h"
#include "support/service/easy_deal.h"
#include "toolkit/loading/scene_loader.h"

namespace Solitaire::Testing {
namespace {

constexpr int kSpiderScene = 4;
constexpr int kLastTableScene = 5;
/// Back keys and taps that may be needed from the deepest window to home, each followed by a second of waiting.
constexpr int kStepsHome = 60;
// The patience a game has by default, put back by GoHome after ChangeService has shortened it.
const std::chrono::milliseconds kPatience = GameOptions().patience;

/// The paths of the service that a fault may strike; the first stands for all.
const std::vector<std::string> kFaultPaths = {
    TestService::kAnyPath,
    "account/authenticate/device",
    "account",
    "account/financials",
    "game/find/free",
    "game/find/paid/1",
    "game/find/paid/2",
    "game/score",
    "game/result",
    "game/notifications",
    "game/history",
    "game/tasks",
    "vqtournament/game/state",
    "vqtournament/game/find",
    "vqtournament/game/score",
    "vqtournament/game/result",
    "vqtournament/beatthescore",
    "vqtournament/beatthescore/game/find",
    "friends/list",
    "friends/challenge",
    "friends/challenge/accept",
    "shop/items",
    "/down/solitaire_apk.json",
};
// These decide a match, so a fault here may make the game send a score or result again, which is
// what CheckResults looks at.
const std::vector<std::string> kMatchPosts = {"game/score", "game/result", "vqtournament/game/score",
                                              "vqtournament/game/result"};
const std::vector<int> kRefusals = {400, 401, 403, 404, 409, 429, 500, 502, 503};
const std::vector<std::string> kTexts = {
    "a", "Zoë ✓", "x@example.com", "12.50", "' OR 1=1 --", "\xff\xfe", std::string(300, 'w'), "🂡🂱", " ",
};
/// Controls that lead to a match or through one.
const std::vector<std::string> kPlaying = {
    "play-free",
    "play-paid",
    "tier-1-play",
    "tier-2-play",
    "tier-3-play",
    "open-tournament",
    "tournament-play",
    "open-beat-the-score",
    "beat-the-score-play",
    "offline-klondike",
    "offline-spider",
    "offline-freecell",
    "tutorial-close",
    "continue-yes",
    "continue-no",
    "undo",
    "hint",
    "exit",
    "exit-yes",
    "result-continue",
};
/// Controls that lead towards home, where the back key would not.
const std::vector<std::string> kForward = {"start", "exit-yes", "result-continue"};

/// A request that may open a match, and so charge for it.
bool AsksForMatch(const std::string& path) {
    // The whole path has to match: /v2/game/find/paid/2 does, while /v2/vqtournament/beatthescore,
    // which only shows the panel, does not. The expression is compiled once, on first use.
    static const std::regex kPaths(
        R"(/v2/(game/find(/free|/paid/.*)?|vqtournament/(beatthescore/)?game/find|friends/challenge(/accept)?))");
    return std::regex_match(path, kPaths);
}

bool PostsResult(const std::string& path) {
    return path == "/v2/game/result" || path == "/v2/vqtournament/game/result";
}

int Scene() {
    return Engine::Current().Scenes().ActiveIndex();
}

bool IsLoading() {
    // There may be no loader at all, which counts as not loading.
    const auto* loader = GameUtils::SceneLoad::SceneLoader::Instance();
    return loader && loader->IsLoading();
}

}  // namespace

// The seed sets more than the random choices: the remainder by 16 spreads how often faults come,
// and the remainder by 3 picks the player. Seed 7 gives the member with 10'000, 8 the demo member
// and 9 a guest. The game is made without starting, so that its device can be linked to a member
// before it first calls the service.
Monkey::Monkey(std::uint64_t seed)
    : _seed(seed),
      _random(seed),
      _faultEvery(kFewestActionsPerFault + static_cast<int>(seed % 16)),
      _game(_service, {.config = R"({"match_minutes": 1})", .seed = seed, .start = false}),
      _trace(std::getenv("MONKEY_TRACE")) {
    // A guest, a member with nothing but money, or one with friends, challenges and results waiting.
    if (seed % 3 == 1) _service.LinkNextDevice(_service.RegisterMember("Monkey", 10'000).email);
    if (seed % 3 == 2) _service.LinkNextDevice(_service.DemoLogin().email);
    _game.Start();
    ReachLobby(_game);
}

// The number is a total and not a further count, as _actions lives on between calls: Play(100) and
// then Play(150) makes 50 more. Once a rule is broken, _ok stays false and later calls play
// nothing.
bool Monkey::Play(int actions) {
    std::fprintf(stderr, "The monkey plays %d actions with seed %llu\n", actions,
                 static_cast<unsigned long long>(_seed));
    for (; _ok && _actions < actions; ++_actions) {
        Act();
        // Catches expectations that failed outside the monkey's own checks, so that the report
        // names the action at which they came to light.
        if (::testing::Test::HasFailure()) return Broken("the test failed on the way");
        if (!CheckTable()) return false;
        // Both checks walk all requests served since the start, so they run only after every 50th
        // action, at 49, 99 and so on.
        if (_actions % 50 == 49 && !(CheckCharges() && CheckResults())) return false;
        if (_actions % kHomeEvery == kHomeEvery - 1 && !GoHome()) return false;
    }
    // Going home first lifts the faults and lets the game send what it still holds, so the last
    // checks see those requests too.
    const bool ok = _ok && GoHome() && CheckCharges() && CheckResults();
    if (_trace) Summarize();
    return ok;
}

void Monkey::Summarize() const {
    std::map<std::string, int> served;
    for (const auto& each : _service.ServedRequests()) ++served[fmt::format("{} {}", each.request.path, each.status)];
    for (const auto& [what, count] : served) Trace(fmt::format("served {} times: {}", count, what));
    const std::string log = _game.Log();
    // Copies each error from its marker to the end of its line. A last line without a line break
    // is taken to the end of the log.
    for (std::size_t at = log.find(" error: "); at != log.npos; at = log.find(" error: ", at + 1)) {
        Trace("logged" + log.substr(at, log.find('\n', at) - at));
    }
}

// One action. A game that has quit is started again first, and a pause or lost focus is lifted
// with a chance of 0.3 each, so neither lasts for long. Then one action in _faultEvery, on
// average, changes the service. Otherwise the roll decides: 45 in 100 go to the table or a
// control, 24 to waiting, and the rest to the other inputs.
void Monkey::Act() {
    Revive();
    if (_paused && Chance(0.3)) {
        Trace("pause off");
        // The assignment inside the argument keeps the monkey's own flag and the driver in step.
        _game.Driver().SetPaused(_paused = false);
    }
    if (_unfocused && Chance(0.3)) {
        Trace("focus on");
        _game.Driver().SetFocused(!(_unfocused = false));
    }
    if (Chance(1.0 / _faultEvery)) return ChangeService();

    const int roll = Between(0, 99);
    // ReadTable can come back empty in a table scene, so both are asked. ActOnTable relies on this
    // and uses the table without asking again.
    const bool onTable = Scene() >= kMatchScene && Drive::ReadTable();
    if (onTable && roll < 45) return ActOnTable();
    if (roll < 45) return TapControl();
    if (roll < 52) {
        const Vec2 point = AnyPoint();
        Trace(fmt::format("tap {} {}", point.x, point.y));
        // Must come before the input: CheckCharges takes this number as the moment the input
        // began, and requests caused by the input have to count as later.
        _inputs.push_back(_service.RequestCount());
        Note(_game.Driver().Tap(point));
        return;
    }
    if (roll < 58) {
        // Half of the drags keep their height, as a swipe between slides would.
        const Vec2 from = AnyPoint(), to = Chance(0.5) ? AnyPoint() : from + Vec2(Between(-400.f, 400.f), 0);
        Trace(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
        _inputs.push_back(_service.RequestCount());
        Note(_game.Driver().Drag(from, to));
        return;
    }
    if (roll < 60) return DoubleTap();
    if (roll < 61) {
        const Vec2 point = AnyPoint();
        Trace("wheel");
        _inputs.push_back(_service.RequestCount());
        Note(_game.Driver().Wheel(point, Between(-5.f, 5.f)));
        return;
    }
    if (roll < 72) return TypeOrPress();
    if (roll < 75) return Suspend();
    if (roll < 76) return Restart(Chance(0.5));
    WaitAWhile();
}

// The roll from 0 to 9 picks: 0 to 3 a move the rules allow, 4 any move at all, 5 a tap on a top
// card, 6 and 7 a tap on some face-up card, 8 and 9 a control. When no allowed move can be made, 0
// to 3 fall through to the random move.
void Monkey::ActOnTable() {
    const auto table = Drive::ReadTable();
    std::vector<int> withCards;
    for (int pile = 0; pile < std::ssize(table->piles); ++pile) {
        if (!table->piles[pile].cards.empty()) withCards.push_back(pile);
    }
    const int roll = Between(0, 9);
    if (withCards.empty() || roll >= 8) return TapControl();
    if (roll < 4 && PlayAllowedMove()) return;

    const int from = AnyOf(withCards);
    const auto& pile = table->piles[from];
    std::vector<int> faceUp;
    for (int card = 0; card < std::ssize(pile.cards); ++card) {
        if (pile.cards[card].up) faceUp.push_back(card);
    }
    _inputs.push_back(_service.RequestCount());
    if (roll < 5 && !faceUp.empty()) {
        // The target is not compared with the rules or with the source, so the game also has to
        // cope with moves it must turn down.
        const int card = AnyOf(faceUp), to = Between(0, static_cast<int>(table->piles.size()) - 1);
        Trace(fmt::format("move {} {} {}", from, card, to));
        Note(Drive::MoveCard(_game.Driver(), from, card, to));
        return;
    }
    // A tap plays the card wherever it fits, which random drags seldom find; the top card is the likeliest to.
    const bool top = roll < 6 || faceUp.empty();
    // Without a face-up card in the pile, the top one is tapped although it lies face down.
    const auto& card = top ? pile.cards.back() : pile.cards[static_cast<std::size_t>(AnyOf(faceUp))];
    Trace(fmt::format("tap the card {} of the {} at {} {}", card.code, pile.kind, card.x, card.y));
    Note(_game.Driver().Tap(Vec2(card.x, card.y)));
}

// Tries every face-up card against every other pile and plays one of the moves found. Returns
// false only if there is neither a move nor a stock to draw from, and the caller then does
// something else.
bool Monkey::PlayAllowedMove() {
    const auto& logic = *Kestrune::Controller::GameManager::Instance()->_cardLogic;
    struct Move {
        int from, card, to;
    };
    std::vector<Move> moves, toFoundations;
    for (int from = 0; from < std::ssize(logic.AllDeckArray); ++from) {
        const auto& cards = logic.AllDeckArray[from]->CardsArray;
        for (int card = 0; card < std::ssize(cards); ++card) {
            if (!cards[card]->IsFaceUp()) continue;
            for (int to = 0; to < std::ssize(logic.AllDeckArray); ++to) {
                const auto& target = *logic.AllDeckArray[to];
                if (to == from || !logic.AllowsMove(*cards[card], target)) continue;
                moves.push_back({from, card, to});
                // A move to a foundation goes into both lists, so it can be picked from either.
                if (target.IsFoundation()) toFoundations.push_back({from, card, to});
            }
        }
    }
    if (moves.empty()) {
        // Stuck, as a player would be, who then draws.
        if (!logic.PackDeck) return false;
        _inputs.push_back(_service.RequestCount());
        Trace("tap the stock");
        Note(_game.Driver().Tap(logic.PackDeck->Position()));
        return true;
    }
    // Foundations get half of the picks to themselves, as a game is won there. With ten moves, one
    // of them to a foundation, that one is chosen in 1/2 + 1/2 * 1/10 = 55 of 100 cases.
    const Move& move = AnyOf(!toFoundations.empty() && Chance(0.5) ? toFoundations : moves);
    _inputs.push_back(_service.RequestCount());
    Trace(fmt::format("move {} {} {}, as the rules allow", move.from, move.card, move.to));
    Note(Drive::MoveCard(_game.Driver(), move.from, move.card, move.to));
    return true;
}

// Of 100 rolls, 20 heal, 10 change the patience, 4 switch the network, 3 expire tokens, 2 move the
// clock and 6 prepare a deal. The other 55 set a fault on one path.
void Monkey::ChangeService() {
    const int roll = Between(0, 99);
    if (roll < 20) {
        // The two branches have different types, so the result is a new string, which the
        // reference keeps alive to the end of the block.
        const std::string& path = Chance(0.5) ? std::string(TestService::kAnyPath) : AnyOf(kFaultPaths);
        Trace("heal " + path);
        return _service.Heal(path);
    }
    if (roll < 30) {
        const bool hurried = Chance(0.6);
        // Patience of 20 to 120 ms can be shorter than the delays of up to 600 ms set below, so a
        // reply may come after the game has stopped waiting for it.
        _game.options.patience = hurried ? std::chrono::milliseconds(Between(20, 120)) : kPatience;
        return Trace(fmt::format("patience {} ms", _game.options.patience.count()));
    }
    if (roll < 34) {
        // A reference into the device, so the next line changes the network itself and not a copy.
        bool& offline = _game.Driver().Device().offline;
        offline = !offline;
        return Trace(offline ? "offline" : "online");
    }
    if (roll < 37) {
        Trace("expire tokens");
        return _service.ExpireTokens();
    }
    if (roll < 39) {
        Trace("advance the service's clock");
        return _service.AdvanceClock(std::chrono::minutes(Between(1, 20)));
    }
    if (roll < 45) {
        // A match that can be won, so that a win may meet the clock, the exit button and the service's faults.
        Trace("deal the easy deal next");
        return _service.PrepareDeal(kEasyDeal);
    }

    // The posts of a match are few among the lobby's many calls, so they are aimed at while it is on.
    const std::string path = Scene() == kMatchScene && Chance(0.6) ? AnyOf(kMatchPosts) : AnyOf(kFaultPaths);
    // One fault in four has no limit and lasts until it is healed.
    const int times = Chance(0.25) ? TestService::kAlways : Between(1, 6);
    // The difference matters for money: after serving, a match is already charged or decided, and
    // the game just does not hear of it.
    const auto when = Chance(0.5) ? TestService::When::BeforeServing : TestService::When::AfterServing;
    switch (Between(0, 6)) {
        case 0: {
            const auto delay = std::chrono::milliseconds(Between(10, 600));
            Trace(fmt::format("delay {} by {} ms, {} times", path, delay.count(), times));
            return _service.Delay(path, delay, times);
        }
        case 1:
            Trace(fmt::format("reorder {}, {} times", path, times));
            return _service.Reorder(path, times);
        case 2:
            Trace(fmt::format("garble {}, {} times", path, times));
            return _service.Garble(path, times);
        case 3: {
            const int status = AnyOf(kRefusals);
            Trace(fmt::format("refuse {} with {}, {} times", path, status, times));
            return _service.Fail(path, status, times);
        }
        case 4:
            Trace(fmt::format("drop {} {} serving, {} times", path,
                              when == TestService::When::AfterServing ? "after" : "before", times));
            return _service.HangUp(path, when, times);
        case 5:
            Trace(fmt::format("nonsense for {}, {} times", path, times));
            return _service.Nonsense(path, times);
        default:
            // Held until the next heal; the game's own limits have to end the wait.
            Trace(fmt::format("hang {} once", path));
            return _service.Hang(path, when, 1);
    }
}

// Half of the time only controls from kPlaying are considered, if there are any. With 20 controls
// and one of those among them, it is tapped in 1/2 + 1/2 * 1/20 = 52.5 of 100 cases.
void Monkey::TapControl() {
    auto controls = Drive::ReachableControls();
    if (controls.empty()) return WaitAWhile();
    // Left to chance alone, the monkey would spend its time in the many screens around the few that play.
    auto playing = controls;
    std::erase_if(playing, [](const auto& control) { return !std::ranges::count(kPlaying, control.name); });
    const auto& control = AnyOf(!playing.empty() && Chance(0.5) ? playing : controls);
    Trace("tap " + control.name);
    _inputs.push_back(_service.RequestCount());
    Note(_game.Driver().Tap(control.point));
}

// Two taps count as one input here, since the request count is noted once. If both taps open a
// match, CheckCharges therefore reports it.
void Monkey::DoubleTap() {
    const auto controls = Drive::ReachableControls();
    if (controls.empty() || Engine::Current().IsPaused()) return WaitAWhile();
    const auto& control = AnyOf(controls);
    Trace("double tap " + control.name);
    _inputs.push_back(_service.RequestCount());
    // Both in one frame, before anything on the screen has moved.
    Input& input = Engine::Current().GetInput();
    for (int tap = 0; tap < 2; ++tap) {
        input.PointerDown(control.point);
        input.PointerUp(control.point);
    }
    // Lets a single frame pass, in which the game meets both taps together.
    _game.Wait(1.0f / Drive::Driver::kFrameRate);
}

// With a text field in use, seven rolls in ten type. The other three are 7 to 9, so the back key
// is not pressed then, only one of kKeys. Without a field, the back key and kKeys get half each.
void Monkey::TypeOrPress() {
    _inputs.push_back(_service.RequestCount());
    Drive::Driver& driver = _game.Driver();
    const bool typing = Engine::Current().GetInput().KeyboardHolder() != nullptr;
    const int roll = Between(0, 9);
    if (typing && roll < 7) {
        const std::string& text = AnyOf(kTexts);
        Trace("type " + text);
        Note(driver.Type(text));
        return;
    }
    static const std::vector<std::pair<Key, std::string>> kKeys = {
        {Key::A, "a"}, {Key::Tab, "tab"}, {Key::Enter, "enter"}, {Key::Backspace, "backspace"}};
    const auto [key, name] = roll < 5 ? std::pair{Key::Back, std::string("back")} : AnyOf(kKeys);
    Trace("key " + name);
    Note(driver.Press(key));
}

// A pause or lost focus stays until Act, GoHome or a restart ends it. Touches are lifted again
// before this returns.
void Monkey::Suspend() {
    Drive::Driver& driver = _game.Driver();
    switch (Between(0, 2)) {
        case 0:
            Trace(_paused ? "pause off" : "pause on");
            return driver.SetPaused(_paused = !_paused);
        case 1:
            Trace(_unfocused ? "focus on" : "focus off");
            _unfocused = !_unfocused;
            return driver.SetFocused(!_unfocused);
        default: {
            const int fingers = Between(0, 2);
            Trace(fmt::format("touches {}", fingers));
            driver.SetTouches(fingers);
            _game.Wait(Between(0.05f, 0.5f));
            driver.SetTouches(0);
        }
    }
}

void Monkey::WaitAWhile() {
    const int roll = Between(0, 99);
    // 70 in 100 waits are short, 26 last up to 4 seconds, and 4 last between 5 and 40, long enough
    // for slow timeouts to run out.
    const float seconds = roll < 70 ? Between(0.05f, 0.6f) : roll < 96 ? Between(0.6f, 4.f) : Between(5.f, 40.f);
    Trace(fmt::format("wait {:.2f}", seconds));
    _game.Wait(seconds);
}

void Monkey::Restart(bool kill) {
    Trace(kill ? "kill" : "restart");
    if (kill) {
        _game.Kill();
        _game.Start();
    } else {
        _game.Restart();
    }
    // The flags have to follow the new run. A leftover true would make the next toggle in Suspend
    // switch the wrong way.
    _paused = _unfocused = false;
}

// Does nothing unless the game has asked to quit, which the back key or the exit controls can
// bring about.
void Monkey::Revive() {
    if (!Engine::Current().QuitRequested()) return;
    Trace("start again, as the game has quit");
    _game.Kill();
    _game.Start();
    _paused = _unfocused = false;
}

// Takes back all that the monkey has done to the service, patience, network, pause, focus and
// touches. From there on only the game itself can be the reason for not getting home.
bool Monkey::GoHome() {
    Trace("go home");
    _service.Heal();
    _game.options.patience = kPatience;
    Drive::Driver& driver = _game.Driver();
    driver.Device().offline = false;
    driver.SetPaused(_paused = false);
    driver.SetFocused(!(_unfocused = false));
    driver.SetTouches(0);
    for (int step = 0; step < kStepsHome; ++step) {
        // Inside the loop because a step may itself make the game quit.
        Revive();
        // The lobby scene alone is not enough: loading must be over and the home slide in front.
        if (Scene() == kLobbyScene && !IsLoading() && _game.Slide() == "home") {
            Trace(fmt::format("home after {} steps", step));
            return true;
        }
        // The first name in kForward that is on the screen wins; the back key is pressed only when
        // none is there. So a question about leaving is answered with yes and not closed again.
        const auto forward =
            std::ranges::find_if(kForward, [](const std::string& name) { return bool(Drive::FindControl(name)); });
        if (forward != kForward.end()) {
            Note(_game.Driver().Tap(*forward));
        } else {
            Note(_game.Driver().Press(Key::Back));
        }
        _game.Wait(1);
    }
    return Broken("home is out of reach");
}

// Counts the cards of all piles by code and demands whole packs, so a lost or doubled card is
// found after the very action that caused it. Scenes without a table, and tables that cannot be
// read, pass.
bool Monkey::CheckTable() {
    const int scene = Scene();
    if (scene < kMatchScene || scene > kLastTableScene) return true;
    const auto table = Drive::ReadTable();
    if (!table) return true;
    std::map<std::string, int> counts;
    int total = 0;
    for (const auto& pile : table->piles) {
        for (const auto& card : pile.cards) ++counts[card.code], ++total;
    }
    // Nothing is dealt while the offer of the saved game waits for an answer.
    if (total == 0) return true;
    // Spider plays two packs, of one, two or four suits.
    const int expected = scene == kSpiderScene ? 104 : 52;
    // Every kind must occur equally often. Spider has 104 cards: 13 kinds give 8 copies, 26 give
    // 4, and 52 give 2. The other games have 52 kinds once each.
    const auto copies = static_cast<int>(expected / std::max<std::size_t>(counts.size(), 1));
    // The total alone would miss a card that took another's place: 52 cards of 51 kinds give one
    // copy each, but the doubled card has two.
    const bool whole =
        total == expected && std::ranges::all_of(counts, [&](const auto& each) { return each.second == copies; }) &&
        (scene == kSpiderScene ? std::set{13, 26, 52}.contains(int(counts.size())) : counts.size() == 52);
    if (whole) return true;
    std::vector<std::string> piles;
    for (const auto& pile : table->piles) {
        std::vector<std::string> codes;
        for (const auto& card : pile.cards) codes.push_back(card.code);
        piles.push_back(pile.kind + ": " + fmt::format("{}", fmt::join(codes, " ")));
    }
    return Broken(fmt::format("{} cards, {} kinds, on the table of scene {}:\n    {}", total, counts.size(), scene,
                              fmt::join(piles, "\n    ")));
}

// Between two matches that were opened one after the other there must have been an input;
// otherwise one tap was charged twice. Only requests answered with 200 count, as a refused one
// opens nothing.
bool Monkey::CheckCharges() {
    auto matches = _service.ServedRequests();
    std::erase_if(matches, [](const auto& each) { return each.status != 200 || !AsksForMatch(each.request.path); });
    // The comparison of neighbours below needs the order of arrival.
    std::ranges::sort(matches, {}, &TestService::Served::arrival);
    for (std::size_t next = 1; next < matches.size(); ++next) {
        const auto& earlier = matches[next - 1];
        const auto& later = matches[next];
        // An input that began after the earlier request arrived, and before the later one did.
        const auto input = std::ranges::upper_bound(_inputs, earlier.arrival);
        if (input != _inputs.end() && *input <= later.arrival) continue;
        return Broken(fmt::format("two matches for one input: {} (request {}) and {} (request {})",
                                  earlier.request.path, earlier.arrival, later.request.path, later.arrival));
    }
    return true;
}

bool Monkey::CheckResults() {
    // A result whose reply was lost is sent again, and the service answers the copy without deciding anew; a result
    // that differs from the first is a second decision. The week's tournament games all go by the tournament's id,
    // and a post with it is for the game found last, so a game is the id and the find that dealt it.
    std::map<std::string, std::string> results;
    std::map<std::string, std::size_t> lastFound;
    for (const auto& served : _service.ServedRequests()) {
        if (served.status != 200) continue;
        if (served.request.path == "/v2/vqtournament/game/find") {
            // Parsing without exceptions: a reply that is no valid JSON becomes a discarded value,
            // which is no object and is passed over.
            const auto reply = nlohmann::json::parse(served.reply, nullptr, false);
            if (reply.is_object()) lastFound[reply.value("tournamentId", "")] = served.arrival;
            continue;
        }
        if (!PostsResult(served.request.path)) continue;
        std::string match = GameScripts::MatchIdOf(served.request.body);
        if (match.empty()) continue;
        // Say a tournament was found by request 40 and again by request 55. Results before and
        // after the second find get different keys, so they may differ from each other without
        // breaking the rule.
        if (const auto found = lastFound.find(match); found != lastFound.end()) {
            match += fmt::format(", dealt by request {}", found->second);
        }
        // Keeps the first body for each match. A copy must equal it to the letter.
        const auto [first, isFirst] = results.try_emplace(match, served.request.body);
        if (!isFirst && first->second != served.request.body) {
            return Broken(fmt::format("a different result for the match {}: {}", match, served.request.body));
        }
    }
    return true;
}

// Fails the test with what is needed to understand and repeat it, and returns false so that a
// check can end with it.
bool Monkey::Broken(const std::string& rule) {
    std::vector<std::string> controls;
    for (const auto& control : Drive::ReachableControls()) controls.push_back(control.name);
    ADD_FAILURE() << "The monkey with seed " << _seed << " broke a rule at action " << _actions << ": " << rule
                  << fmt::format("\n  scene {}, slide \"{}\"\n  texts: {}\n  controls: {}", Scene(), _game.Slide(),
                                 fmt::join(_game.Texts(), " | "), fmt::join(controls, " "))
                  << "\n  To replay: MONKEY_SEED=" << _seed << " MONKEY_ACTIONS=" << _actions + 1 << " MONKEY_TRACE=1";
    _ok = false;
    return false;
}

// Chance and Between draw from the same generator, so one draw more or less anywhere changes
// everything a seed does afterwards. The standard distributions may also give other values with
// another standard library.
bool Monkey::Chance(double probability) {
    return std::bernoulli_distribution(probability)(_random);
}

// Both ends are included, so Between(0, 99) has 100 outcomes; the version for floats leaves out
// the upper end.
int Monkey::Between(int low, int high) {
    return std::uniform_int_distribution(low, high)(_random);
}

float Monkey::Between(float low, float high) {
    return std::uniform_real_distribution(low, high)(_random);
}

Vec2 Monkey::AnyPoint() {
    // Values in braces are evaluated from left to right, so x is always drawn before y, as a
    // replay needs.
    return {Between(-1080.f, 1080.f), Between(-1920.f, 1920.f)};
}

// An input that could not be carried out breaks no rule, so it is only traced.
void Monkey::Note(const Drive::Outcome& outcome) const {
    if (!outcome) Trace("  refused: " + outcome.Error());
}

// Silent unless MONKEY_TRACE is set. The action number and scene in front match those in the
// report of a broken rule.
void Monkey::Trace(const std::string& what) const {
    if (_trace) std::fprintf(stderr, "%d, scene %d: %s\n", _actions, Scene(), what.c_str());
}

}  // namespace Solitaire::Testing
