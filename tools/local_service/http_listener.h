#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "local_service/message.h"

namespace Solitaire::LocalService {

/// Serves HTTP on a loopback port, a thread to a connection, until it is destroyed.
class HttpListener {
public:
    using Handler = std::function<Reply(const Request&)>;

    /// Port 0 is any free one. Returns nothing if the port cannot be had.
    static std::unique_ptr<HttpListener> Open(int port, Handler handler);

    virtual ~HttpListener() = default;
    virtual int Port() const = 0;
};

/// The fields of a posted HTML form.
std::map<std::string, std::string> ParseForm(const std::string& body);

}  // namespace Solitaire::LocalService
