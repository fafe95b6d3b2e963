/*
 * Holds the fixed table of segment tools and finds a tool in it by name. Each entry says which
 * value rows a tool shows, what choosing it puts into their fields and how the rows are labelled.
 * Tools that work alike share their field and label arrays.
 */
#include "editor/editor_tools.h"

namespace yokus::editor {

namespace {

using P = Preset;
// Stands for a field the tool leaves as it is. That does not mean the row is hidden: BitisEgim
// shows Adim and still keeps its text.
constexpr P keep = P::keep();

// Rows: X, Y, Z, Adim, Egim.
constexpr std::array<bool, kRowCount> rows(bool z, bool adim, bool egim) {
    // X and Y are fixed to true, so a tool states only the other three. rows(false, true, false)
    // shows X, Y and Adim.
    return {true, true, z, adim, egim};
}

// BaslangicEgim writes out the same five labels itself, so a change here reaches BitisEgim alone.
constexpr std::array<std::string_view, kRowCount> kSlopeLabels = {
    "editor_baslangicx", "editor_bitisx", "", "editor_adim", "editor_egim"};
constexpr std::array<std::string_view, kRowCount> kArcLabels = {"X", "Y", "FOR(baslangic,bitis)",
                                                                "editor_karekok", "editor_egim"};
// The Z text holds two numbers joined by "*", which a numeric preset could not carry.
constexpr std::array<P, kRowCount> kArcFields = {P::sonX(), P::sonY(), P::of("-24*35"),
                                                 P::of("1000"), P::of("500")};
constexpr std::array<P, kRowCount> kRiseFields = {P::sonX(), P::sonY(), keep, P::of("0.2"),
                                                  P::of("500")};
constexpr std::array<std::string_view, kRowCount> kRiseLabels = {"X", "Y", "", "editor_adim",
                                                                 "editor_egim"};

// With fewer than ten entries the array would still compile and end in a tool with an empty name,
// so the size has to follow the list, here and in tools().
const std::array<Tool, 10> kTools = {{
    {"BaslangicDuvar",
     "editor_arac_BaslangicDuvar",
     rows(true, false, false),
     {P::of("30"), P::of("61.17"), P::of("0"), keep, keep},
     {"X", "Y", "Z", "", ""}},
    {"BaslangicEgim",
     "editor_arac_BaslangicEgim",
     rows(false, true, true),
     {P::of("-12"), P::of("-24"), keep, P::of("0.2"), P::of("-500")},
     {"editor_baslangicx", "editor_bitisx", "", "editor_adim", "editor_egim"}},
    {"BitisEgim",
     "editor_arac_BitisEgim",
     rows(false, true, true),
     {P::of("-12"), P::of("-24"), keep, keep, P::of("500")},
     kSlopeLabels},
    {"DuzYol",
     "editor_arac_DuzYol",
     rows(false, true, false),
     {P::sonX(), P::sonY(), keep, P::of("0.2"), keep},
     {"editor_baslangicx", "editor_bitisx", "", "editor_adim", ""}},
    {"CemberUst", "editor_arac_CemberUst", rows(true, true, true), kArcFields, kArcLabels},
    {"CemberAlt", "editor_arac_CemberAlt", rows(true, true, true), kArcFields, kArcLabels},
    {"Kutu",
     "editor_arac_Kutu",
     rows(false, true, false),
     {P::sonX(), P::sonY(), keep, P::of("1"), keep},
     {"X", "Y", "", "editor_kutuaralik", ""}},
    {"YukariArtanYukseklik", "editor_arac_YukariArtanYukseklik", rows(false, true, true),
     kRiseFields, kRiseLabels},
    {"AsagiAzalanYukseklik", "editor_arac_AsagiAzalanYukseklik", rows(false, true, true),
     kRiseFields, kRiseLabels},
    {"ArabaOlustur",
     "editor_arac_ArabaOlustur",
     rows(false, true, false),
     {P::sonX(), P::sonY(), keep, P::of("1"), keep},
     {"X", "Y", "", "editor_arabaaralik", ""}},
}};

}  // namespace

const std::array<Tool, 10>& tools() {
    return kTools;
}

// Compares whole names, case included. The pointer leads into the static table, so it stays valid
// and must not be deleted; callers have to expect null, as for kNoTool.
const Tool* findTool(std::string_view name) {
    for (const Tool& t : kTools)
        if (t.name == name) return &t;
    return nullptr;
}

}  // namespace yokus::editor
