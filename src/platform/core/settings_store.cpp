/*
 * Answers reads from a map and mirrors changed values into a database when one could be opened.
 * The constructor runs the whole start-up path: open the file, load its rows, move a damaged file
 * aside and try once more, or fall back to reading a copy. That path ends either with db_ set or
 * with it null, and a null db_ is what makes later writes stay in memory. The typed writers meet
 * in store, which updates the map first and the database second, with saveFailed_ carried from one
 * write to the next so that a later success can repair the file.
 */
#include "platform/core/settings_store.h"

#include <charconv>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/settings_database.h"

namespace engine {

// Looks for an existing store before adding one, so later calls share the same map and database
// connection. The first call pays for opening and loading the file.
SettingsStore& SettingsStore::of(Engine& engine) {
    if (auto* s = engine.system<SettingsStore>()) return *s;
    return engine.addSystem<SettingsStore>(engine.options().dataDir, engine.log());
}

SettingsStore::SettingsStore(const std::filesystem::path& folder, Log& log) : log_(log) {
    if (folder.empty()) {
        log_.info("Settings are kept in memory only: no data folder is set");
        return;
    }
    open(folder);
}

SettingsStore::~SettingsStore() = default;

// Each early return leaves db_ null, so the store still works from memory. saveProblem_ is set on
// those paths to say why nothing is saved.
void SettingsStore::open(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        log_.warning("Settings are kept in memory only: the data folder " + folder.string() +
                     " cannot be created (" + ec.message() + ")");
        saveProblem_ = SaveProblem::CannotWrite;
        return;
    }
    file_ = folder / kFileName;

    auto opened = SettingsDatabase::open(file_);
    // Rows are gathered here and not in values_, because a load can fail after handing over some
    // of them. The partial result can then be dropped whole.
    std::vector<std::pair<std::string, Value>> loaded;
    int skipped = 0;
    auto collect = [&](std::string k, Value v) { loaded.emplace_back(std::move(k), std::move(v)); };
    if (opened.status == SettingsDatabase::Status::Ok) {
        std::string reason;
        if (!opened.db->load(collect, skipped, reason)) {
            // Replacing the result also destroys the connection, so the file is closed before it
            // is renamed below.
            opened = {nullptr, SettingsDatabase::Status::Damaged, reason};
            loaded.clear();
            skipped = 0;
        }
    }
    if (opened.status == SettingsDatabase::Status::Damaged) {
        opened.db.reset();
        if (!moveDamagedAside(opened.reason)) return;
        // The old file is out of the way, so this open creates an empty one and loaded has nothing
        // in it. There is no second rename: if this open fails too, the read-only path takes over.
        opened = SettingsDatabase::open(file_);
    }
    if (opened.status != SettingsDatabase::Status::Ok) {
        openReadOnly(opened.status == SettingsDatabase::Status::Held, opened.reason);
        return;
    }
    // The database is sound: take it and its values.
    db_ = std::move(opened.db);
    for (auto& [k, v] : loaded)
        values_.insert_or_assign(std::move(k), std::move(v));
    // Skipped rows stay in the file until a write under the same key replaces them.
    if (skipped > 0)
        log_.warning("The settings file " + file_.string() + " holds " + std::to_string(skipped) +
                     " entries of an unknown kind; they are ignored");
}

bool SettingsStore::moveDamagedAside(const std::string& why) {
    std::string failure;
    auto aside = SettingsDatabase::moveAside(file_, failure);
    if (aside.empty()) {
        log_.warning("Settings are kept in memory only: the settings file " + file_.string() +
                     " is damaged (" + why + ") and cannot be moved aside (" + failure + ")");
        saveProblem_ = SaveProblem::CannotWrite;
        return false;
    }
    log_.warning("The settings file " + file_.string() + " is damaged (" + why +
                 "); it was kept as " + aside.string() + " and the game starts with new settings");
    return true;
}

// A save that cannot be written is still the player's: its values are read from a copy and the
// file is left exactly as it is.
void SettingsStore::openReadOnly(bool held, const std::string& why) {
    // Set before anything is read, so it holds on every way out, even when the values load well.
    saveProblem_ = held ? SaveProblem::HeldByAnotherCopy : SaveProblem::CannotWrite;
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        log_.warning("Settings are kept in memory only: the settings file " + file_.string() +
                     " cannot be created (" + why + ")");
        return;
    }
    std::vector<std::pair<std::string, Value>> loaded;
    int skipped = 0;
    std::string reason;
    auto status = SettingsDatabase::readCopy(
        file_, [&](std::string k, Value v) { loaded.emplace_back(std::move(k), std::move(v)); },
        skipped, reason);
    if (status != SettingsDatabase::Status::Ok) {
        log_.warning("The settings file " + file_.string() + " cannot be written (" + why +
                     ") nor read (" + reason +
                     "); the game starts with new settings and leaves the file as it is");
        return;
    }
    // Only a complete read gets here. db_ stays null, so later changes to these values stop in
    // store before reaching the file.
    for (auto& [k, v] : loaded)
        values_.insert_or_assign(std::move(k), std::move(v));
    log_.warning("The settings file " + file_.string() + " cannot be written (" + why +
                 "); the game plays with it read-only and saves nothing this time");
}

bool SettingsStore::persistent() const {
    return db_ != nullptr;
}

// The map's hash and equality accept a string_view, so a lookup builds no temporary string. The
// pointer stays good when other keys are added, since an unordered_map does not move its elements
// on a rehash.
const SettingsStore::Value* SettingsStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Types are not converted: a key holding the float 2.5 gives defaultValue here, not 2.
int SettingsStore::readInt(std::string_view key, int defaultValue) const {
    const Value* v = find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : defaultValue;
}

float SettingsStore::readFloat(std::string_view key) const {
    const Value* v = find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : 0.0f;
}

std::string SettingsStore::valueText(std::string_view key) const {
    const Value* v = find(key);
    if (!v) return {};
    if (const int* i = std::get_if<int>(v)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(v)) {
        char buf[32];
        // Without a precision, to_chars picks the shortest digits that restore the same float:
        // 0.1f becomes "0.1" and 1.0f becomes "1".
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f);
        return ec == std::errc() ? std::string(buf, end) : std::string();
    }
    return std::get<std::string>(*v);
}

std::string SettingsStore::readText(std::string_view key, std::string_view defaultValue) const {
    const Value* v = find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(defaultValue);
}

// The type does not matter here, so this can be true while readInt for the same key returns its
// default.
bool SettingsStore::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

void SettingsStore::writeInt(std::string_view key, int value) {
    store(key, value);
}

void SettingsStore::writeText(std::string_view key, std::string_view value) {
    store(key, std::string(value));
}

void SettingsStore::writeFloat(std::string_view key, float value) {
    store(key, value);
}

void SettingsStore::store(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // Writing what is already there changes nothing on disk either (unless an earlier
        // write failed and the file may lag behind).
        if (it->second == value && !saveFailed_) return;
        // The comparison above includes the type, so an int 1 replaced by a float 1.0 counts as a
        // change and is written.
        it->second = value;
    } else {
        it = values_.emplace(std::string(key), value).first;
    }
    if (!db_) return;
    std::string reason;
    // The value is passed from the map, not from the parameter, so the statement's bound text
    // points at storage that outlives the call.
    bool saved = db_->write(key, it->second, reason);
    // After a failure the file may lack earlier writes: bring all of it up to date.
    if (saved && saveFailed_ && saveAll(reason)) {
        // Reached only when this write and the full rewrite both succeed. If A failed earlier and
        // B now succeeds, saveAll writes A as well. Should saveAll stop partway, the flag stays
        // set and the next store tries again, even for an unchanged value.
        saveFailed_ = false;
        log_.info("Settings are saved again");
    } else if (!saved && !saveFailed_) {
        // The flag also limits the log to one error per run of failures, however many writes fail
        // in it.
        saveFailed_ = true;
        log_.error("Settings could not be saved to " + file_.string() + " (" + reason +
                   "); the game keeps them in memory");
    }
}

// Needs an open database, which store has checked. Each entry is its own commit, so those before a
// failure stay saved, and writing them again on the next try is harmless because the statement is
// an upsert.
bool SettingsStore::saveAll(std::string& reason) {
    for (const auto& [k, v] : values_)
        if (!db_->write(k, v, reason)) return false;
    return true;
}

}  // namespace engine
