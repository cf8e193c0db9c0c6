/*
 * Carries either a value or a failure message; the optional alone decides which, so a failure with
 * an empty message still tests false.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Solitaire {

struct Failure {
    std::string message;
};

/// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : _value(std::move(value)) {}
    Result(Failure failure) : _error(std::move(failure.message)) {}

    explicit operator bool() const { return _value.has_value(); }
    // Reading the value of a failure throws std::bad_optional_access, so test the result first.
    T& operator*() { return _value.value(); }
    const T& operator*() const { return _value.value(); }
    T* operator->() { return &_value.value(); }
    const T* operator->() const { return &_value.value(); }
    const std::string& Error() const { return _error; }

private:
    std::optional<T> _value;
    std::string _error;
};

}  // namespace Solitaire
