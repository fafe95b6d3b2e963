/*
 * Keeps whole copies of the editor's state in a list and moves an index through it. record() cuts
 * off what lies after the index before it adds, so the index then points at the last entry.
 * toJson() and fromJson() carry both the list and the index.
 */
#include "editor/editor_history.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace yokus::editor {

using json = nlohmann::json;

void EditorHistory::record(const EditorState& now) {
    if (!states_.empty() && states_[at_] == now) return;
    if (!states_.empty())
        states_.erase(states_.begin() + static_cast<long>(at_) + 1, states_.end());
    states_.push_back(now);
    // The 51st state pushes out the oldest; the index is set after this, so it becomes 49 and not
    // 50.
    if (states_.size() > kLimit) states_.erase(states_.begin());
    at_ = states_.size() - 1;
}

std::optional<EditorState> EditorHistory::undo() {
    if (!canUndo()) return std::nullopt;
    return states_[--at_];
}

std::optional<EditorState> EditorHistory::redo() {
    if (!canRedo()) return std::nullopt;
    return states_[++at_];
}

std::string EditorHistory::toJson() const {
    json states = json::array();
    for (const EditorState& s : states_)
        states.push_back({s.work, s.stored, s.finishX, s.finishY, s.name});
    return json{{"at", at_}, {"states", states}}.dump();
}

EditorHistory EditorHistory::fromJson(std::string_view text, std::string& error) {
    EditorHistory h;
    if (text.empty()) return h;
    json j = json::parse(text, nullptr, false);
    // On a non-const object [] adds a missing key as null, so an absent entry fails the type test.
    // is_object() must come first, because [] with a text key throws on an array.
    if (j.is_discarded() || !j.is_object() || !j["states"].is_array() ||
        !j["at"].is_number_unsigned()) {
        error = "the editor's undo history is damaged; it starts afresh";
        return h;
    }
    for (const json& s : j["states"]) {
        if (!s.is_array() || s.size() != 5 ||
            !std::all_of(s.begin(), s.end(), [](const json& v) { return v.is_string(); })) {
            error = "the editor's undo history is damaged; it starts afresh";
            return EditorHistory();
        }
        // The order must match toJson(): work, stored, finishX, finishY, name.
        h.states_.push_back({s[0], s[1], s[2], s[3], s[4]});
    }
    std::size_t at = j["at"];
    bool atFits = h.states_.empty() ? at == 0 : at < h.states_.size();
    if (h.states_.size() > kLimit || !atFits) {
        error = "the editor's undo history is damaged; it starts afresh";
        return EditorHistory();
    }
    h.at_ = at;
    return h;
}

}  // namespace yokus::editor
