#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace yokus::editor {

// The five value rows of the editor, in screen order.
enum class Row { X, Y, Z, Adim, Egim };
inline constexpr int kRowCount = 5;
inline constexpr std::array<std::string_view, kRowCount> kRowNames = {"X", "Y", "Z", "Adim",
                                                                      "Egim"};

// What choosing a tool puts into a row's field.
struct Preset {
    enum class Kind { Keep, Text, SonX, SonY };
    Kind kind = Kind::Keep;
    std::string_view text;  // for Text

    static constexpr Preset keep() { return {}; }
    static constexpr Preset of(std::string_view t) { return {Kind::Text, t}; }
    static constexpr Preset sonX() { return {Kind::SonX, {}}; }
    static constexpr Preset sonY() { return {Kind::SonY, {}}; }
};

// One segment tool: its button name, which rows it shows (x and y always), what its fields get
// and what the row labels say (empty: the label keeps its text; an "editor_" text is a language
// key, any other is shown as it is).
struct Tool {
    std::string_view name;
    std::string_view hint;  // language key of what the button shows beside its picture
    std::array<bool, kRowCount> shown;
    std::array<Preset, kRowCount> fields;
    std::array<std::string_view, kRowCount> labels;
};

// The tools in their table order.
const std::array<Tool, 10>& tools();
// The tool of that name; none for "bos" or any other name.
const Tool* findTool(std::string_view name);

inline constexpr std::string_view kNoTool = "bos";

}  // namespace yokus::editor
