#pragma once

#include <type_traits>

#include "engine/callback.h"

namespace Solitaire::Scenes {

/// The live screen of a class, whose `Instance` is either a function or a `Ref`.
template <class Screen>
Screen* LiveScreen() {
    if constexpr (std::is_invocable_v<decltype(Screen::Instance)>) {
        return Screen::Instance();
    } else {
        return Screen::Instance.Get();
    }
}

/// A callback to a method of whichever such screen exists when it is called, and to nobody when none does. The method
/// takes what the callback is given, or nothing.
template <class Screen, class Method>
auto To(Method Screen::*method) {
    return Unowned([method]([[maybe_unused]] const auto&... arguments) {
        Screen* screen = LiveScreen<Screen>();
        if (!screen) return;
        if constexpr (std::is_invocable_v<decltype(method), Screen*>) {
            (screen->*method)();
        } else {
            (screen->*method)(arguments...);
        }
    });
}

}  // namespace Solitaire::Scenes
