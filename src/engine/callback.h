#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/ref.h"

namespace Solitaire {

/// A function and the receiver it dies with; made by `Bind` and stored as a `Callback`.
template <class Function>
struct Bound {
    Liveness receiver;
    Function function;
};

template <class Function>
Bound(Liveness, Function) -> Bound<Function>;

/// A call to a receiver. Calling one that is empty, or whose receiver is gone, does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class Function>
    requires std::is_invocable_v<Function&, Args...> Callback(Bound<Function> bound)
        : _receiver(std::move(bound.receiver)), _function(std::move(bound.function)) {}

    explicit operator bool() const { return _receiver && *_receiver; }
    bool BelongsTo(const Referable& receiver) const { return _receiver == receiver.GetLiveness(); }

    void operator()(Args... args) const {
        if (!*this) return;
        // The call may overwrite this very callback.
        const auto function = _function;
        function(std::forward<Args>(args)...);
    }

private:
    Liveness _receiver;
    std::function<void(Args...)> _function;
};

using Action = Callback<>;

/// Ties a method of `receiver`, or any function, to the receiver's life. `leading` arguments are passed first:
///
///     Bind(this, &Row::OnClick)    Bind(slider, &GuiSlider::ShowGuiSlide, slide)    Bind(this, [this] { ... })
template <class T, class Function, class... Leading>
auto Bind(T* receiver, Function function, Leading... leading) {
    const Liveness liveness = receiver ? receiver->GetLiveness() : nullptr;
    if constexpr (std::is_member_function_pointer_v<Function>) {
        return Bound{liveness, std::bind_front(function, receiver, std::move(leading)...)};
    } else if constexpr (sizeof...(Leading) > 0) {
        return Bound{liveness, std::bind_front(std::move(function), std::move(leading)...)};
    } else {
        return Bound{liveness, std::move(function)};
    }
}

template <std::derived_from<Referable> T, class... Rest>
auto Bind(T& receiver, Rest... rest) {
    return Bind(&receiver, std::move(rest)...);
}

template <class T, class... Rest>
auto Bind(const Ref<T>& receiver, Rest... rest) {
    return Bind(receiver.Get(), std::move(rest)...);
}

/// For a function that touches nothing that could be destroyed before it runs.
template <class Function>
auto Unowned(Function function) {
    return Bound{std::make_shared<const bool>(true), std::move(function)};
}

}  // namespace Solitaire
