#include "editor/editor_tools.h"

namespace yokus::editor {

namespace {

using P = Preset;
constexpr P keep = P::keep();

// Rows: X, Y, Z, Adim, Egim.
constexpr std::array<bool, kRowCount> rows(bool z, bool adim, bool egim) {
    return {true, true, z, adim, egim};
}

constexpr std::array<std::string_view, kRowCount> kSlopeLabels = {"BAŞLANGıÇX", "BiTiŞX", "",
                                                                  "Adım", "Egim"};
constexpr std::array<std::string_view, kRowCount> kArcLabels = {"X", "Y", "FOR(baslangic,bitis)",
                                                                "Karekök", "Egim"};
constexpr std::array<P, kRowCount> kArcFields = {P::sonX(), P::sonY(), P::of("-24*35"),
                                                 P::of("1000"), P::of("500")};
constexpr std::array<P, kRowCount> kRiseFields = {P::sonX(), P::sonY(), keep, P::of("0.2"),
                                                  P::of("500")};
constexpr std::array<std::string_view, kRowCount> kRiseLabels = {"X", "Y", "", "Adım", "Egim"};

const std::array<Tool, 10> kTools = {{
    {"BaslangicDuvar",
     "Başlangıç duvarı",
     rows(true, false, false),
     {P::of("30"), P::of("61.17"), P::of("0"), keep, keep},
     {"X", "Y", "Z", "", ""}},
    {"BaslangicEgim",
     "Başlangıç eğimi",
     rows(false, true, true),
     {P::of("-12"), P::of("-24"), keep, P::of("0.2"), P::of("-500")},
     {"BAŞLAGıÇX", "BiTiŞX", "", "Adım", "Egim"}},
    {"BitisEgim",
     "Bitiş eğimi",
     rows(false, true, true),
     {P::of("-12"), P::of("-24"), keep, keep, P::of("500")},
     kSlopeLabels},
    {"DuzYol",
     "Düz yol",
     rows(false, true, false),
     {P::sonX(), P::sonY(), keep, P::of("0.2"), keep},
     {"BAŞLANGıÇX", "BiTiŞX", "", "Adım", ""}},
    {"CemberUst", "Çember üst", rows(true, true, true), kArcFields, kArcLabels},
    {"CemberAlt", "Çember alt", rows(true, true, true), kArcFields, kArcLabels},
    {"Kutu",
     "Kutu",
     rows(false, true, false),
     {P::sonX(), P::sonY(), keep, P::of("1"), keep},
     {"X", "Y", "", "1-12 arası", ""}},
    {"YukariArtanYukseklik", "Yükselen", rows(false, true, true), kRiseFields, kRiseLabels},
    {"AsagiAzalanYukseklik", "Alçalan", rows(false, true, true), kRiseFields, kRiseLabels},
    {"ArabaOlustur",
     "Araba",
     rows(false, true, false),
     {P::sonX(), P::sonY(), keep, P::of("1"), keep},
     {"X", "Y", "", "1-2 arası", ""}},
}};

}  // namespace

const std::array<Tool, 10>& tools() {
    return kTools;
}

const Tool* findTool(std::string_view name) {
    for (const Tool& t : kTools)
        if (t.name == name) return &t;
    return nullptr;
}

}  // namespace yokus::editor
