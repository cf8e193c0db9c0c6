#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/host/settings_store.h"

namespace Solitaire::Platform {

/// Settings in an SQLite file. A damaged file is set aside and a new one begun; one that can be read but not written
/// is read and left as it is. What cannot be written is remembered until the game ends and, in a file that could be
/// opened for writing, written as soon as the disk takes anything again.
class SqliteSettings final : public SettingsStore {
public:
    explicit SqliteSettings(const std::filesystem::path& file);
    ~SqliteSettings() override;

    std::optional<Value> Find(std::string_view key) override;
    void Store(std::string_view key, Value value) override { Change(key, std::move(value)); }
    void DeleteKey(std::string_view key) override { Change(key, std::nullopt); }
    bool KeepsChanges() const override;

private:
    class Database;

    void Change(std::string_view key, std::optional<Value> value);

    std::unique_ptr<Database> _database;
    /// No value stands for a deletion.
    std::map<std::string, std::optional<Value>, std::less<>> _unwritten;
};

}  // namespace Solitaire::Platform
