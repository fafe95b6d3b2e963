#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A leaderboard service kept on this machine: boards by id, each keeping its best ten entries
// (a name and a score), best first; a board ranks lower scores first (times) or higher ones
// (distances). Boards are read and written through the given store functions, as JSON text.
class LocalLeaderboard {
  public:
    static constexpr size_t kKept = 10;

    struct Entry {
        std::string name;
        int score = 0;
        bool operator==(const Entry&) const = default;
    };
    using Load = std::function<std::string(std::string_view board)>;
    using Save = std::function<void(std::string_view board, const std::string& json)>;

    LocalLeaderboard(Load load, Save save) : load_(std::move(load)), save_(std::move(save)) {}

    // Enters a score; returns its place (1 = best), or 0 when it did not make the ten. Among
    // equal scores the earlier entry stays ahead.
    int submit(std::string_view board, std::string_view name, int score, bool lowerIsBetter);
    // The board's entries, best first; a board that cannot be read counts as empty.
    std::vector<Entry> entries(std::string_view board) const;

  private:
    Load load_;
    Save save_;
};

}  // namespace engine
