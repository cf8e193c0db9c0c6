/*
 * Runs CurlHttp against a ScriptedPeer on loopback and compares the bytes that arrive, the final
 * RequestState and the neverSent flag. A test scripts the peer's answers first, and the peer hands
 * them out in order, so the length and order of a script decide what each request meets. Most
 * requests go through Fetch, which waits for the completion and returns its result. The last test
 * calls Send itself, since it needs a completion that sends again and a request that stays
 * unanswered.
 */
#include "platform/curl_http.h"

#include <gmock/gmock.h>

#include "fetch.h"
#include "scripted_peer.h"

namespace Solitaire::Testing {
namespace {

using namespace std::chrono_literals;
using Platform::CurlHttp;
using ::testing::EndsWith;

const std::string kOk = ScriptedPeer::Answer("200 OK", "fine");
const std::pair<std::string, std::string> kToken{"Authorization", "Bearer t"};

TEST(CurlHttp, SendsExactlyWhatItIsGiven) {
    // The rest is all that may follow the Host line, to the last byte. For a GET without a body
    // that is only the blank line, so a header such as the Accept that libcurl adds by default
    // would fail the comparison. The body with a zero byte is built with its length, 3, since a
    // plain literal would end at the zero.
    const struct {
        HttpRequest request;
        std::string verb, rest;
    } cases[] = {
        {{HttpMethod::Get}, "GET", "\r\n"},
        {{HttpMethod::Get, "", {kToken}, "{}"}, "GET", "Authorization: Bearer t\r\nContent-Length: 2\r\n\r\n{}"},
        {{HttpMethod::Post}, "POST", "Content-Length: 0\r\n\r\n"},
        {{HttpMethod::Put, "", {{"Content-Type", "application/json"}}, std::string("a\0b", 3)},
         "PUT",
         "Content-Type: application/json\r\nContent-Length: 3\r\n\r\n" + std::string("a\0b", 3)},
    };
    // Copies each case, because its address is known only once the peer inside the loop exists.
    for (auto [request, verb, rest] : cases) {
        ScriptedPeer peer({kOk});
        CurlHttp http;
        request.url = peer.Url("/v2/x");
        EXPECT_EQ(Fetch(http, request).state, RequestState::Finished);
        EXPECT_THAT(peer.Requests(),
                    ::testing::ElementsAre(verb + " /v2/x HTTP/1.1\r\nHost: " + peer.Host() + "\r\n" + rest));
    }
}

TEST(CurlHttp, AnErrorStatusIsStillAReply) {
    ScriptedPeer peer({ScriptedPeer::Answer("404 Not Found", "gone")});
    CurlHttp http;
    // Throws if there is no reply, so a transport error fails the test here.
    const HttpReply reply = Fetch(http, {.url = peer.Url()}).reply.value();
    EXPECT_EQ(reply.statusCode, 404);
    EXPECT_EQ(reply.message, "Not Found");
    EXPECT_EQ(reply.body, "gone");
}

TEST(CurlHttp, RefusesWhatIsUnsafeToSend) {
    ScriptedPeer peer({kOk});
    CurlHttp http;
    // The cases are a line break that would start a second header, a zero byte at which a C string
    // would end, plain http to a host beyond loopback, a scheme that is not the web's, and an
    // address without a scheme.
    const HttpRequest requests[] = {
        {.url = peer.Url(), .headers = {{"Authorization", "Bearer t\r\nX-Admin: 1"}}},
        {.url = peer.Url() + std::string(1, '\0')},
        {.url = "http://example.com/"},
        {.url = "file:///etc/passwd"},
        {.url = "account/authenticate/device"},
    };
    for (const HttpRequest& request : requests) {
        const HttpResult result = Fetch(http, request);
        EXPECT_EQ(result.state, RequestState::Error) << request.url;
        EXPECT_THAT(result.error, ::testing::ContainsRegex("^(The address|A header)"));
        EXPECT_TRUE(result.neverSent);
    }
    // The first two requests name the live peer, so one that got through would be counted here.
    EXPECT_EQ(peer.Connections(), 0);
}

TEST(CurlHttp, NeverRepeatsARequestWhoseKeptConnectionDies) {
    ScriptedPeer peer({kOk, ScriptedPeer::kHangUp, kOk});
    CurlHttp http;
    const HttpRequest paidFind{.url = peer.Url(), .headers = {kToken}};
    ASSERT_EQ(Fetch(http, paidFind).state, RequestState::Finished);
    EXPECT_EQ(Fetch(http, paidFind).state, RequestState::Error);
    // By default libcurl sends a request again on a new connection if a kept one dies before any
    // reply. That would make three requests here and use up the third answer, which the next Fetch
    // needs.
    EXPECT_EQ(peer.Requests().size(), 2u);
    EXPECT_EQ(Fetch(http, paidFind).state, RequestState::Finished);
}

TEST(CurlHttp, FollowsARedirectOnlyWithoutCredentials) {
    const std::string moved = ScriptedPeer::Answer("302 Found", "", "Location: /elsewhere\r\n");
    ScriptedPeer peer({moved, moved, kOk});
    CurlHttp http;
    // The request with the token gets the first 302 itself as its reply. The one without it gets
    // the second 302, goes on to /elsewhere and ends with the third answer, all on one connection.
    EXPECT_EQ(Fetch(http, {.url = peer.Url(), .headers = {kToken}}).reply.value().statusCode, 302);
    EXPECT_EQ(Fetch(http, {.url = peer.Url()}).reply.value().body, "fine");
    EXPECT_EQ(peer.Connections(), 1);
}

TEST(CurlHttp, AbortsAReplyOfMoreThanEightMegabytes) {
    // The limit is inclusive: 8 << 20 is 8,388,608 bytes, which pass, and one byte more aborts the
    // request and leaves no reply.
    const std::string most(8 << 20, 'x');
    ScriptedPeer peer({ScriptedPeer::Answer("200 OK", most), ScriptedPeer::Answer("200 OK", most + "x")});
    CurlHttp http;
    EXPECT_EQ(Fetch(http, {.url = peer.Url()}).reply.value().body.size(), most.size());
    const HttpResult tooLarge = Fetch(http, {.url = peer.Url()});
    EXPECT_EQ(tooLarge.state, RequestState::Aborted);
    EXPECT_FALSE(tooLarge.reply);
}

TEST(CurlHttp, TellsSilenceBeforeTheRequestFromSilenceAfterIt) {
    // With no answers scripted, the peer takes the request and stays silent. The request may have
    // been acted on, so neverSent has to be false.
    ScriptedPeer mute({});
    CurlHttp impatient({.totalLimit = 500ms});
    const HttpResult unanswered = Fetch(impatient, {.url = mute.Url()});
    EXPECT_EQ(unanswered.state, RequestState::TimedOut);
    EXPECT_FALSE(unanswered.neverSent);
    // The peer speaks no TLS, so the handshake never ends.
    CurlHttp hasty({.connectLimit = 50ms});
    const HttpResult unconnected = Fetch(hasty, {.url = "https://" + mute.Host()});
    EXPECT_EQ(unconnected.state, RequestState::ConnectionTimedOut);
    EXPECT_TRUE(unconnected.neverSent);

    std::string closedUrl;
    {
        // The peer lives only in this block, so its address stays well formed while nothing
        // listens there any more.
        const ScriptedPeer closed({});
        closedUrl = closed.Url();
    }
    const HttpResult refused = Fetch(impatient, {.method = HttpMethod::Post, .url = closedUrl, .headers = {kToken}});
    EXPECT_EQ(refused.state, RequestState::Error);
    EXPECT_TRUE(refused.neverSent);
    // Ends in the same Error as the refused connection, but the peer had the request before it
    // hung up. Only neverSent tells the two apart, which matters for a POST that must not be made
    // twice.
    ScriptedPeer rude({ScriptedPeer::kHangUp});
    const HttpResult hungUp = Fetch(impatient, {.method = HttpMethod::Post, .url = rude.Url(), .headers = {kToken}});
    EXPECT_EQ(hungUp.state, RequestState::Error);
    EXPECT_FALSE(hungUp.neverSent);
}

TEST(CurlHttp, AtExitFinishesAChainOfPostsButDoesNotWaitForEver) {
    ScriptedPeer peer({kOk, kOk});
    CurlHttp http;
    const auto post = [&](std::string body) { return HttpRequest{HttpMethod::Post, peer.Url(), {}, body}; };
    // The second post exists only once the first one's completion has run, so FinishPosts has to
    // call completions and then wait for what they send.
    http.Send(post("score"), Unowned([&](const HttpResult&) { http.Send(post("result"), nullptr); }));
    http.FinishPosts(kAmpleTime);
    EXPECT_THAT(peer.Requests(), ::testing::ElementsAre(EndsWith("score"), EndsWith("result")));

    // Both answers are used up, so this post can only end the wait by running out its 20 ms, and
    // it is still under way afterwards.
    http.Send(post("unanswered"), nullptr);
    http.FinishPosts(20ms);
    EXPECT_TRUE(http.IsBusy());
}

}  // namespace
}  // namespace Solitaire::Testing
