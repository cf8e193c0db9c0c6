#pragma once

#include <optional>
#include <string>

#include "service/client_routes.h"

namespace Solitaire::GameScripts {

inline constexpr char kAccountPath[] = "account";
inline constexpr char kBalancePath[] = "account/financials";
inline constexpr char kFriendsInfoPath[] = "friends/info";

/// The ways in which an endpoint's handling departs from the usual: a 401 renews the token and repeats the call, the
/// body of any other reply is logged, a success goes to the receiver, and every other end is logged.
enum Variant : unsigned {
    kLogsNoBody = 1 << 0,
    kLogsBodyOnSuccessOnly = 1 << 1,
    kLogsNoFailure = 1 << 2,
    kQuiet = kLogsNoBody | kLogsNoFailure,

    kReauthenticateOnError = 1 << 3,
    /// Aborted or timed out.
    kHomeOnGiveUp = 1 << 4,
    kHomeOnError = 1 << 5,

    /// A 401 is a refusal like any other.
    kNoRenewal = 1 << 6,
    /// A 401 to the repeated call is a refusal like any other; usually it reaches no one.
    kSecond401IsRefusal = 1 << 7,
    kReceiverGetsRefusals = 1 << 8,
    kNeedsBody = 1 << 9,
    /// The reply is handled even when the scene that asked has gone.
    kOutlivesScene = 1 << 10,

    /// These two go through the `MatchOutbox`.
    kMatchScore = 1 << 11,
    kMatchResult = 1 << 12,
    kMatchPost = kMatchScore | kMatchResult,
    /// Sent but unanswered, it may have moved the device to another account, which only a new token tells.
    kMayChangeAccount = 1 << 13,
};

enum class ContentType { None, Json };

/// What is logged of a request.
enum class Logs { Nothing, Url, Body, UrlThenBody, BodyThenUrl };

/// All that sets one request of the client apart from the others.
struct Endpoint {
    HttpMethod method = HttpMethod::Get;
    std::string path;
    ContentType contentType = ContentType::None;
    std::optional<std::string> body;
    Logs logs = Logs::Nothing;
    /// `Variant` flags.
    unsigned variant = 0;
    ReplyCallback receiver;
    /// Runs before the refusal is logged.
    ReplyCallback onRefusal;
    /// A part of the body that must be masked should the service echo it.
    std::string secret;
    /// The account under whose token alone it may be sent; any when empty.
    std::string account;

    /// Whether any of the flags is set.
    bool Has(unsigned flags) const { return (variant & flags) != 0; }
};

}  // namespace Solitaire::GameScripts
