/*
 * Reads and writes whole numbers and texts by key for one engine. The same four functions exist
 * twice, and the build picks one set: if the settings store header is found they pass straight
 * through to it, otherwise they use a map held in memory. Callers need not know which set they
 * got.
 */
#include "vehicle/vehicle_settings.h"

#include "platform/engine.h"

#if __has_include("platform/settings_store.h")
#include "platform/settings_store.h"

namespace yokus::vehicle_settings {

int readInt(engine::Engine& e, std::string_view key, int d) {
    return engine::SettingsStore::of(e).readInt(key, d);
}
std::string readText(engine::Engine& e, std::string_view key, std::string_view d) {
    return engine::SettingsStore::of(e).readText(key, d);
}
void writeInt(engine::Engine& e, std::string_view key, int v) {
    engine::SettingsStore::of(e).writeInt(key, v);
}
void writeText(engine::Engine& e, std::string_view key, std::string_view v) {
    engine::SettingsStore::of(e).writeText(key, v);
}

}  // namespace yokus::vehicle_settings

#else
// Until the settings store is part of the engine: the values of this session, in memory.
#include <map>
#include <variant>

namespace yokus::vehicle_settings {

namespace {
// Created at the first read or write and owned by the engine, so two engines do not share values.
// The transparent comparison lets find take a string_view without building a string.
struct MemoryStore : engine::EngineSystem {
    std::map<std::string, std::variant<int, std::string>, std::less<> > values;
    static MemoryStore& of(engine::Engine& e) {
        if (auto* s = e.system<MemoryStore>()) return *s;
        return e.addSystem<MemoryStore>();
    }
};
}  // namespace

// A key that holds a text counts as unset here and gives the default, even if the text looks like
// a number.
int readInt(engine::Engine& e, std::string_view key, int d) {
    auto& v = MemoryStore::of(e).values;
    auto it = v.find(key);
    return it != v.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : d;
}
std::string readText(engine::Engine& e, std::string_view key, std::string_view d) {
    auto& v = MemoryStore::of(e).values;
    auto it = v.find(key);
    return it != v.end() && std::holds_alternative<std::string>(it->second)
               ? std::get<std::string>(it->second)
               : std::string(d);
}
// Replaces whatever the key held, including a text; readText on that key then gives its default.
void writeInt(engine::Engine& e, std::string_view key, int value) {
    MemoryStore::of(e).values[std::string(key)] = value;
}
void writeText(engine::Engine& e, std::string_view key, std::string_view value) {
    MemoryStore::of(e).values[std::string(key)] = std::string(value);
}

}  // namespace yokus::vehicle_settings
#endif
