#pragma once

#include <algorithm>

namespace Solitaire::GameScripts {

/// Spaces out attempts that keep failing: by the shortest wait, then twice as long each time, up to the longest. Times
/// are in seconds.
class BackOff {
public:
    constexpr BackOff(double shortest = 1, double longest = 30) : _shortest(shortest), _longest(longest) {}

    void Failed(double when) {
        _delay = std::clamp(2 * _delay, _shortest, _longest);
        _failedAt = when;
        _nextAttempt = when + _delay;
    }
    void Reset() { *this = BackOff(_shortest, _longest); }
    /// Cuts this one wait to the shortest.
    void Hurry() { _nextAttempt = std::min(_nextAttempt, _failedAt + _shortest); }
    double NextAttempt() const { return _nextAttempt; }
    /// The next attempt, were no wait longer than `longest`.
    double NextAttemptWithin(double longest) const { return std::min(_nextAttempt, _failedAt + longest); }

private:
    double _shortest;
    double _longest;
    double _delay = 0;
    double _failedAt = 0;
    double _nextAttempt = 0;
};

/// Tells an outage's first failure from its later ones. A success alone does not end an outage, since going home makes
/// calls of its own, and a service that answers only some of them would send the lobby home for ever.
class OutageWatch {
public:
    /// True when this failure begins an outage.
    bool Failed(double now) {
        const bool isFirst = !_inOutage || (_succeededSince && now - _failedAt > kCalmSeconds);
        _inOutage = true;
        _succeededSince = false;
        _failedAt = now;
        return isFirst;
    }
    void Succeeded(bool forPlayer) {
        _succeededSince = true;
        if (forPlayer) _inOutage = false;
    }

private:
    static constexpr double kCalmSeconds = 120;

    bool _inOutage = false;
    bool _succeededSince = false;
    double _failedAt = 0;
};

}  // namespace Solitaire::GameScripts
