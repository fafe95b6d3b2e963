// The editor's undo history, its guidance, its messages in the game's language and the framing
// of the preview.
#include <algorithm>
#include <limits>
#include <string>

#include "core/settings_keys.h"
#include "editor/editor_camera.h"
#include "editor/editor_guidance.h"
#include "editor/editor_tools.h"
#include "editor/level_olusturucu.h"
#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_graphics.h"
#include "platform/ui/ui_system.h"
#include "ui/dil_ayarla.h"
#include "ui/label.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;

namespace {
constexpr engine::Color kBlockedTool{0.72f, 0.72f, 0.72f, 1};
constexpr engine::Color kFreeTool{1, 1, 1, 1};
constexpr engine::Color kChosenTool{0, 1, 0, 1};
}  // namespace

// Falls back to the key itself when there is no DilAyarla instance or when it has no text for the
// key, so a missing translation shows up as its key and not as an empty message.
std::string LevelOlusturuCu::tr(std::string_view key) const {
    std::string text = DilAyarla::instace ? DilAyarla::instace->g(key) : std::string();
    return text.empty() ? std::string(key) : text;
}

// Names the faulty field by the label the player sees beside it. "InputFieldBitisX" is cut to
// "BitisX", then "TextBitisX" and "EtiketBitisX" are looked up. Neither search stops at a hit, so
// the last label found wins; with none found, the cut name itself goes into the message.
std::string LevelOlusturuCu::composeError(const editor::Composed& c) const {
    std::string rest = c.badField;
    if (rest.rfind("InputField", 0) == 0) rest = rest.substr(10);
    std::string name = rest;
    for (const std::string& label : {"Text" + rest, "Etiket" + rest})
        if (SceneObject* o = engine().find(label))
            if (auto* t = o->getComponent<engine::UiText>()) name = t->text();
    // Rows hidden with their tool: their labels are looked for below the rows.
    for (auto* h : {&x, &y, &z, &adim, &egim})
        if (SceneObject* row = h->get())
            if (SceneObject* o = row->findDescendant("Text" + rest))
                if (auto* t = o->getComponent<engine::UiText>()) name = t->text();
    // The order of the arguments matters to the translated texts: first the field's name, then the
    // text that was typed.
    return editor::format(tr(c.wantsWhole ? "editor_h_tamsayi" : "editor_h_sayi"),
                          {name, c.badText});
}

// ---- Undo ----

editor::EditorState LevelOlusturuCu::currentState() const {
    // The braces fill EditorState by position, so the reads must keep its member order. applyState
    // writes the same five keys back; a key added to one belongs in the other too.
    engine::Engine& e = engine();
    return {keys::YolVeriGecici().read(e), keys::YolVeri().read(e), keys::YolBitisX().read(e),
            keys::YolBitisY().read(e), keys::YolVeriAdi().read(e)};
}

void LevelOlusturuCu::saveHistory() {
    keys::YolVeriGecmis().write(engine(), history_.toJson());
}

// The snapshot comes from the settings keys, not from the input fields, so text that has not
// reached a key is not part of the recorded step.
void LevelOlusturuCu::remember() {
    history_.record(currentState());
    saveHistory();
}

// Restores a snapshot in two stages: first the keys, then everything drawn from them. The order
// matters because refreshTools and redrawWork read the work road back from its key. It doesn't
// call remember, so stepping through the history adds no steps to it.
void LevelOlusturuCu::applyState(const editor::EditorState& s) {
    engine::Engine& e = engine();
    keys::YolVeriGecici().write(e, s.work);
    keys::YolVeri().write(e, s.stored);
    keys::YolBitisX().write(e, s.finishX);
    keys::YolBitisY().write(e, s.finishY);
    keys::YolVeriAdi().write(e, s.name);
    setFieldText("InputFieldBitisX", s.finishX);
    setFieldText("InputFieldBitisY", s.finishY);
    setFieldText("InputFieldLevelAdi", s.name);
    // Undo and redo don't pass through remember, so the history is written out here for them.
    saveHistory();
    AktifParcaRenkAyarla(editor::kNoTool);
    DegiskenleriGizle();
    YolVeriGoster();
    placeFinishMarker();
    refreshTools();
    redrawWork();
}

void LevelOlusturuCu::GeriAl() {
    // With nothing left to undo the result is empty: the keys and the preview stay untouched and
    // only the message appears. Yinele follows the same pattern.
    if (auto s = history_.undo()) {
        applyState(*s);
        showStatus(tr("editor_s_geri"), false);
    } else {
        showStatus(tr("editor_s_geriyok"), false);
    }
}

void LevelOlusturuCu::Yinele() {
    if (auto s = history_.redo()) {
        applyState(*s);
        showStatus(tr("editor_s_yinele"), false);
    } else {
        showStatus(tr("editor_s_yineleyok"), false);
    }
}

void LevelOlusturuCu::update() {
    auto& in = engine::Input::of(engine());
    // Either Ctrl key will do. Should both letters go down in the same frame, the undo runs before
    // the redo.
    bool ctrl = in.key(SDLK_LCTRL) || in.key(SDLK_RCTRL);
    if (!ctrl) return;
    if (in.keyDown(SDLK_z)) GeriAl();
    if (in.keyDown(SDLK_y)) Yinele();
}

// ---- Guidance ----

void LevelOlusturuCu::refreshTools() {
    // Both values are read afresh from the keys, so a caller must write the keys before calling
    // this.
    std::string work = keys::YolVeriGecici().read(engine());
    std::string chosen = keys::AktifParca().read(engine());
    for (auto& [name, handle] : toolButtons_) {
        SceneObject* b = handle.get();
        if (!b) continue;
        // An empty reason means the tool may be used. The chosen colour is tested before this
        // flag, so a chosen tool stays green even while its button is blocked.
        bool free = editor::blockedReason(name, work).empty();
        if (auto* button = b->getComponent<engine::UiButton>()) button->setInteractable(free);
        if (auto* image = b->getComponent<engine::UiImage>())
            image->setColor(name == chosen ? kChosenTool : free ? kFreeTool : kBlockedTool);
    }
    // One line says what the road needs next while some tools wait for it.
    std::string_view reason;
    // The loop has no early exit, so the last waiting tool in the list decides the line. The two
    // excluded reasons still block their buttons but are never shown here.
    for (const editor::Tool& t : editor::tools())
        if (std::string_view r = editor::blockedReason(t.name, work);
            !r.empty() && r != "editor_neden_varbaslangic" && r != "editor_neden_egimyeri")
            reason = r;
    SetLabelText(find("AracNedeni"), reason.empty() ? std::string() : tr(reason));
}

// ---- Preview ----

void LevelOlusturuCu::redrawWork() {
    // An empty road takes the deleting path, so undoing back to nothing also clears the preview.
    std::string work = keys::YolVeriGecici().read(engine());
    if (work.empty())
        LevelSil();
    else
        LevelOlustur(work);
}

void LevelOlusturuCu::frameBuilt(const RoadBuildResult& result) {
    float inf = std::numeric_limits<float>::infinity();
    // The box starts inside out, so the first point replaces both corners. Points (2, 5) and (8,
    // 1) end as lo (2, 1) and hi (8, 5).
    Vec2 lo{inf, inf}, hi{-inf, -inf};
    auto take = [&](Vec2 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    };
    for (const auto& piece : result.pieces)
        for (Vec2 p : piece.points)
            take(p);
    if (lo.x == inf) return;  // nothing built: the camera stays
    // The finish is added only after the empty check, so it can widen the box of a built road but
    // a finish alone never moves the camera.
    if (result.finish) take(*result.finish);
    if (SceneObject* cam = find("Main Camera"))
        if (auto* c = cam->getComponent<EditorCamera>()) c->frame(lo, hi);
}

// Holds no framing code of its own: frameBuilt needs the result of a build, so the preview is
// built again.
void LevelOlusturuCu::KameraSigdir() {
    redrawWork();
}

}  // namespace yokus
