// The editor's tools, the +/- buttons and the preview of the road being composed.
#include "editor/level_olusturucu.h"

#include "editor/editor_guidance.h"

#include <string>
#include <vector>

#include "core/settings_keys.h"
#include "level/yol_ciz.h"
#include "platform/core/clone_map.h"
#include "platform/core/engine.h"
#include "platform/core/names.h"
#include "platform/ui/ui_graphics.h"
#include "platform/ui/ui_input_field.h"
#include "platform/ui/ui_system.h"
#include "ui/label.h"

namespace yokus {

using editor::Preset;
using editor::Row;
using engine::SceneObject;

namespace {

constexpr engine::Color kChosen{0, 1, 0, 1};
constexpr engine::Color kNotChosen{1, 1, 1, 1};

// Performs no range check on `row`; `prefill`, the one caller here, stays within 0 to `kRowCount`
// - 1. The result has to equal the object name a field was registered under in `addField`, or
// `setFieldText` finds nothing and silently does nothing.
std::string fieldOf(int row) {
    return "InputField" + std::string(editor::kRowNames[row]);
}
std::string labelOf(int row) {
    return "Text" + std::string(editor::kRowNames[row]);
}

}  // namespace

// The object's name at this moment becomes the key, so a later rename is not noticed, and a second
// field of the same name replaces the first.
void LevelOlusturuCu::addField(engine::UiInputField& field) {
    fields_[field.gameObject().name()] = field.handle<engine::UiInputField>();
}

// A button is coloured only if its object name equals the `name` of an entry in `editor::tools()`,
// because `AktifParcaRenkAyarla` looks it up that way.
void LevelOlusturuCu::addToolButton(SceneObject& button) {
    toolButtons_[button.name()] = button.handle();
}

// Every handle this class holds passes through the map, so a new handle member has to be added
// here too. The loops bind by reference, which gives the map the stored handles and not copies of
// them.
void LevelOlusturuCu::visitReferences(engine::CloneMap& map) {
    map(yc);
    for (auto* h : {&tasarimekrani, &x, &y, &z, &adim, &egim, &ciz, &kaydet, &yolveripanel, &ipucu,
                    &bitisIsareti, &levelPanel, &distancePanel})
        map(*h);
    for (auto& [name, field] : fields_)
        map(field);
    for (auto& [name, button] : toolButtons_)
        map(button);
}

void LevelOlusturuCu::show(const engine::Handle<SceneObject>& o, bool on) {
    if (SceneObject* obj = o.get()) obj->setActive(on);
}

// An unknown name, a field that is gone and a field left blank all give the same empty text, so a
// caller cannot tell them apart.
std::string LevelOlusturuCu::fieldText(std::string_view name) const {
    auto it = fields_.find(name);
    if (it == fields_.end() || !it->second) return {};
    return it->second->text();
}

void LevelOlusturuCu::setFieldText(std::string_view name, std::string text) {
    auto it = fields_.find(name);
    if (it != fields_.end() && it->second) it->second->setText(std::move(text));
}

// Row labels live in rows that may be hidden, so they are looked for below the rows first.
void LevelOlusturuCu::setLabel(std::string_view name, std::string_view text) {
    // The first row holding a descendant of that name wins; the scene-wide lookup below serves
    // only labels outside the five rows.
    for (auto* h : {&x, &y, &z, &adim, &egim})
        if (SceneObject* row = h->get())
            if (SceneObject* label = row->findDescendant(name)) {
                SetLabelText(label, std::string(text));
                return;
            }
    SetLabelText(find(name), std::string(text));
}

// A line under the rows tells the designer what the last operation did or why it did nothing.
void LevelOlusturuCu::showStatus(const std::string& text, bool problem, bool logged) {
    // The log entry comes before the label lookup, so a problem is still recorded in a scene
    // without "TextDurum".
    if (problem && !logged) log().error("LevelOlusturucu: " + text);
    SceneObject* label = find("TextDurum");
    if (!label) return;
    SetLabelText(label, text);
    if (auto* t = label->getComponent<engine::UiText>())
        t->setColor(problem ? engine::Color{0.75f, 0.1f, 0.05f, 1}
                            : engine::Color{0.15f, 0.35f, 0.15f, 1});
}

// The texts are handed over by position, so their order must stay X, Y, Z, Adim, Egim.
editor::RowTexts LevelOlusturuCu::rowTexts() const {
    return {fieldText("InputFieldX"), fieldText("InputFieldY"), fieldText("InputFieldZ"),
            fieldText("InputFieldAdim"), fieldText("InputFieldEgim")};
}

void LevelOlusturuCu::start() {
    engine::Engine& e = engine();
    keys::hangidunya().write(e, world::Editor);
    // `LevelOlustur` refuses to build while `yc` is empty, so the runtime is looked up before the
    // stored work is drawn at the end of this method.
    if (SceneObject* runtime = find("_YolCiz"))
        if (auto* builder = runtime->getComponent<YolCiz>()) yc = builder->handle<YolCiz>();
    DegiskenleriGizle();
    // The screen opens with no tool chosen, so the stored tool says so too: a redraw must not
    // compose a record from rows nobody sees.
    keys::AktifParca().write(e, editor::kNoTool);
    YolVeriGoster();
    if (SceneObject* cam = find("Main Camera")) cam->setPosition(engine::Vec3(104, 61, -40));
    // The finish fields are filled before `placeFinishMarker()`, which reads the fields and not
    // the store. The Z value has no stored key here and starts at "0" each time.
    setFieldText("InputFieldBitisX", keys::YolBitisX().read(e));
    setFieldText("InputFieldBitisY", keys::YolBitisY().read(e));
    setFieldText("InputFieldBitisZ", "0");
    setFieldText("InputFieldLevelAdi", keys::YolVeriAdi().read(e));
    placeFinishMarker();
    // Reopened on earlier work (a restart, or back from a play-test), the editor shows where it
    // left off, and its undo history goes on.
    std::string damaged;
    // The history is loaded before `remember()`, so the opening state is noted in the loaded
    // history and not in an empty one that the load would then replace. Damage in the stored text
    // is only a warning; the editor still opens.
    history_ = editor::EditorHistory::fromJson(keys::YolVeriGecmis().read(e), damaged);
    if (!damaged.empty()) log().warning("LevelOlusturucu: " + damaged);
    remember();
    refreshTools();
    if (std::string work = keys::YolVeriGecici().read(e); !work.empty()) LevelOlustur(work);
}

// ---- Tools ----

void LevelOlusturuCu::AktifParcaSec() {
    // With nothing selected the current tool, its rows and its values stay as they are.
    SceneObject* selected = engine::UiSystem::of(engine()).selectedObject();
    if (!selected) return;
    AktifParcaRenkAyarla(engine::baseName(selected->name()));
}

// Fills the rows of a newly chosen tool. `Text` puts in a fixed text, `SonX` and `SonY` take the
// number kept in the store, and `Keep` leaves whatever the field already holds.
void LevelOlusturuCu::prefill(const editor::Tool& tool) {
    for (int row = 0; row < editor::kRowCount; ++row) {
        const Preset& p = tool.fields[row];
        switch (p.kind) {
            case Preset::Kind::Text:
                setFieldText(fieldOf(row), std::string(p.text));
                break;
            case Preset::Kind::SonX:
                setFieldText(fieldOf(row), std::to_string(keys::SonX().read(engine())));
                break;
            case Preset::Kind::SonY:
                setFieldText(fieldOf(row), std::to_string(keys::SonY().read(engine())));
                break;
            case Preset::Kind::Keep:
                break;
        }
        std::string_view label = tool.labels[row];
        // `rfind` with position 0 is a starts-with test: a label beginning with "editor_" is a
        // language key and gets translated, another one is shown as written. An empty label leaves
        // the previous tool's label standing.
        if (!label.empty())
            setLabel(labelOf(row), label.rfind("editor_", 0) == 0 ? tr(label) : std::string(label));
    }
}

// Makes `button` the active tool. Everything is hidden first and then only the rows the tool uses
// are shown, so no row of the previous tool remains; a name that matches no tool leaves the rows
// hidden and the hint visible.
void LevelOlusturuCu::AktifParcaRenkAyarla(std::string_view button) {
    DegiskenleriGizle();
    show(ciz, true);
    keys::AktifParca().write(engine(), button);
    // Row indexes of `tool.shown` point into this array, so its order has to match the row order
    // of the tool table.
    const engine::Handle<SceneObject>* rows[] = {&x, &y, &z, &adim, &egim};
    // The loop does not stop at the match, because the remaining buttons still have to lose the
    // chosen colour.
    for (const editor::Tool& tool : editor::tools()) {
        bool chosen = tool.name == button;
        auto it = toolButtons_.find(tool.name);
        if (it != toolButtons_.end() && it->second)
            if (auto* image = it->second->getComponent<engine::UiImage>())
                image->setColor(chosen ? kChosen : kNotChosen);
        if (!chosen) continue;
        show(ipucu, false);
        for (int row = 0; row < editor::kRowCount; ++row)
            if (tool.shown[row]) show(*rows[row], true);
        prefill(tool);
    }
    refreshTools();
}

// ---- Drawing ----

void LevelOlusturuCu::ParcayiCiz() {
    // A newer press replaces a preview still waiting, so previews never pile up.
    if (previewPending_) stopRoutine(preview_);
    // Set before the start because the routine itself clears the flag once its wait is over.
    previewPending_ = true;
    preview_ = startRoutine(ParcayiBekleCiz());
}

// Clears the old preview, waits, then composes and builds. The tool and the rows are read after
// the wait, so the preview shows the values of that moment and not those of the press.
engine::Routine LevelOlusturuCu::ParcayiBekleCiz() {
    LevelSil();
    co_await engine::WaitSeconds{previewDelay};
    previewPending_ = false;
    engine::Engine& e = engine();
    std::string tool = keys::AktifParca().read(e);
    editor::Composed c = editor::composeRecord(tool, rowTexts());
    if (!c.error.empty()) {
        log().error("LevelOlusturucu: " + c.error);
        showStatus(composeError(c), true, true);
        co_return;
    }
    std::string work = keys::YolVeriGecici().read(e);
    if (!c.knownTool) {
        // Without a tool there is no segment to add: the preview is the work text alone.
        LevelOlustur(work);
        co_return;
    }
    // The record is only parked here and the work text stays unchanged; `BuParcaTamamKaydet` is
    // what appends it. The confirm button appears after the record is stored, so there is
    // something to confirm.
    keys::YolVeriAktifParca().write(e, *c.record);
    show(kaydet, true);
    // This tool's record is stored for confirmation but not built: the status line shows its text
    // in place of a preview.
    if (tool == "BaslangicDuvar") {
        showStatus(tr("editor_s_baslangichazir") + ": " + *c.record, false);
        co_return;
    }
    LevelOlustur(work + *c.record);
}

RoadBuildResult LevelOlusturuCu::LevelOlustur(std::string_view gelen) {
    YolCiz* runtime = yc.get();
    if (!runtime) {
        showStatus(tr("editor_s_yolcizilemedi"), true);
        return {};
    }
    // This method does not call `LevelSil` itself; `ParcayiBekleCiz` does so before it gets here.
    runtime->saygenelparca = 0;
    placeFinishMarker();
    std::string text = std::string(gelen) + finishText();
    log().info("Son Cikti=" + text);
    RoadBuildResult result = runtime->LevelOlustur(text, RoadBuildParams::world0());
    if (!result.ok()) {
        showStatus(
            editor::roadErrorText(*result.error, [this](std::string_view key) { return tr(key); }),
            true, true);
    } else {
        showStatus(editor::format(tr("editor_s_onizleme"), {std::to_string(result.pieces.size())}),
                   false);
    }
    frameBuilt(result);
    return result;
}

// The marker stands on the finish point while the finish fields hold numbers.
void LevelOlusturuCu::placeFinishMarker() {
    SceneObject* marker = bitisIsareti.get();
    if (!marker) return;
    std::optional<float> fx = editor::readSingle(fieldText("InputFieldBitisX"));
    std::optional<float> fy = editor::readSingle(fieldText("InputFieldBitisY"));
    // Both coordinates must be readable: with X "12" and Y "abc" the marker is hidden and keeps
    // its old position. It stands at depth 0 whatever the Z field says.
    marker->setActive(fx && fy);
    if (fx && fy) marker->setPosition(engine::Vec3(*fx, *fy, 0));
}

void LevelOlusturuCu::finishEdited() {
    placeFinishMarker();
    engine::Engine& e = engine();
    keys::YolBitisX().write(e, fieldText("InputFieldBitisX"));
    keys::YolBitisY().write(e, fieldText("InputFieldBitisY"));
    remember();
}

// Objects are collected first and destroyed afterwards, so the child lists are not changed while
// they are being walked. The two parents themselves stay.
void LevelOlusturuCu::LevelSil() {
    engine::Engine& e = engine();
    std::vector<SceneObject*> doomed;
    // The road pieces and level objects hang under "_Yol"; parked vehicles under "_Dunya3Gecici".
    for (const char* parent : {"_Yol", "_Dunya3Gecici"})
        if (SceneObject* p = find(parent))
            for (int i = 0; i < p->childCount(); ++i)
                doomed.push_back(p->child(i));
    for (SceneObject* o : e.findAllWithTag("EditorOnly"))
        doomed.push_back(o);
    // An object may be listed twice, as a child of "_Yol" that also carries the tag, or may
    // already have gone with its parent; the check skips it then.
    for (SceneObject* o : doomed)
        if (!o->destroyed()) e.destroy(*o);
}

// Adds `by` to a whole number held in a field, so "12" with -1 becomes "11". Other content is left
// untouched and reported, and false tells the callers not to store or redraw anything.
bool LevelOlusturuCu::stepField(std::string_view field, int by) {
    std::string text = fieldText(field);
    std::optional<long long> v = editor::readWhole(text);
    if (!v) {
        editor::Composed c;
        c.badField = std::string(field);
        c.badText = text;
        c.wantsWhole = true;
        log().error("LevelOlusturucu: " + c.badField + " does not hold a whole number: \"" + text +
                    "\"");
        showStatus(composeError(c), true, true);
        return false;
    }
    setFieldText(field, std::to_string(*v + by));
    return true;
}

void LevelOlusturuCu::stepRow(std::string_view field, int by) {
    if (stepField(field, by)) ParcayiCiz();
}

// `isX` picks the store key and has to agree with `field`. The new value is stored and noted for
// undo before the preview starts, whereas a row value lives only in its field.
void LevelOlusturuCu::stepFinish(std::string_view field, int by, bool isX) {
    if (!stepField(field, by)) return;
    (isX ? keys::YolBitisX() : keys::YolBitisY()).write(engine(), fieldText(field));
    placeFinishMarker();
    remember();
    ParcayiCiz();
}

void LevelOlusturuCu::BuParcaTamamKaydet() {
    engine::Engine& e = engine();
    // The record is joined with no separator: work "A" and record "B" give "AB". It also stays in
    // the store afterwards, so hiding the confirm button below is what keeps a second press from
    // adding it again.
    keys::YolVeriGecici().write(e,
                                keys::YolVeriGecici().read(e) + keys::YolVeriAktifParca().read(e));
    AktifParcaRenkAyarla(editor::kNoTool);
    // Choosing a tool shows the draw button whatever the name, even for `kNoTool`, so it is hidden
    // again here.
    DegiskenleriGizle();
    YolVeriGoster();
    remember();
    refreshTools();
    showStatus(tr("editor_s_eklendi"), false);
}

// The confirm button goes too, so a newly chosen tool has to be drawn before its segment can be
// confirmed.
void LevelOlusturuCu::DegiskenleriGizle() {
    for (auto* h : {&x, &y, &z, &adim, &egim, &ciz, &kaydet})
        show(*h, false);
    show(ipucu, true);
}

}  // namespace yokus
