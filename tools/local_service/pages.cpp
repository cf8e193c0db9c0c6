/*
 * Serves the web pages that a browser opens beside the game. ServePage picks a handler by path,
 * and each handler returns its HTML through Page, the shared frame. Handlers change the world only
 * inside `transact`. They turn a caller away by throwing Refusal, which ServePage shows as an
 * error page with the same status; Registration catches its own, to keep the form on screen. Page
 * and Note escape their plain text, while ready-made HTML passes through Page as it is.
 */
#include "local_service/pages.h"

#include <fmt/core.h>

#include "local_service/accounts.h"
#include "local_service/crypto.h"
#include "local_service/http_listener.h"

namespace Solitaire::LocalService {
namespace {

/// The amounts that the game offers before it opens this page.
constexpr int kDepositDollars[] = {5, 10, 20, 50, 100, 200};
// In cents, so $1,000,000.00.
constexpr int kHighestBalance = 100'000'000;

// Reaches fmt as an argument, not as part of a format string, so its braces need no doubling.
constexpr char kStyle[] = R"(
body { margin: 0; padding: 8vh 16px; background: #0E1B26; color: #F4F7F9; font: 17px/1.5 Inter, system-ui, sans-serif }
main { max-width: 400px; margin: auto; padding: 32px; background: #1A2C3B; border-radius: 20px }
h1 { margin-top: 0; line-height: 1.2 }
a { color: #F5C04E }
label, footer { display: block; margin-top: 16px; color: #9DB2C2; font-size: 14px }
footer { text-align: center }
input, button { box-sizing: border-box; width: 100%; padding: 12px; border-radius: 12px; font: inherit; font-size: 17px }
input { margin-top: 4px; border: 1px solid #2A4256; background: #0E1B26; color: #F4F7F9 }
button { margin-top: 16px; border: 0; background: #F5C04E; color: #16202A; font-weight: 700; cursor: pointer }
.good { color: #46D08F }
.bad { color: #FF8080 }
)";

// Writes the special characters as numbers, "<" becoming "&#60;". Both kinds of quote are included
// because the forms put the result inside attribute values. Other bytes pass unchanged, so UTF-8
// survives.
std::string Escaped(std::string_view text) {
    std::string html;
    for (const char c : text) {
        const bool special = std::string_view("<>&\"'").find(c) != std::string_view::npos;
        html += special ? fmt::format("&#{};", int{c}) : std::string(1, c);
    }
    return html;
}

// 1234 gives "$12.34" and 5 gives "$0.05". Expects an amount that is not negative, as the
// remainder would carry a sign of its own.
std::string Dollars(int cents) {
    return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

// `kind` goes in unescaped and must name a class of kStyle.
std::string Note(const char* kind, std::string_view text) {
    return fmt::format(R"(<p class="{}">{}</p>)", kind, Escaped(text));
}

// Escapes the title, which appears twice, but not `html`: callers must escape whatever they put
// into it.
Reply Page(std::string_view title, std::string_view html, int status = 200) {
    return {.status = status,
            .body = fmt::format(R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>{0}</title><style>{1}</style>
<main><h1>{0}</h1>{2}</main><footer>Solitaire on this computer. All money here is play money.</footer></html>
)",
                                Escaped(title), kStyle, html),
            .contentType = "text/html; charset=utf-8"};
}

// Fills in the name and e-mail again after a refusal, so that only the password must be retyped.
// `note` is HTML and goes in as it is.
Reply RegistrationForm(std::string_view name, std::string_view email, const std::string& note, int status) {
    return Page("Create an account",
                note + fmt::format(R"(<form method="post">
<label>User name<input name="username" value="{}" required autofocus></label>
<label>E-mail<input name="email" type="email" value="{}" required></label>
<label>Password<input name="password" type="password" minlength="8" required></label>
<button>Register</button></form>)",
                                   Escaped(name), Escaped(email)),
                status);
}

Reply Registration(World& world, const Request& request, const Transact& transact) {
    if (request.verb != "POST") return RegistrationForm("", "", "", 200);
    // Not const, because looking up a field that was not sent adds it as an empty string. Register
    // then judges an empty value like any other.
    auto form = ParseForm(request.body);
    try {
        // Creating the account and setting its gift form one change, so no account is kept without
        // its gift.
        transact([&] { Register(world, form["username"], form["email"], form["password"]).coins = kWelcomeGift; });
    } catch (const Refusal& refusal) {
        // Keeps the refusal's own status, though the body is the form again.
        return RegistrationForm(form["username"], form["email"], Note("bad", refusal.what()), refusal.status);
    }
    return Page("Welcome, " + form["username"], Note("good", Dollars(kWelcomeGift) + " is waiting in your account.") +
                                                    "<p>Go back to the game and log in.</p>");
}

Reply Deposit(World& world, const Request& request, const Transact& transact, const std::string& encodedToken) {
    // A token that is not valid base64 turns into an empty one, which leaves the refusal to
    // CheckToken.
    Account& player = CheckToken(world, FromBase64(encodedToken).value_or("")).player;
    if (player.role != Role::Member) {
        return Page("Deposit", R"(<p>Log in to the game first, or <a href="/register/">create an account</a>.</p>)",
                    403);
    }
    const std::string chosen = request.verb == "POST" ? ParseForm(request.body)["amount"] : "";
    std::string note, buttons;
    // One pass both draws the buttons and makes the deposit. The posted amount is compared as text
    // with those on offer and never parsed, so "20" adds 2000 cents, while "020" and "7" match
    // nothing.
    for (const int dollars : kDepositDollars) {
        buttons += fmt::format(R"(<button name="amount" value="{0}">Add ${0}</button>)", dollars);
        if (chosen != std::to_string(dollars)) continue;
        // Looks at the balance before the deposit, and throws before anything has changed.
        if (player.coins >= kHighestBalance) throw Refusal(409, "The account can hold no more.");
        transact([&] { player.coins += dollars * 100; });
        note = Note("good", Dollars(dollars * 100) + " added. You can go back to the game.");
    }
    // Only a deposit writes a note, so an empty one here means that no offered amount matched.
    if (request.verb == "POST" && note.empty()) throw Refusal(400, "That amount is not on offer.");
    // The balance is read after the loop and so includes the new deposit.
    return Page("Deposit", fmt::format(R"({}<p>{} has <b>{}</b>.</p><form method="post">{}</form>)", note,
                                       Escaped(player.name), Dollars(player.coins), buttons));
}

Reply Invitation(const World& world, const std::string& code) {
    // The code is an account id. It is checked before its name is looked up.
    if (!world.accounts.contains(code)) throw Refusal(404, "There is no such invitation.");
    const std::string& name = world.NameOf(code);
    return Page(name + " invites you to Solitaire",
                fmt::format(R"(<p><a href="/register/">Create an account</a>, log in to the game, and add <b>{}</b> as a
friend. Then challenge each other: the same deal, the same clock.</p>)",
                            Escaped(name)));
}

/// What stands in a path between a prefix and a suffix.
std::optional<std::string> Between(std::string_view path, std::string_view prefix, std::string_view suffix) {
    if (!path.starts_with(prefix)) return std::nullopt;
    path.remove_prefix(prefix.size());
    // Tested after the prefix is gone, so the two cannot share characters:
    // "/deposit/abc/solitaire" gives "abc", but "/deposit/solitaire" gives nothing. Slashes in the
    // middle stay, which matters as base64 may contain them. An empty suffix always fits.
    if (!path.ends_with(suffix)) return std::nullopt;
    path.remove_suffix(suffix.size());
    return std::string(path);
}

}  // namespace

// The try block spans the whole function, so refusals from the handlers and from the last line end
// in the same catch. Other exceptions pass on to the caller.
Reply ServePage(World& world, const Request& request, const Transact& transact) try {
    const std::string& path = request.path;
    if (path == "/register/" || path == "/register") return Registration(world, request, transact);
    if (const auto token = Between(path, "/deposit/", "/solitaire")) return Deposit(world, request, transact, *token);
    if (const auto code = Between(path, "/invite/solitaire/", "")) return Invitation(world, *code);
    if (path == "/chat") {
        return Page("Support chat", "<p>Nobody is at the desk: this service runs on your own computer.</p>");
    }
    if (path == "/") {
        return Page("Solitaire",
                    fmt::format(R"(<p>Klondike against the clock, and against each other. The current version
is {}.</p><p><a href="/register/">Create an account</a> to play for prizes and with friends.</p>)",
                                Escaped(world.version)));
    }
    throw Refusal(404, "There is no such page.");
} catch (const Refusal& refusal) {
    // A 401 gets words that fit a link opened from the game; other refusals show their own
    // message.
    const bool stale = refusal.status == 401;
    return Page("Sorry", Note("bad", stale ? "This link has expired. Open it again from the game." : refusal.what()),
                refusal.status);
}

}  // namespace Solitaire::LocalService
