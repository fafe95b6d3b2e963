#include "platform/core/settings_database.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <ctime>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace engine {

namespace {

const char* const kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
const char* const kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
const char* const kSelectAll = "SELECT key, value FROM settings";

const char* const kSetUp[] = {
    // One process owns the file while the game runs: no lock calls per commit, and a second
    // copy of the game cannot interleave its writes (it runs on in memory).
    "PRAGMA locking_mode=EXCLUSIVE",
    // Small pages: a commit of one key appends one small page to the log. Only a new file
    // takes it.
    "PRAGMA page_size=1024",
    // A commit is an append to the write-ahead log, without an fsync: safe against a crash of
    // the game, fast enough for a write every frame.
    "PRAGMA journal_mode=WAL",
    "PRAGMA synchronous=NORMAL",
    // A checkpoint costs two fsyncs, whatever it copies: one every 10,000 commits (a log of
    // about 10 MB at most) keeps that cost away from the writes.
    "PRAGMA wal_autocheckpoint=10000",
};

// Only a failed header or integrity check is damage; a file that cannot be opened, written or
// locked is left alone.
bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool isHeld(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The file holds nothing but the settings table of key and value (or nothing yet): anything else
// is another program's database.
bool foreignSchema(sqlite3* db, std::string& reason) {
    sqlite3_stmt* st = nullptr;
    bool foreign = false;
    const char* sql = "SELECT name, sql FROM sqlite_master WHERE type IN ('table', 'view')";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
    while (!foreign && sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* n = sqlite3_column_text(st, 0);
        std::string name = n ? reinterpret_cast<const char*>(n) : "";
        if (name != "settings") {
            foreign = true;
            reason = "it is another kind of database (it holds \"" + name + "\")";
        }
    }
    sqlite3_finalize(st);
    if (foreign) return true;
    // The settings table itself must have exactly the columns key and value.
    std::vector<std::string> columns;
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(settings)", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* c = sqlite3_column_text(st, 1);
            columns.push_back(c ? reinterpret_cast<const char*>(c) : "");
        }
    sqlite3_finalize(st);
    if (columns.empty() || columns == std::vector<std::string>{"key", "value"}) return false;
    reason = "it is another kind of database (its settings table has other columns)";
    return true;
}

// Runs one statement without parameters and hands back the first column of its first row.
int runPragma(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW && firstValue) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            *firstValue = t ? reinterpret_cast<const char*>(t) : "";
        }
        if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

std::string utcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

SettingsDatabase::Opened SettingsDatabase::open(const std::filesystem::path& file) {
    return openWith(file, true);
}

// `setUp` false opens a private copy: no exclusive lock, no new pages, the same checks.
SettingsDatabase::Opened SettingsDatabase::openWith(const std::filesystem::path& file, bool setUp) {
    Opened out;
    std::error_code ec;
    bool existed = std::filesystem::exists(file, ec);
    if (existed && !std::filesystem::is_regular_file(file, ec)) {
        out.status = Status::Unavailable;
        out.reason = "it is not a regular file";
        return out;
    }

    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<SettingsDatabase> db(new SettingsDatabase(raw));
    auto fail = [&](int code) {
        out.status = isDamage(code) ? Status::Damaged
                     : isHeld(code) ? Status::Held
                                    : Status::Unavailable;
        out.reason = isHeld(code) ? "another running copy of the game holds it" : db->lastError();
        return std::move(out);
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(raw, 1);
    if (sqlite3_db_readonly(raw, "main") == 1) {
        out.status = Status::Unavailable;
        out.reason = "the file is read-only";
        return out;
    }
    sqlite3_busy_timeout(raw, 200);

    if (setUp)
        for (const char* pragma : kSetUp)
            if ((rc = runPragma(raw, pragma)) != SQLITE_OK) return fail(rc);
    std::string check;
    if ((rc = runPragma(raw, "PRAGMA quick_check", &check)) != SQLITE_OK) return fail(rc);
    if (check != "ok") {
        out.status = Status::Damaged;
        out.reason = "integrity check failed: " + check;
        return out;
    }
    if (foreignSchema(raw, out.reason)) {
        out.status = Status::Damaged;
        return out;
    }
    if ((rc = sqlite3_exec(raw, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);
    if ((rc = sqlite3_prepare_v3(raw, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &db->upsert_,
                                 nullptr)) != SQLITE_OK)
        return fail(rc);
    out.db = std::move(db);
    return out;
}

SettingsDatabase::~SettingsDatabase() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

std::string SettingsDatabase::lastError() const {
    return db_ ? sqlite3_errmsg(db_) : "out of memory";
}

bool SettingsDatabase::load(const std::function<void(std::string, Value)>& visit, int& skipped,
                            std::string& reason) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, kSelectAll, -1, &st, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st, 0);
        std::string key(k ? reinterpret_cast<const char*>(k) : "", sqlite3_column_bytes(st, 0));
        switch (sqlite3_column_type(st, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 v = sqlite3_column_int64(st, 1);
                visit(std::move(key), static_cast<int>(v < INT_MIN   ? INT_MIN
                                                       : v > INT_MAX ? INT_MAX
                                                                     : v));
                break;
            }
            case SQLITE_FLOAT:
                visit(std::move(key), static_cast<float>(sqlite3_column_double(st, 1)));
                break;
            case SQLITE_TEXT: {
                const unsigned char* t = sqlite3_column_text(st, 1);
                visit(std::move(key), std::string(t ? reinterpret_cast<const char*>(t) : "",
                                                  sqlite3_column_bytes(st, 1)));
                break;
            }
            default:
                ++skipped;
        }
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE) return true;
    reason = lastError();
    return false;
}

bool SettingsDatabase::write(std::string_view key, const Value& value, std::string& reason) {
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 2, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(upsert_, 2, *f);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    int rc = sqlite3_step(upsert_);
    sqlite3_clear_bindings(upsert_);
    sqlite3_reset(upsert_);
    if (rc == SQLITE_DONE) return true;
    reason = lastError();
    return false;
}

SettingsDatabase::Status SettingsDatabase::readCopy(
    const std::filesystem::path& file, const std::function<void(std::string, Value)>& visit,
    int& skipped, std::string& reason) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "settings-copy-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        reason = "no private copy can be made in the temporary folder";
        return Status::Unavailable;
    }
    fs::path dir = pattern;
    fs::path copy = dir / file.filename();
    Status status = Status::Unavailable;
    if (fs::copy_file(file, copy, ec)) {
        // The write-ahead log holds the latest commits; a directory or other odd thing in its
        // place holds none.
        fs::path wal = file.string() + "-wal";
        if (fs::is_regular_file(wal, ec)) fs::copy_file(wal, copy.string() + "-wal", ec);
        Opened opened = openWith(copy, false);
        status = opened.status;
        reason = opened.reason;
        if (opened.db && !opened.db->load(visit, skipped, reason)) status = Status::Damaged;
    } else {
        reason = "it cannot be read (" + ec.message() + ")";
    }
    fs::remove_all(dir, ec);
    return status;
}

std::filesystem::path SettingsDatabase::moveAside(const std::filesystem::path& file,
                                                  std::string& reason) {
    std::string suffix = ".damaged-" + utcStamp();
    std::error_code ec;
    std::string base = file.string();
    std::string chosen = suffix;
    for (int n = 2; std::filesystem::exists(base + chosen, ec); ++n)
        chosen = suffix + "-" + std::to_string(n);

    std::filesystem::path target = base + chosen;
    std::filesystem::rename(file, target, ec);
    if (ec) {
        reason = ec.message();
        return {};
    }
    // The journal companions belong to the damaged file; they go with it.
    for (const char* companion : {"-wal", "-shm"}) {
        std::filesystem::path c = base + companion;
        if (std::filesystem::exists(c, ec))
            std::filesystem::rename(c, base + companion + chosen, ec);
    }
    return target;
}

}  // namespace engine
