#pragma once

#include <chrono>
#include <optional>

#include <curl/curl.h>

#include "engine/host/http_client.h"
#include "platform/curl_http.h"
#include "platform/owned.h"

namespace Solitaire::Platform {

/// One request on its way through curl, and what became of it.
class HttpCall {
public:
    /// A request that must not go out has its result at once.
    HttpCall(CurlHttp::Serial serial, HttpRequest request, HttpClient::Completion completion);
    ~HttpCall() { Detach(); }
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;

    /// `multi` must outlive the call.
    void Start(CURLM* multi, const HttpOptions& options);
    void Finish(CURLcode code);
    void Deliver() const { _completion(*_result); }

    bool IsWaitingToStart() const { return !_result && !_easy; }
    bool IsFinished() const { return _result.has_value(); }
    bool Uses(const CURL* easy) const { return _easy.get() == easy; }
    HttpMethod Method() const { return _request.method; }

    const CurlHttp::Serial serial;
    const std::chrono::steady_clock::time_point sentAt = std::chrono::steady_clock::now();
    std::chrono::duration<double> simulatedAge{0};

private:
    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, HttpCall* call);
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, HttpCall* call);
    static int OnAboutToSend(HttpCall* call, char*, char*, int, int);

    template <class Value>
    void Set(CURLoption option, Value value);
    void SetContent();
    void SetTrust(const HttpOptions& options);
    /// A GET that carries nothing: no credential can leak from it, and nothing can be charged for it.
    bool IsAnonymous() const;
    void Detach();

    HttpRequest _request;
    HttpClient::Completion _completion;
    Owned<curl_slist, curl_slist_free_all> _headers;
    Owned<CURL, curl_easy_cleanup> _easy;
    CURLM* _multi = nullptr;
    bool _sent = false;
    HttpReply _reply;
    std::optional<HttpResult> _result;
};

}  // namespace Solitaire::Platform
