/*
 * Sends one request and waits for its result, checking that its completion runs exactly once and
 * only inside Poll.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/curl_http.h"

namespace Solitaire::Testing {

/// Longer than anything on loopback takes, however busy the machine.
inline constexpr std::chrono::seconds kAmpleTime(20);

inline HttpResult Fetch(Platform::CurlHttp& http, HttpRequest request) {
    HttpResult result;
    int completions = 0;
    http.Send(std::move(request), Unowned([&](const HttpResult& finished) {
                  result = finished;
                  ++completions;
              }));
    EXPECT_TRUE(http.Await(kAmpleTime));
    EXPECT_EQ(completions, 0) << "only Poll may call a completion";
    http.Poll();
    // The second Poll would expose a completion that is called again, after which the captured
    // locals would be gone.
    http.Poll();
    EXPECT_EQ(completions, 1);
    return result;
}

}  // namespace Solitaire::Testing
