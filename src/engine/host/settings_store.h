#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/host/host.h"

namespace Solitaire {

/// Values that outlast the process; each is safe from a crash once its setter has returned. A store that cannot write
/// logs that and goes on. A key that is missing, or holds another type, reads as the fallback.
class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;

    virtual ~SettingsStore() = default;

    virtual std::optional<Value> Find(std::string_view key) = 0;
    virtual void Store(std::string_view key, Value value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual bool HasKey(std::string_view key) { return Find(key).has_value(); }
    /// False while changes last only until the game ends: the store cannot be written, or a change has not been.
    virtual bool KeepsChanges() const { return true; }

    int GetInt(std::string_view key, int fallback = 0) { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) { return Get(key, std::move(fallback)); }
    void SetInt(std::string_view key, int value) { Store(key, value); }
    void SetFloat(std::string_view key, float value) { Store(key, value); }
    void SetString(std::string_view key, std::string value) { Store(key, std::move(value)); }

private:
    template <class T>
    T Get(std::string_view key, T fallback) {
        std::optional<Value> value = Find(key);
        T* found = value ? std::get_if<T>(&*value) : nullptr;
        return std::move(found ? *found : fallback);
    }
};

}  // namespace Solitaire
