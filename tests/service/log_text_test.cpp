/*
 * Checks that secrets are masked in text meant for the log, first by calling ForLog on single
 * strings, then by reading the whole log after an oversized body and after replies that echo the
 * request.
 */
#include "service/log_text.h"

#include "service/client_fixture.h"

namespace Solitaire::GameScripts {
namespace {

using namespace ::testing;
using LogText = ClientFixture;

TEST_F(LogText, SecretsAreMaskedHoweverTheyAreWritten) {
    // Must come before the rows, which expect both values masked even in plain text.
    client->UserTokenSet("opaque/bearer", "refresh-me");
    // Each pair is the text and its logged form. Escapes in a key are undone before it is judged,
    // and a value that breaks off is masked to the end.
    const std::pair<std::string, std::string> rows[] = {
        {R"({"score":12,"name":"Ann \"A\""})", R"({"score":12,"name":"Ann \"A\""})"},
        {R"({"token" : "a\"b\\","n":1})", R"({"token" : "***","n":1})"},
        {R"({"refresh\u0054oken":"x","Pa\u0073sword":12,"n":1})", R"({"refreshToken":"***","Password":***,"n":1})"},
        {R"({"echo":"{\"\\u0074oken\":\"a\\\"b\",\"n\":1}"})", R"({"echo":"{\"token\":\"***\",\"n\":1}"})"},
        {R"({"tokens":["a","b"]})", R"({"tokens":***)"},
        {R"({"token":"cut sho)", R"({"token":"***)"},
        {"password=x&n=1", "password=***&n=1"},
        {"bad jwt eyJhbGc.eyJ1-_c24.c2ln here", "bad jwt *** here"},
        {R"(opaque\/be\u0061rer and refresh-me)", "*** and ***"},
        {std::string("Basic ") + kCredential + " from " + device.identifier, "Basic *** from ***"},
        {R"({"username":"Ada","email":"Ada.B+x@mail.example"})", R"({"username":"Ada","email":"***"})"},
        {" ada@site.test ", " *** "},
        {"GET https://ann:pa@ss@api.test/v2/x?y=z@a", "GET https://***/v2/x?y=z@a"},
        {R"({"url":"http:\/\/ann@[::1]:80\/v2\/"})", R"({"url":"http://***@[::1]:80/v2/"})"},
        {"one\nline\x1b", "one line "},
    };
    for (const auto& [text, logged] : rows) EXPECT_EQ(ForLog(text), logged);
    // The extra secrets are masked wherever they occur, even as a key, and match their escaped
    // spelling.
    EXPECT_EQ(ForLog(R"({"token":"x"} p\u00e4\ud83d\ude00)", {"token", "pä😀"}), R"({"***":"***"} ***)");
}

TEST_F(LogText, AHugeBodyIsCutButNotInsideASecret) {
    Start();
    const std::size_t before = log.Text().size();
    client->GetTasksData("p");
    // The identifier starts at offset 990, so a cut near 1000 would split it; hence the search
    // below for just its first 8 characters.
    Last().Reply(500, std::string(990, ' ') + device.identifier + std::string(5'000'000, '\\'));
    Frame();
    EXPECT_LT(log.Text().size() - before, 3000u);
    EXPECT_FALSE(log.Contains(device.identifier.substr(0, 8)));
    EXPECT_TRUE(log.Contains("Request Finished Successfully, but the server sent an error. Status Code: 500-Status"));
}

TEST_F(LogText, AServiceThatEchoesEverythingLeaksNothing) {
    Start();
    // Covers authentication too, so no new token is issued and validToken stays the one from
    // Start.
    faults["*"] = [](Call& call) {
        call.Reply(400, WriteJson(std::vector{call.Header("Authorization"), call.request.body.value_or("")}));
    };
    client->StartAuthentication("ada", "hunter2");
    client->StartUnlinkDevice();
    client->GetTasksData("p");
    client->StartRoutine(client->StartDeviceAuthentication());
    Frames(2);
    // Proves that an echoed header was logged at all; otherwise the checks below would pass on an
    // empty log.
    EXPECT_TRUE(log.Contains("Basic ***"));
    for (const std::string& secret : {validToken, device.identifier, {kCredential}, {"refresh-me"}, {"hunter2"}}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}

}  // namespace
}  // namespace Solitaire::GameScripts
