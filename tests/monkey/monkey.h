#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/game/test_game.h"

namespace Solitaire::Testing {

/// Plays the whole game at random against a service that misbehaves at random, and checks as it goes that no card is
/// lost, that no match is charged or decided twice, and that home can be reached from wherever it is. The same seed
/// makes the same choices, though replies that race the game's clock may land in other frames.
class Monkey {
public:
    /// A fault on the service, or a change of the game's patience, comes once in so many actions on average, and
    /// up to 15 more, by seed.
    static constexpr int kFewestActionsPerFault = 4;
    /// How often the way home is tried, in actions.
    static constexpr int kHomeEvery = 250;

    explicit Monkey(std::uint64_t seed);

    /// Runs so many actions, and a last trip home. Stops at the first broken rule, which fails the test with the
    /// seed and the action. Returns whether every rule held.
    bool Play(int actions);
    int ActionsRun() const { return _actions; }

private:
    void Act();
    void ActOnTable();
    /// Drags a card where the table's rules let it go, if any can go anywhere; most random drags go nowhere.
    bool PlayAllowedMove();
    void ChangeService();
    void TapControl();
    void DoubleTap();
    void TypeOrPress();
    void Suspend();
    void WaitAWhile();
    void Restart(bool kill);
    /// Starts the game again if it has quit, as the player would.
    void Revive();

    /// Taps and back keys, with the service healed, until home shows.
    bool GoHome();
    bool CheckTable();
    bool CheckCharges();
    bool CheckResults();
    bool Broken(const std::string& rule);
    /// What the service answered, and the errors that the game logged.
    void Summarize() const;

    bool Chance(double probability);
    int Between(int low, int high);
    float Between(float low, float high);
    Vec2 AnyPoint();
    template <class T>
    const T& AnyOf(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Between(0, static_cast<int>(items.size()) - 1))];
    }
    /// Input is often refused, as while the game is paused, and that is no fault.
    void Note(const Drive::Outcome& outcome) const;
    void Trace(const std::string& what) const;

    const std::uint64_t _seed;
    std::mt19937_64 _random;
    const int _faultEvery;
    TestService _service;
    TestGame _game;
    int _actions = 0;
    bool _ok = true;
    bool _paused = false, _unfocused = false;
    /// The service's count of requests when each input began; a second match needs one in between.
    std::vector<std::size_t> _inputs;
    const bool _trace;
};

}  // namespace Solitaire::Testing
