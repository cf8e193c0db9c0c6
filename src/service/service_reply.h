#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/http_client.h"
#include "engine/json.h"

namespace Solitaire::GameScripts {

struct CallState;
class ServiceCall;

/// What the service answered to one call, whatever the status.
class ServiceReply : public HttpReply {
public:
    ServiceReply() = default;
    explicit ServiceReply(HttpReply reply, std::shared_ptr<CallState> call = nullptr);

    /// The body as a record. When it is not one, that is logged and the call counts as failed, so a receiver simply
    /// returns and leaves the rest to the call's `OnFailure`. Each row of a list that is left out is logged.
    template <class Record>
    std::optional<Record> Read() const {
        std::vector<std::string> leftOut;
        Result<Record> record = ReadJson<Record>(body, Record{}, &leftOut);
        if (!record) {
            Reject(record.Error());
            return std::nullopt;
        }
        for (const std::string& reason : leftOut) NoteLeftOut(reason);
        return std::move(*record);
    }

    /// Fails the call as `Read` does, for a body that parses but makes no sense.
    void Reject(std::string_view reason) const;

    /// The record that was posted, which tells the row or result that this reply is about.
    template <class Record>
    Record Request() const {
        Result<Record> record = ReadJson<Record>(RequestBody());
        return record ? std::move(*record) : Record{};
    }

    bool Answers(const ServiceCall& call) const;

    /// The `message` of a refusal's body; "" when there is none.
    std::string ServerText() const;
    /// The body without secrets and of bounded length. Never log `body` itself.
    std::string BodyForLog() const { return ForLog(body); }
    /// The same for a piece of the body.
    std::string ForLog(std::string_view text) const;

private:
    void NoteLeftOut(std::string_view reason) const;
    std::string_view RequestBody() const;

    std::shared_ptr<CallState> _call;
};

}  // namespace Solitaire::GameScripts
