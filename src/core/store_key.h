#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/settings_store.h"

namespace yokus {

// One key of the settings store: its text, its value type (int, float or text) and the default
// that its usual readers pass. Readers with a default of their own pass it to read(); every key
// is made by the catalogue in settings_keys.h, so no other code spells a key.
template <class T>
class StoreKey {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string>);

  public:
    // What callers pass in: texts as views, so the flag words of `values` go straight in.
    using Arg = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

    StoreKey(std::string text, T usualDefault)
        : text_(std::move(text)), default_(std::move(usualDefault)) {}

    const std::string& text() const { return text_; }
    const T& usualDefault() const { return default_; }

    T read(const engine::SettingsStore& s) const { return get(s, Arg(default_)); }
    T read(engine::Engine& e) const { return read(engine::SettingsStore::of(e)); }
    // Floats are only ever read with the store's own default, 0.
    T read(const engine::SettingsStore& s, Arg readerDefault) const
        requires(!std::is_same_v<T, float>) {
        return get(s, readerDefault);
    }
    T read(engine::Engine& e, Arg readerDefault) const requires(!std::is_same_v<T, float>) {
        return read(engine::SettingsStore::of(e), readerDefault);
    }

    void write(engine::SettingsStore& s, Arg value) const {
        if constexpr (std::is_same_v<T, int>)
            s.writeInt(text_, value);
        else if constexpr (std::is_same_v<T, float>)
            s.writeFloat(text_, value);
        else
            s.writeText(text_, value);
    }
    void write(engine::Engine& e, Arg value) const { write(engine::SettingsStore::of(e), value); }

    // True when any value was ever written under the key.
    bool exists(const engine::SettingsStore& s) const { return s.hasKey(text_); }
    bool exists(engine::Engine& e) const { return exists(engine::SettingsStore::of(e)); }

  private:
    T get(const engine::SettingsStore& s, [[maybe_unused]] Arg fallback) const {
        if constexpr (std::is_same_v<T, int>)
            return s.readInt(text_, fallback);
        else if constexpr (std::is_same_v<T, float>)
            return s.readFloat(text_);
        else
            return s.readText(text_, fallback);
    }

    std::string text_;
    T default_;
};

using IntKey = StoreKey<int>;
using FloatKey = StoreKey<float>;
using TextKey = StoreKey<std::string>;

}  // namespace yokus
