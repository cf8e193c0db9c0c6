#include "platform/sqlite_settings.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/log.h"
#include "platform/files.h"
#include "platform/owned.h"

namespace Solitaire::Platform {
namespace {

using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

constexpr int kBusyMilliseconds = 250;

// With a write-ahead log, NORMAL keeps every commit through a crash of the process and the file whole through a power
// cut, without waiting for the disk in every frame that stores something.
constexpr char kSetUp[] = R"(
    PRAGMA synchronous = NORMAL;
    PRAGMA journal_mode = WAL;
    PRAGMA cache_size = -256;
    CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value);
)";

/// A plain error, with statements as fixed as ours, means that the table is not the one we made.
bool MeansDamage(int status) {
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
}

void BindText(sqlite3_stmt* statement, int place, std::string_view text) {
    sqlite3_bind_text64(statement, place, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::optional<SettingsStore::Value> ValueOf(sqlite3_stmt* row) {
    switch (sqlite3_column_type(row, 0)) {
        case SQLITE_NULL:
            return std::nullopt;
        case SQLITE_INTEGER:
            return sqlite3_column_int(row, 0);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(row, 0));
        default:
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            return std::string(text, text + sqlite3_column_bytes(row, 0));
    }
}

}  // namespace

/// One connection. A file that can be read but not written, as in a read-only folder or on a full disk, is opened to
/// be read only; one that cannot even be read reads as empty. Neither takes writes.
class SqliteSettings::Database {
public:
    explicit Database(const std::filesystem::path& file) {
        // SQLite would wait on a named pipe, however it is opened.
        if (!MakeFilesPrivate(file)) {
            _status = SQLITE_CANTOPEN;
            return;
        }
        _status = Open(file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        _writable = _status == SQLITE_OK;
        if (_status == SQLITE_OK || MeansDamage(_status)) return;
        // A write-ahead log is read through files beside the database, which SQLite may be unable to make or to
        // grow; then the database is read as it stands.
        _readOnly = Open(file.c_str(), SQLITE_OPEN_READONLY) == SQLITE_OK ||
                    Open(ImmutableUri(file).c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == SQLITE_OK;
    }

    /// SQLite's verdict on opening the file to be written, or on the last write.
    int Status() const { return _status; }
    bool ReadOnly() const { return _readOnly; }
    /// Opened to be written.
    bool Writable() const { return _writable; }

    std::optional<Value> Read(std::string_view key) const {
        if (!_select) return std::nullopt;
        const Owned<sqlite3_stmt, sqlite3_reset> running(_select.get());
        BindText(_select.get(), 1, key);
        const int status = sqlite3_step(_select.get());
        if (status == SQLITE_ROW) return ValueOf(_select.get());
        if (status != SQLITE_DONE) Log::Error("The setting {} cannot be read: {}", key, sqlite3_errstr(status));
        return std::nullopt;
    }

    bool Write(std::string_view key, const std::optional<Value>& value) {
        sqlite3_stmt* statement = (value ? _upsert : _delete).get();
        if (!statement) return false;
        const Owned<sqlite3_stmt, sqlite3_reset> running(statement);
        BindText(statement, 1, key);
        if (value) {
            if (const auto* whole = std::get_if<int>(&*value)) sqlite3_bind_int(statement, 2, *whole);
            if (const auto* real = std::get_if<float>(&*value)) sqlite3_bind_double(statement, 2, *real);
            if (const auto* text = std::get_if<std::string>(&*value)) BindText(statement, 2, *text);
        }
        _status = sqlite3_step(statement);
        return _status == SQLITE_DONE;
    }

private:
    /// SQLite makes the files beside the database with the database's mode, and follows links to them: those that it
    /// finds are closed to others, and whatever is no regular file set aside, here. False where something that is no
    /// regular file stays.
    static bool MakeFilesPrivate(const std::filesystem::path& file) {
        if (const auto aside = MakePrivateFile(file)) ReportSetAside(file, *aside);
        bool regular = IsRegularOrAbsent(file);
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            const std::filesystem::path beside = file.string() + suffix;
            if (const auto aside = SetAsideUnlessRegular(beside)) ReportSetAside(beside, *aside);
            CloseToOthers(beside);
            regular = regular && IsRegularOrAbsent(beside);
        }
        return regular;
    }

    /// The file as SQLite reads one that nothing changes: without locks, and without its write-ahead log.
    static std::string ImmutableUri(const std::filesystem::path& file) {
        std::string uri = "file://";
        for (const char character : std::filesystem::absolute(file).string()) {
            if (character == '%' || character == '?' || character == '#') {
                uri += fmt::format("%{:02X}", static_cast<int>(character));
            } else {
                uri += character;
            }
        }
        return uri + "?immutable=1";
    }

    int Open(const char* name, int flags) {
        _select.reset();
        _upsert.reset();
        _delete.reset();
        sqlite3* connection = nullptr;
        int status = sqlite3_open_v2(name, &connection, flags | SQLITE_OPEN_NOFOLLOW, nullptr);
        _connection.reset(connection);
        if (status != SQLITE_OK) return status;
        sqlite3_busy_timeout(connection, kBusyMilliseconds);

        const bool writable = (flags & SQLITE_OPEN_READWRITE) != 0;
        if (writable) status = sqlite3_exec(connection, kSetUp, nullptr, nullptr, nullptr);
        if (status == SQLITE_OK) status = CheckPages();
        if (status == SQLITE_OK) status = Compile(_select, "SELECT value FROM settings WHERE key = ?1");
        if (status != SQLITE_OK || !writable) return status;
        status = Compile(_delete, "DELETE FROM settings WHERE key = ?1");
        if (status != SQLITE_OK) return status;
        return Compile(_upsert, "INSERT INTO settings VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    }

    int CheckPages() const {
        Statement check;
        if (const int status = Compile(check, "PRAGMA quick_check(1)"); status != SQLITE_OK) return status;
        if (const int status = sqlite3_step(check.get()); status != SQLITE_ROW) return status;
        return ValueOf(check.get()) == Value("ok") ? SQLITE_OK : SQLITE_CORRUPT;
    }

    int Compile(Statement& statement, const char* sql) const {
        sqlite3_stmt* compiled = nullptr;
        const int status = sqlite3_prepare_v2(_connection.get(), sql, -1, &compiled, nullptr);
        statement.reset(compiled);
        return status;
    }

    Owned<sqlite3, sqlite3_close> _connection;
    Statement _select, _upsert, _delete;
    int _status;
    bool _readOnly = false, _writable = false;
};

SqliteSettings::SqliteSettings(const std::filesystem::path& file) : _database(std::make_unique<Database>(file)) {
    if (MeansDamage(_database->Status())) {
        _database.reset();
        if (const auto aside = SetAside(file)) {
            std::error_code absent;
            std::filesystem::rename(file.string() + "-wal", aside->string() + "-wal", absent);
            Log::Error("The settings file is damaged; it is kept as {} and the game starts afresh", aside->string());
        }
        _database = std::make_unique<Database>(file);
    }
    const char* reason = sqlite3_errstr(_database->Status());
    if (_database->ReadOnly()) {
        Log::Error("The settings file {} can only be read ({}); changes last until the game ends", file.string(),
                   reason);
    } else if (_database->Status() != SQLITE_OK) {
        Log::Error("The settings file {} cannot be opened: {}", file.string(), reason);
    }
}

SqliteSettings::~SqliteSettings() = default;

std::optional<SettingsStore::Value> SqliteSettings::Find(std::string_view key) {
    const auto unwritten = _unwritten.find(key);
    return unwritten != _unwritten.end() ? unwritten->second : _database->Read(key);
}

bool SqliteSettings::KeepsChanges() const {
    return _database->Writable() && _unwritten.empty();
}

void SqliteSettings::Change(std::string_view key, std::optional<Value> value) {
    if (_database->Write(key, value)) {
        std::erase_if(_unwritten, [&](const auto& change) {
            return change.first == key || _database->Write(change.first, change.second);
        });
    } else if (_unwritten.insert_or_assign(std::string(key), std::move(value)).second && !_database->ReadOnly()) {
        Log::Error("The setting {} cannot be saved: {}", key, sqlite3_errstr(_database->Status()));
    }
}

}  // namespace Solitaire::Platform
