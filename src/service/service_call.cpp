#include "service/service_call.h"

#include "service/call_state.h"

namespace Solitaire::GameScripts {

bool ServiceCall::IsPending() const {
    return _state && _state->pending;
}

void ServiceCall::Cancel() const {
    if (_state) _state->pending = false;
}

ServiceCall ServiceCall::SetFailureCallback(Callback<CallFailure> callback) const {
    if (_state) _state->onFailure = std::move(callback);
    return *this;
}

}  // namespace Solitaire::GameScripts
