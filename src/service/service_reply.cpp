#include "service/service_reply.h"

#include "engine/log.h"
#include "service/call_state.h"
#include "service/log_text.h"

namespace Solitaire::GameScripts {

ServiceReply::ServiceReply(HttpReply reply, std::shared_ptr<CallState> call)
    : HttpReply(std::move(reply)), _call(std::move(call)) {}

void ServiceReply::Reject(std::string_view reason) const {
    Log::Error("Unreadable reply{}: {}", _call ? " to " + _call->endpoint.path : "", reason);
    if (_call) _call->unreadable = true;
}

void ServiceReply::NoteLeftOut(std::string_view reason) const {
    Log::Warning("Row left out of the reply{}: {}", _call ? " to " + _call->endpoint.path : "", reason);
}

bool ServiceReply::Answers(const ServiceCall& call) const {
    return _call && _call == call._state;
}

std::string ServiceReply::ServerText() const {
    const auto refusal = JsonDocument::Parse(body);
    return refusal ? refusal->Root()["message"].AsString().value_or("") : "";
}

std::string ServiceReply::ForLog(std::string_view text) const {
    if (!_call) return GameScripts::ForLog(text);
    return GameScripts::ForLog(text, {_call->token, _call->endpoint.secret});
}

std::string_view ServiceReply::RequestBody() const {
    return _call && _call->endpoint.body ? *_call->endpoint.body : std::string_view();
}

}  // namespace Solitaire::GameScripts
