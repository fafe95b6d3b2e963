/*
 * Tells from the end of the work text which tool may come next, and puts the road reader's error
 * line into the game's language. roadErrorText() splits the line with one pattern for records and
 * one for start and finish blocks, reasonText() translates its last part and format() fills the
 * sentence. The patterns depend on the reader's exact wording; text they don't match is still
 * shown as it came, beside a general phrase.
 */
#include "editor/editor_guidance.h"

#include <regex>

namespace yokus::editor {

namespace {

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string fieldName(const std::string& index, const Translate& tr) {
    // Single digits 0 to 5 get a name through the keys editor_alan0 to editor_alan5; other numbers
    // stay bare.
    if (index.size() == 1 && index[0] >= '0' && index[0] <= '5')
        return index + " (" + tr("editor_alan" + index) + ")";
    return index;
}

// What is wrong, from the reader's own words.
std::string reasonText(const std::string& message, const Translate& tr) {
    std::smatch m;
    if (std::regex_search(message, m, std::regex("^\"(.*)\" is not a number$")))
        return format(tr("editor_h_sayidegil"), {m[1].str()});
    struct Phrase {
        const char* pattern;
        const char* key;
    };
    static const Phrase phrases[] = {
        {"^step .* is not positive", "editor_h_adimpozitif"},
        {"^step .* is too small", "editor_h_adimkucuk"},
        {"^b is 0", "editor_h_b0"},
        {"circle text", "editor_h_cember"},
        {"outside the world", "editor_h_dunyadisi"},
        {"points in one description", "editor_h_fazlanokta"},
    };
    for (const Phrase& p : phrases)
        if (std::regex_search(message, std::regex(p.pattern))) return tr(p.key);
    return tr("editor_h_diger") + " (" + message + ")";
}

}  // namespace

Place placeOf(std::string_view work) {
    if (work.find_first_not_of(" \t\r\n") == std::string_view::npos) return Place::Empty;
    if (endsWith(work, "BaslangicYol") || endsWith(work, "Yol#Yol")) return Place::Opening;
    return Place::Records;
}

std::string_view blockedReason(std::string_view tool, std::string_view work) {
    // Only these two tools are told apart; another name, even an unknown one, is treated as a
    // segment tool.
    const bool wall = tool == "BaslangicDuvar", slope = tool == "BaslangicEgim";
    switch (placeOf(work)) {
        case Place::Empty:
            return wall ? "" : "editor_neden_duvar";
        case Place::Opening:
            return slope ? "" : wall ? "editor_neden_varbaslangic" : "editor_neden_egim";
        case Place::Records:
            return wall ? "editor_neden_varbaslangic" : slope ? "editor_neden_egimyeri" : "";
    }
    return "";
}

std::string roadErrorText(std::string_view error, const Translate& tr) {
    std::string text(error);
    std::smatch m;
    static const std::regex record(
        "record \"(.*)\" \\(piece ([0-9]+), record ([0-9]+)\\), field ([0-9]+): (.*)$");
    static const std::regex block(
        "in (start block of piece [0-9]+|finish block) \"(.*)\", "
        "field ([0-9]+): (.*)$");
    // The match holds iterators into `text`, so the view is first copied into a string that lives
    // as long as `m` is used.
    if (std::regex_search(text, m, record)) {
        // Piece and record numbers are raised by one for display: piece 0, record 2 is shown as 1
        // and 3. The field number is not shifted.
        std::string piece = std::to_string(std::stoi(m[2].str()) + 1);
        std::string index = std::to_string(std::stoi(m[3].str()) + 1);
        return format(tr("editor_h_kayit"), {m[1].str(), piece, index, fieldName(m[4].str(), tr),
                                             reasonText(m[5].str(), tr)});
    }
    if (std::regex_search(text, m, block)) {
        bool start = m[1].str().rfind("start", 0) == 0;
        std::string where =
            tr(start ? "editor_h_baslangicblok" : "editor_h_bitisblok") + " \"" + m[2].str() + "\"";
        return format(tr("editor_h_blok"), {where, m[3].str(), reasonText(m[4].str(), tr)});
    }
    return tr("ozel_hata_bozukyol") + " " + text;
}

std::string format(std::string pattern, std::initializer_list<std::string_view> args) {
    int i = 0;
    for (std::string_view a : args) {
        std::string mark = "{" + std::to_string(i++) + "}";
        // The search goes on after the inserted text, so an argument that itself contains "{0}"
        // can't make the loop run forever.
        for (size_t at = pattern.find(mark); at != std::string::npos;
             at = pattern.find(mark, at + a.size()))
            pattern.replace(at, mark.size(), a);
    }
    return pattern;
}

}  // namespace yokus::editor
