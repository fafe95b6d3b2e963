/*
 * Keeps each board as a JSON array that is read, changed and saved whole on a submit, with the
 * place found by scanning the stored order.
 */
#include "platform/services/local_leaderboard.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {

std::vector<LocalLeaderboard::Entry> LocalLeaderboard::entries(std::string_view board) const {
    std::vector<Entry> out;
    // Without exceptions, bad or empty text parses to a discarded value, which is no array.
    auto doc = nlohmann::json::parse(load_(board), nullptr, false);
    if (!doc.is_array()) return out;
    for (const auto& e : doc) {
        if (!e.is_object() || !e.contains("name") || !e.contains("score")) continue;
        if (!e["name"].is_string() || !e["score"].is_number_integer()) continue;
        out.push_back({e["name"].get<std::string>(), e["score"].get<int>()});
        if (out.size() == kKept) break;
    }
    return out;
}

int LocalLeaderboard::submit(std::string_view board, std::string_view name, int score,
                             bool lowerIsBetter) {
    std::vector<Entry> list = entries(board);
    auto ahead = [&](const Entry& e) {
        return lowerIsBetter ? e.score <= score : e.score >= score;
    };
    // Stops at the first entry the new score beats: with 90, 70, 70, 50 and higher better, a 70
    // lands at index 3, place 4.
    auto at = std::find_if_not(list.begin(), list.end(), ahead);
    size_t place = static_cast<size_t>(at - list.begin());
    if (place >= kKept) return 0;
    list.insert(at, Entry{std::string(name), score});
    if (list.size() > kKept) list.resize(kKept);
    nlohmann::json doc = nlohmann::json::array();
    for (const Entry& e : list)
        doc.push_back({{"name", e.name}, {"score", e.score}});
    save_(board, doc.dump());
    return static_cast<int>(place) + 1;
}

}  // namespace engine
