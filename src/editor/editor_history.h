#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yokus::editor {

// What one change of the editor leaves behind: the work text, the stored road, the finish
// position and the name of the work.
struct EditorState {
    std::string work, stored, finishX, finishY, name;
    bool operator==(const EditorState&) const = default;
};

// The undo history of the editor: the states after each change, oldest first, and the one on
// screen. A change after an undo drops the states that were undone.
class EditorHistory {
  public:
    static constexpr std::size_t kLimit = 50;

    // Notes the state after a change; nothing when it equals the state on screen.
    void record(const EditorState& now);
    // The state to go back or forward to, if any.
    std::optional<EditorState> undo();
    std::optional<EditorState> redo();
    bool canUndo() const { return at_ > 0; }
    bool canRedo() const { return at_ + 1 < states_.size(); }

    // Kept in the settings store as JSON, so undo works after a play-test. A damaged text gives
    // an empty history and the reason in `error`.
    std::string toJson() const;
    static EditorHistory fromJson(std::string_view text, std::string& error);

  private:
    std::vector<EditorState> states_;
    std::size_t at_ = 0;
};

}  // namespace yokus::editor
