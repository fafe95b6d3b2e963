// The road text panel and the design screen of the editor.
#include <string>

#include "editor/editor_scene.h"
#include "editor/editor_widgets.h"
#include "editor/level_olusturucu.h"
#include "platform/core/engine.h"

namespace yokus {

using editor_ui::button;
using editor_ui::field;
using editor_ui::label;
using engine::SceneObject;
using engine::Vec2;

namespace {
const auto t = editorText;
}

// Builds one row for the stored road and one for the work text, each with a field and a button,
// then a last row with the explanation and the close button. The buttons keep a reference to `ed`,
// so it must outlive the panel.
void buildRoadTextPanel(SceneObject& canvas, LevelOlusturuCu& ed) {
    SceneObject& panel = editor_ui::window(canvas, "YolVeriPanel", {0, 0}, {350, 10}, {920, 150});
    label(panel, "YolVeriEtiket", t("editor_kayitliyol"), {14, 10}, {166, 38}, 18);
    ed.addField(field(panel, "InputFieldYolVeri", {180, 10}, {606, 38}, t("editor_kayitliyolyok")));
    label(panel, "YolVeriGeciciEtiket", t("editor_calismametni"), {14, 56}, {166, 38}, 18);
    ed.addField(field(panel, "InputFieldYolVeriGecici", {180, 56}, {606, 38}, t("editor_bos")));
    label(panel, "YolVeriAciklama", t("editor_metinaciklama"), {14, 102}, {772, 38}, 15);
    button(
        panel, "YolVeriGetir", t("editor_getir"), {796, 10}, {112, 38}, editor_ui::kStep,
        [&ed] { ed.YolVeriGetir(); }, 18);
    button(
        panel, "YolVeriKaydet", t("editor_kaydet"), {796, 56}, {112, 38}, editor_ui::kConfirm,
        [&ed] { ed.YolVeriKaydet(); }, 18);
    button(
        panel, "YolVeriKapat", t("editor_kapat"), {796, 102}, {112, 38}, editor_ui::kDanger,
        [&ed] { ed.YolVeriKapat(); }, 18);
    ed.yolveripanel = panel.handle();
}

namespace {

// Labelled fields side by side on one line of the design screen.
struct Entry {
    // The ending of the object names: "Ilk" makes EtiketIlk and InputFieldIlk, the name
    // composeDirect() reports when that field holds no whole number.
    const char* field;
    // A language key when it starts with "editor_", otherwise the text itself, as with "X".
    const char* label;
    const char* value;
};

void entryLine(SceneObject& w, LevelOlusturuCu& ed, std::initializer_list<Entry> entries, float y,
               float labelWidth, float fieldWidth) {
    float x = 20;
    for (const Entry& e : entries) {
        std::string text =
            std::string_view(e.label).rfind("editor_", 0) == 0 ? t(e.label) : e.label;
        label(w, std::string("Etiket") + e.field, text, {x, y}, {labelWidth, 38}, 17);
        auto& f =
            field(w, std::string("InputField") + e.field, {x + labelWidth, y}, {fieldWidth, 38});
        f.setText(e.value);
        ed.addField(f);
        // The next pair starts 12 past this field: with widths 90 and 130 the labels stand at 20,
        // 252 and 484.
        x += labelWidth + fieldWidth + 12;
    }
}

using Op = void (LevelOlusturuCu::*)();

// Captions with their methods come in one list and object names in the other, matched by position.
// `names` needs at least as many entries as `buttons`, or the walk runs past its end.
void buttonLine(SceneObject& w, LevelOlusturuCu& ed,
                std::initializer_list<std::pair<const char*, Op>> buttons,
                std::initializer_list<const char*> names, float y) {
    float x = 20;
    auto name = names.begin();
    for (const auto& [text, op] : buttons) {
        // The lambda takes a copy because the list that `op` refers to is gone by the time the
        // button is pressed.
        Op bound = op;
        button(
            w, *name++, t(text), {x, y}, {232, 42}, editor_ui::kAction,
            [&ed, bound] { (ed.*bound)(); }, 18);
        // Button width 232 plus a gap of 12: three buttons stand at 20, 264 and 508 and end at 740
        // in the 772 wide window.
        x += 244;
    }
}

}  // namespace

// Lays out the start wall first, then the opening and closing slopes, then the fields and buttons
// for the pieces between. The backdrop is the root, so hiding or showing it takes the whole window
// along.
void buildDesignScreen(SceneObject& canvas, LevelOlusturuCu& ed) {
    using E = LevelOlusturuCu;
    // A dimmed backdrop keeps the presses off the screen below while the design screen is open.
    SceneObject& backdrop = engine::createStretched(canvas, "TasarimEkrani");
    engine::addImage(backdrop, {0, 0, 0, 0.45f});
    SceneObject& w =
        editor_ui::window(backdrop, "TasarimPencere", {0.5f, 0.5f}, {0, 0}, {772, 470});
    label(w, "TasarimBaslik", t("editor_tasarimbaslik"), {20, 12}, {732, 36}, 26,
          engine::TextAlignment::MiddleCenter, editor_ui::kTitle);
    label(w, "TasarimAciklama", t("editor_tasarimaciklama"), {20, 46}, {732, 26}, 16,
          engine::TextAlignment::MiddleCenter);

    entryLine(w, ed, {{"BaslangicX", "editor_baslangic", "30"}}, 84, 110, 110);
    button(
        w, "BaslangicOlustur", t("editor_baslangicolustur"), {264, 84}, {232, 38},
        editor_ui::kAction, [&ed] { ed.BaslangicOlustur(); }, 18);

    // With these values composeDirect() runs the opening slope from -12 to -12 + 12 = 0, the X at
    // which the piece fields below begin.
    entryLine(w, ed,
              {{"Ilk", "editor_ilkx", "-12"},
               {"IlkY", "editor_ilky", "-24"},
               {"IlkEgim", "editor_ilkegim", "500"}},
              136, 90, 130);
    buttonLine(w, ed,
               {{"editor_baslangicoval", &E::BaslangicOvalKenar},
                {"editor_bitisoval", &E::BitisOvalKenar}},
               {"BaslangicOvalKenar", "BitisOvalKenar"}, 182);

    // Z holds text and not one number: composeDirect() writes an arc's step and Z as 0.2*-24*35,
    // just as typed.
    entryLine(w, ed, {{"ParcaX", "X", "0"}, {"ParcaY", "Y", "290"}, {"ParcaZ", "Z", "-24*35"}}, 240,
              40, 190);
    entryLine(w, ed, {{"ParcaAdim", "editor_adim", "0.2"}, {"CemberEgim", "editor_egim", "500"}},
              286, 60, 174);
    // These object names start with Tasarim, but composeDirect() knows the same tools as DuzYol,
    // CemberUst and CemberAlt, so one can't stand in for the other.
    buttonLine(w, ed,
               {{"editor_duzyol", &E::DuzYol},
                {"editor_cemberust", &E::CemberUst},
                {"editor_cemberalt", &E::CemberAlt}},
               {"TasarimDuzYol", "TasarimCemberUst", "TasarimCemberAlt"}, 334);
    buttonLine(w, ed,
               {{"editor_sabitkutu", &E::SabitYatayKutu},
                {"editor_yukselenyol", &E::YukariArtanYukselik},
                {"editor_yeniparca", &E::YeniParcaYolaBasla}},
               {"SabitYatayKutu", "YukariArtanYukselik", "YeniParcaYolaBasla"}, 382);
    button(
        w, "TasarimEkraniKapat", t("editor_kapat"), {620, 428}, {132, 34}, editor_ui::kDanger,
        [&ed] { ed.TasarimEkraniKapat(); }, 18);
    ed.tasarimekrani = backdrop.handle();
    backdrop.setActive(false);
}

}  // namespace yokus
