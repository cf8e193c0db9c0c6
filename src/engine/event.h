#pragma once

#include <memory>
#include <vector>

#include "engine/callback.h"

namespace Solitaire {

/// A list of callbacks, called in the order of subscription. A subscription ends with its receiver.
/// One added while the event is being raised waits for the next time; one removed meanwhile is not called.
template <class... Args>
class Event {
public:
    void Subscribe(Callback<Args...> callback) {
        std::erase_if(_handlers, [](const Handler& handler) { return !*handler; });
        if (callback) _handlers.push_back(std::make_shared<Callback<Args...>>(std::move(callback)));
    }

    /// Removes every subscription of `receiver`.
    void Unsubscribe(const Referable& receiver) {
        for (const Handler& handler : _handlers) {
            if (handler->BelongsTo(receiver)) *handler = nullptr;
        }
    }

    void Clear() {
        for (const Handler& handler : _handlers) *handler = nullptr;
    }

    void operator()(Args... args) const {
        const std::vector<Handler> handlers = _handlers;
        for (const Handler& handler : handlers) (*handler)(args...);
    }

    /// Calls only the subscriptions of `receiver`.
    void RaiseFor(const Referable& receiver, Args... args) const {
        std::vector<Handler> handlers = _handlers;
        std::erase_if(handlers, [&](const Handler& handler) { return !handler->BelongsTo(receiver); });
        for (const Handler& handler : handlers) (*handler)(args...);
    }

private:
    using Handler = std::shared_ptr<Callback<Args...>>;

    std::vector<Handler> _handlers;
};

}  // namespace Solitaire
