// The editor's road text panel, the stored texts, the camera buttons and the direct buttons of
// the design screen.
#include <algorithm>
#include <string>

#include "core/settings_keys.h"
#include "editor/editor_camera.h"
#include "editor/editor_guidance.h"
#include "editor/level_olusturucu.h"
#include "platform/core/engine.h"

namespace yokus {

using engine::SceneObject;

namespace {
// Stepping away passes 1.5 and stepping closer its inverse, about 0.667, so the two buttons stay
// opposites when this value changes.
constexpr float kZoomStep = 1.5f;
}

// Reads the fields and not the store, so a preview uses the finish as it stands on the screen.
std::string LevelOlusturuCu::finishText() const {
    return editor::finishText(fieldText("InputFieldBitisX"), fieldText("InputFieldBitisY"),
                              fieldText("InputFieldBitisZ"));
}

void LevelOlusturuCu::YolVeriGoster() {
    show(yolveripanel, true);
    engine::Engine& e = engine();
    setFieldText("InputFieldYolVeri", keys::YolVeri().read(e));
    setFieldText("InputFieldYolVeriGecici", keys::YolVeriGecici().read(e) + finishText());
}

void LevelOlusturuCu::YolVeriGetir() {
    engine::Engine& e = engine();
    setFieldText("InputFieldYolVeri", keys::YolVeri().read(e));
    setFieldText("InputFieldYolVeriGecici", keys::YolVeriGecici().read(e));
}

void LevelOlusturuCu::YolVeriKaydet() {
    keys::YolVeriGecici().write(engine(), fieldText("InputFieldYolVeriGecici"));
    remember();
    refreshTools();
    showStatus(tr("editor_s_metinkaydedildi"), false);
}

void LevelOlusturuCu::YolVeriKapat() {
    show(yolveripanel, false);
}

// Copies the work text into the stored road; the work itself stays and can be continued. The
// finish is not part of this copy, as it has keys of its own.
void LevelOlusturuCu::YoluKaydet() {
    engine::Engine& e = engine();
    keys::YolVeri().write(e, keys::YolVeriGecici().read(e));
    remember();
    showStatus(tr("editor_s_yolkaydedildi"), false);
}

// The reverse of `YoluKaydet`: the stored road replaces the whole work text, and `remember()`
// makes that step undoable. The redraw comes after the write so that it shows the loaded road.
void LevelOlusturuCu::SonYoluYukle() {
    engine::Engine& e = engine();
    keys::YolVeriGecici().write(e, keys::YolVeri().read(e));
    remember();
    refreshTools();
    redrawWork();
    showStatus(tr("editor_s_yolyuklendi"), false);
}

// Empties both the work and the stored road, while the finish and the level name keep their
// values. The emptied state is noted for undo like other changes.
void LevelOlusturuCu::LevelVerileriniSil() {
    engine::Engine& e = engine();
    keys::YolVeriGecici().write(e, "");
    keys::YolVeri().write(e, "");
    remember();
    refreshTools();
    LevelSil();
    showStatus(tr("editor_s_silindi"), false);
}

void LevelOlusturuCu::YolVeriDebug() {
    engine::Engine& e = engine();
    log().info("Gecici=" + keys::YolVeriGecici().read(e));
    log().info("");
    log().info("Gercek=" + keys::YolVeri().read(e));
}

void LevelOlusturuCu::TasarimEkraniAc() {
    show(tasarimekrani, true);
}

void LevelOlusturuCu::TasarimEkraniKapat() {
    show(tasarimekrani, false);
}

void LevelOlusturuCu::moveCamera(float dx, float dy) {
    SceneObject* cam = find("Main Camera");
    if (!cam) return;
    // The step length is read at each press, so a changed setting applies at once. With a step of
    // 5, `dx` -1 moves the camera 5 units to the left.
    float step = static_cast<float>(keys::KameraHareket().read(engine()));
    cam->translate(engine::Vec3(dx * step, dy * step, 0));
}

void LevelOlusturuCu::KameraUzaklas() {
    if (SceneObject* cam = find("Main Camera"))
        if (auto* c = cam->getComponent<EditorCamera>()) c->zoom(kZoomStep);
}

void LevelOlusturuCu::KameraYaklas() {
    if (SceneObject* cam = find("Main Camera"))
        if (auto* c = cam->getComponent<EditorCamera>()) c->zoom(1 / kZoomStep);
}

// Gathers all the design fields whichever button was pressed and leaves it to `composeDirect` to
// use those it needs. On failure the stored work is unchanged.
void LevelOlusturuCu::direct(std::string_view button, bool replaces) {
    editor::DesignTexts f;
    f.ilk = fieldText("InputFieldIlk");
    f.ilkY = fieldText("InputFieldIlkY");
    f.ilkEgim = fieldText("InputFieldIlkEgim");
    f.parcaX = fieldText("InputFieldParcaX");
    f.parcaY = fieldText("InputFieldParcaY");
    f.parcaZ = fieldText("InputFieldParcaZ");
    f.parcaAdim = fieldText("InputFieldParcaAdim");
    f.cemberEgim = fieldText("InputFieldCemberEgim");
    f.baslangicX = fieldText("InputFieldBaslangicX");
    editor::Composed c = editor::composeDirect(button, f);
    // A failure without an error text means the button name is unknown; otherwise the text
    // describes a field that could not be used. The log gets the plain text and the status line
    // the translated one.
    if (!c.ok()) {
        log().error("LevelOlusturucu: " +
                    (c.error.empty() ? "unknown button " + std::string(button) : c.error));
        showStatus(
            c.error.empty() ? editor::format(tr("editor_s_bilinmeyen"), {button}) : composeError(c),
            true, true);
        return;
    }
    engine::Engine& e = engine();
    // With work "A" and record "B" the result is "B" when `replaces` is set and "AB" otherwise.
    // Only `BaslangicOlustur` sets it, as it begins a road anew.
    keys::YolVeriGecici().write(e,
                                replaces ? *c.record : keys::YolVeriGecici().read(e) + *c.record);
    remember();
    refreshTools();
    showStatus(editor::format(tr("editor_s_dogrudan"), {*c.record}), false);
}

}  // namespace yokus
