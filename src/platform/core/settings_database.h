#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind the settings store: one table of key and value, the value's own SQLite
// type telling integer, float and text apart. Statements are prepared once and take the key and
// value as bound parameters only.
class SettingsDatabase {
  public:
    using Value = std::variant<int, float, std::string>;

    enum class Status {
        Ok,
        Damaged,      // the file is not a database of settings: move it aside and start again
        Unavailable,  // the folder or file cannot be written
        Held          // another running copy of the game holds the file
    };
    struct Opened {
        std::unique_ptr<SettingsDatabase> db;  // set when status is Ok
        Status status = Status::Ok;
        std::string reason;  // why it failed
    };

    // Opens or creates the file in WAL mode and checks that it is sound.
    static Opened open(const std::filesystem::path& file);

    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // Hands every stored entry to the visitor. Returns false (with the reason) when the table
    // cannot be read through; entries of other SQLite types are counted in `skipped`.
    bool load(const std::function<void(std::string key, Value value)>& visit, int& skipped,
              std::string& reason);

    // Stores one value and commits it. Returns false with the reason when it did not reach the
    // file.
    bool write(std::string_view key, const Value& value, std::string& reason);

    // Reads a file that cannot be opened for writing: a private copy of it and its write-ahead
    // log is opened, checked, read and removed, so the file itself is never touched. The status
    // is Ok when the entries were handed over, Damaged when the copy fails the checks.
    static Status readCopy(const std::filesystem::path& file,
                           const std::function<void(std::string key, Value value)>& visit,
                           int& skipped, std::string& reason);

    // Moves a damaged file and its journal companions aside, named after the file with
    // ".damaged-" and the UTC time. Returns the new name of the main file, or empty on failure.
    static std::filesystem::path moveAside(const std::filesystem::path& file, std::string& reason);

  private:
    explicit SettingsDatabase(sqlite3* db) : db_(db) {}
    static Opened openWith(const std::filesystem::path& file, bool setUp);
    std::string lastError() const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace engine
