#include "platform/http_call.h"

#include <algorithm>
#include <utility>

#include <fcntl.h>

#include "platform/url.h"

namespace Solitaire::Platform {
namespace {

constexpr std::size_t kMaxReplyBytes = 8 << 20;
constexpr long kMaxRedirects = 5;
/// Routers forget idle connections without a word, and a request lost that way may not be repeated.
constexpr long kMaxIdleSeconds = 20;

std::optional<std::string> ReasonToRefuse(const HttpRequest& request) {
    if (!IsPrivateUrl(request.url)) return "The address is neither https nor on this machine";
    const bool unsafe = std::ranges::any_of(request.headers, [](const auto& header) {
        return HasControlCharacters(header.first) || HasControlCharacters(header.second);
    });
    if (unsafe) return "A header holds a control character";
    return std::nullopt;
}

/// Applications that the game starts, such as the browser, are not to hold its connections.
int CloseOnExec(void* /*unused*/, curl_socket_t socket, curlsocktype /*purpose*/) {
    fcntl(socket, F_SETFD, FD_CLOEXEC);
    return CURL_SOCKOPT_OK;
}

/// The "Not Found" of "HTTP/1.1 404 Not Found\r\n".
std::string_view StatusText(std::string_view line) {
    line = line.substr(0, line.find_first_of("\r\n"));
    const std::size_t afterCode = line.find(' ', line.find(' ') + 1);
    return afterCode == std::string_view::npos ? "" : line.substr(afterCode + 1);
}

}  // namespace

HttpCall::HttpCall(CurlHttp::Serial serial, HttpRequest request, HttpClient::Completion completion)
    : serial(serial), _request(std::move(request)), _completion(std::move(completion)) {
    if (auto reason = ReasonToRefuse(_request)) _result = {.error = std::move(*reason), .neverSent = true};
}

template <class Value>
void HttpCall::Set(CURLoption option, Value value) {
    curl_easy_setopt(_easy.get(), option, value);
}

void HttpCall::Start(CURLM* multi, const HttpOptions& options) {
    _easy.reset(curl_easy_init());
    if (!_easy) return Finish(CURLE_FAILED_INIT);
    Set(CURLOPT_URL, _request.url.c_str());
    // Later versions have no status text, and let curl repeat a refused stream.
    Set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    Set(CURLOPT_CONNECTTIMEOUT_MS, long{options.connectLimit.count()});
    Set(CURLOPT_TIMEOUT_MS, long{options.totalLimit.count()});
    Set(CURLOPT_MAXAGE_CONN, kMaxIdleSeconds);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a call blocks until its name look-up has ended.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_PREREQFUNCTION, &OnAboutToSend);
    Set(CURLOPT_PREREQDATA, this);
    Set(CURLOPT_SOCKOPTFUNCTION, &CloseOnExec);
    SetContent();
    SetTrust(options);

    if (curl_multi_add_handle(multi, _easy.get()) != CURLM_OK) return Finish(CURLE_FAILED_INIT);
    _multi = multi;
}

void HttpCall::SetContent() {
    const auto addLine = [this](const std::string& line) {
        _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    };
    for (const auto& [name, value] : _request.headers) {
        std::string line = name;
        line += value.empty() ? ";" : ": ";
        addLine(line += value);
    }
    // A name without a value only keeps curl from making that header up.
    for (const char* line : {"Content-Type:", "Accept:", "Expect:"}) addLine(line);
    Set(CURLOPT_HTTPHEADER, _headers.get());

    if (!_request.body && _request.method == HttpMethod::Get) return;
    if (!_request.body) _request.body.emplace();
    Set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{std::ssize(*_request.body)});
    Set(CURLOPT_POSTFIELDS, _request.body->data());
    if (_request.method != HttpMethod::Post) {
        Set(CURLOPT_CUSTOMREQUEST, _request.method == HttpMethod::Get ? "GET" : "PUT");
    }
}

void HttpCall::SetTrust(const HttpOptions& options) {
    const bool local = IsLoopbackUrl(_request.url);
    if (local) Set(CURLOPT_PROXY, "");
    if (IsAnonymous()) {
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, local ? "http,https" : "https");
    }

    // Parsing the system's whole bundle stalls a frame, whereas its folder is read one certificate at a time.
    const char* folder = nullptr;
    curl_easy_getinfo(_easy.get(), CURLINFO_CAPATH, &folder);
    if (!options.authorityFile.empty()) {
        Set(CURLOPT_CAINFO, options.authorityFile.c_str());
    } else if (folder) {
        Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    }
}

bool HttpCall::IsAnonymous() const {
    return _request.method == HttpMethod::Get && _request.headers.empty() && !_request.body;
}

void HttpCall::Finish(CURLcode code) {
    switch (code) {
        case CURLE_OK: {
            long status = 0;
            curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
            _reply.statusCode = static_cast<int>(status);
            _result = {RequestState::Finished, std::move(_reply)};
            break;
        }
        case CURLE_OPERATION_TIMEDOUT:
            _result = {_sent ? RequestState::TimedOut : RequestState::ConnectionTimedOut};
            break;
        case CURLE_WRITE_ERROR:
            _result = {.state = RequestState::Aborted, .error = "The reply is too large"};
            break;
        case CURLE_ABORTED_BY_CALLBACK:
            _result = {.error = "The connection was lost before the reply"};
            break;
        default:
            _result = {.error = curl_easy_strerror(code)};
    }
    _result->neverSent = !_sent;
    Detach();
}

void HttpCall::Detach() {
    if (_multi) curl_multi_remove_handle(std::exchange(_multi, nullptr), _easy.get());
    _easy.reset();
}

std::size_t HttpCall::OnHeader(char* bytes, std::size_t, std::size_t count, HttpCall* call) {
    const std::string_view line(bytes, count);
    if (line.starts_with("HTTP/")) call->_reply.message = StatusText(line);
    return count;
}

std::size_t HttpCall::OnBody(char* bytes, std::size_t, std::size_t count, HttpCall* call) {
    if (call->_reply.body.size() + count > kMaxReplyBytes) return 0;
    call->_reply.body.append(bytes, count);
    return count;
}

// When a kept connection dies without a byte of reply, curl sends the request again on a new one. But the service may
// have acted on the first, and taken an entry fee for it.
int HttpCall::OnAboutToSend(HttpCall* call, char*, char*, int, int) {
    const bool again = std::exchange(call->_sent, true);
    return again && !call->IsAnonymous() ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
}

}  // namespace Solitaire::Platform
