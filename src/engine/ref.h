#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Solitaire {

/// Tells whether one `Referable` still exists.
using Liveness = std::shared_ptr<const bool>;

/// Base of everything that a `Ref` can name or that can own a callback.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    ~Referable() { *_alive = false; }

    Liveness GetLiveness() const { return _alive; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

[[noreturn]] void AbortOnAbsentRef();

/// A weak handle that reads as absent once its target is destroyed. `T` may be incomplete where a `Ref` is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _alive(target ? target->GetLiveness() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Using an absent target is a programming error and stops the program in every build.
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) AbortOnAbsentRef();
        return _target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Liveness _alive;
};

}  // namespace Solitaire
