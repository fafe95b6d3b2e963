#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/core/engine.h"

namespace engine {

class Log;
class SettingsDatabase;

// The game's persistent key-value store: integers, floats and texts under text keys.
//
// Every value lives in memory, so reads never touch the disk; every write goes to memory and is
// committed to an SQLite database in the data folder before the call returns. The database runs
// in WAL mode with synchronous=NORMAL: a commit is an append to the write-ahead log without an
// fsync, so a crash of the game process (even SIGKILL) loses nothing that was written, while a
// power cut may lose the last moments. That is the durability a game's settings need, at tens of
// thousands of commits per second.
//
// A damaged database file (its header or integrity check fails, or it is another program's
// database) is moved aside (renamed with a timestamp, never deleted), a warning is logged and the
// store starts empty. A save that cannot be written (a read-only folder or file, or another
// running copy of the game holding it) is read from a private copy and kept read-only: the game
// plays with its values in memory and never writes over the file.
class SettingsStore : public EngineSystem {
  public:
    // The engine's store, opened in its data folder on first use.
    static SettingsStore& of(Engine& engine);

    // Opens (or creates) the store in the given folder. An empty folder keeps it in memory.
    SettingsStore(const std::filesystem::path& folder, Log& log);
    ~SettingsStore() override;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Reads give the stored value, or the default when the key is absent or holds another type.
    int readInt(std::string_view key, int defaultValue = 0) const;
    float readFloat(std::string_view key) const;
    std::string readText(std::string_view key, std::string_view defaultValue = {}) const;

    void writeInt(std::string_view key, int value);
    void writeText(std::string_view key, std::string_view value);
    void writeFloat(std::string_view key, float value);

    // The stored value as text, whatever its type (a float in its shortest form that reads back
    // exactly); empty when the key is absent.
    std::string valueText(std::string_view key) const;

    // True when any value was ever written under the key.
    bool hasKey(std::string_view key) const;

    // Whether writes reach the disk (false when the store runs in memory only).
    bool persistent() const;
    // Why the saved game is not written, for the notice the player sees.
    enum class SaveProblem { None, CannotWrite, HeldByAnotherCopy };
    SaveProblem saveProblem() const { return saveProblem_; }
    // The database file ("settings.db" in the data folder); empty in memory.
    const std::filesystem::path& file() const { return file_; }

    static constexpr const char* kFileName = "settings.db";

  private:
    using Value = std::variant<int, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    const Value* find(std::string_view key) const;
    void store(std::string_view key, Value value);
    void open(const std::filesystem::path& folder);
    bool saveAll(std::string& reason);
    bool moveDamagedAside(const std::string& why);
    void openReadOnly(bool held, const std::string& why);

    Log& log_;
    std::filesystem::path file_;
    std::unique_ptr<SettingsDatabase> db_;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
    bool saveFailed_ = false;  // a write did not reach the disk; report once
    SaveProblem saveProblem_ = SaveProblem::None;
};

}  // namespace engine
