// The editor's ways out: the play-test, the first menu, the player's levels (store, export,
// import) and the authoring of the distance roads.
#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "core/settings_keys.h"
#include "distance/bezier_path.h"
#include "distance/way_creator.h"
#include "editor/editor_camera.h"
#include "editor/editor_guidance.h"
#include "editor/level_olusturucu.h"
#include "level/custom_levels.h"
#include "level/custom_run.h"
#include "platform/core/engine.h"

namespace yokus {

using engine::SceneObject;
using engine::Vec2;

namespace {

// Width, in road units along x, of the stretch of a distance road that is framed after drawing.
constexpr float kDistanceView = 400;

// The message of a check that failed, in the game's language.
std::string checkText(const LevelOlusturuCu& ed, const custom::Check& c) {
    // A bad road carries a detail of its own that says what is wrong with it; the other problems
    // are fully told by their language key.
    if (c.problem == custom::Problem::BadRoad)
        return editor::roadErrorText(c.detail, [&ed](std::string_view k) { return ed.tr(k); });
    return ed.tr(custom::problemKey(c.problem));
}

// A level's road split into the editor's work text and its finish point.
struct WorkAndFinish {
    // The coordinates stay texts, because the store and the finish fields hold them that way.
    std::string work, x, y;
};
// Splits at the last "YolBitis". For "AYolBitis40,5,0Bitis" the work is "A", the 8 letters of the
// mark are skipped and the closing "Bitis" is cut off, leaving "40,5,0". The commas at 2 and 4
// then give x "40" and y "5"; the third value is dropped. Nothing is returned when a mark or one
// of the two commas is missing.
std::optional<WorkAndFinish> splitFinish(const std::string& road) {
    size_t at = road.rfind("YolBitis");
    if (at == std::string::npos) return std::nullopt;
    std::string finish = road.substr(at + 8);
    // The length is tested first, since `size() - 5` on a shorter text would wrap around to a huge
    // position.
    if (finish.size() < 5 || finish.substr(finish.size() - 5) != "Bitis") return std::nullopt;
    finish.resize(finish.size() - 5);
    // Without a first comma, `c1 + 1` wraps to 0 and the second search fails as well, so the test
    // below catches both cases.
    size_t c1 = finish.find(','), c2 = finish.find(',', c1 + 1);
    if (c1 == std::string::npos || c2 == std::string::npos) return std::nullopt;
    return WorkAndFinish{road.substr(0, at), finish.substr(0, c1),
                         finish.substr(c1 + 1, c2 - c1 - 1)};
}

// The finish the designer sees is the finish that is driven to and stored.
void storeFinish(LevelOlusturuCu& ed, engine::Engine& e) {
    keys::YolBitisX().write(e, ed.fieldText("InputFieldBitisX"));
    keys::YolBitisY().write(e, ed.fieldText("InputFieldBitisY"));
}

}  // namespace

// ---- Play-test and exit ----

void LevelOlusturuCu::SurusTesti() {
    engine::Engine& e = engine();
    // `custom::playTest` receives the engine and no field texts, so the finish typed on the screen
    // has to be in the store before the level is put together.
    storeFinish(*this, e);
    remember();
    custom::Level test = custom::playTest(e);
    // An empty work gets its own message, telling the designer what to begin with, before the
    // general road check has a chance to complain.
    if (editor::placeOf(keys::YolVeriGecici().read(e)) == editor::Place::Empty) {
        showStatus(tr("editor_s_testyok") + " " + tr("editor_neden_duvar"), true);
        return;
    }
    if (custom::Check c = custom::checkRoad(test.road); !c.ok()) {
        showStatus(tr("editor_s_testyok") + " " + checkText(*this, c), true);
        return;
    }
    // The level to play is named before the scene is loaded. The returns above leave the designer
    // in the editor with the reason on the status line.
    playCustomLevelAtFirstFrame(e, custom::kPlayTest);
    e.loadScene("Level0");
}

void LevelOlusturuCu::Cikis() {
    // The state is noted before the scene changes, so the undo history kept in the store includes
    // it when the editor opens again.
    remember();
    engine().loadScene("IlkMenu");
}

// ---- The player's levels ----

void LevelOlusturuCu::LevellerimAc() {
    show(levelPanel, true);
    // The stored name overwrites the field on each opening, so a name typed earlier but never
    // saved is dropped.
    setFieldText("InputFieldLevelAdi", keys::YolVeriAdi().read(engine()));
}

void LevelOlusturuCu::LevellerimKapat() {
    show(levelPanel, false);
}

void LevelOlusturuCu::LevelimeKaydet() {
    engine::Engine& e = engine();
    storeFinish(*this, e);
    std::string name = custom::trimmed(fieldText("InputFieldLevelAdi"));
    custom::Saved saved = custom::save(e, name, custom::playTest(e).road);
    if (!saved.check.ok()) {
        showStatus(checkText(*this, saved.check), true);
        return;
    }
    // The name is kept only once the save has succeeded; a refused name or road leaves the earlier
    // stored name in place.
    keys::YolVeriAdi().write(e, name);
    remember();
    showStatus(editor::format(tr("editor_s_levelkaydedildi"), {name}), false);
}

// Exports the current work directly, so it need not be among the saved levels. The name is checked
// before the road and only the first problem found is shown. Unlike `LevelimeKaydet`, it does not
// store the name.
void LevelOlusturuCu::LevelDisaAktar() {
    engine::Engine& e = engine();
    storeFinish(*this, e);
    custom::Level level = custom::playTest(e);
    level.name = custom::trimmed(fieldText("InputFieldLevelAdi"));
    custom::Check c = custom::checkName(level.name);
    if (c.ok()) c = custom::checkRoad(level.road);
    if (!c.ok()) {
        showStatus(checkText(*this, c), true);
        return;
    }
    auto file = custom::exportFile(e, level);
    if (!file) {
        showStatus(editor::format(tr("editor_s_disaaktarilamadi"), {custom::fileName(level.name)}),
                   true);
        return;
    }
    // `LevelIceAktar` reads its path from this same field, so a file just exported can be imported
    // without typing.
    setFieldText("InputFieldDosya", file->string());
    showStatus(editor::format(tr("editor_s_disaaktarildi"), {file->string()}), false);
}

void LevelOlusturuCu::LevelIceAktar() {
    engine::Engine& e = engine();
    std::string path = custom::trimmed(fieldText("InputFieldDosya"));
    custom::Saved saved = custom::importFile(e, path);
    if (!saved.check.ok()) {
        showStatus(checkText(*this, saved.check), true);
        return;
    }
    // The imported level also becomes the work, to go on designing it.
    auto level = custom::find(e, saved.number);
    // The import has already succeeded here. If the level is not found or its road has no readable
    // finish, the work stays as it was and only the success message follows.
    if (auto parts = level ? splitFinish(level->road) : std::nullopt) {
        keys::YolVeriGecici().write(e, parts->work);
        keys::YolBitisX().write(e, parts->x);
        keys::YolBitisY().write(e, parts->y);
        keys::YolVeriAdi().write(e, level->name);
        // The four values are written before the state is taken and applied, and the result is
        // noted for undo afterwards, so the import can be taken back.
        applyState(currentState());
        remember();
    }
    showStatus(editor::format(tr("editor_s_iceaktarildi"), {level ? level->name : path}), false);
}

// ---- Distance roads ----

void LevelOlusturuCu::MesafeAc() {
    show(distancePanel, true);
}

void LevelOlusturuCu::MesafeKapat() {
    show(distancePanel, false);
}

void LevelOlusturuCu::MesafeYoluYukle(int road) {
    SceneObject* o = find("WayCreator");
    auto* way = o ? o->getComponent<WayCreator>() : nullptr;
    std::string n = std::to_string(road + 1);
    // `road` counts from 0 while messages count from 1, so road 0 is reported as "1". The range
    // tests stand before the index, and an empty slot counts as a missing road.
    if (!way || road < 0 || road >= static_cast<int>(way->roads.size()) || !way->roads[road]) {
        showStatus(editor::format(tr("editor_s_mesafeyok"), {n}), true);
        return;
    }
    // `ImportWay` takes no argument, so the chosen road has to be in `source` before the call.
    way->source = *way->roads[road];
    way->ImportWay();
    showStatus(editor::format(tr("editor_s_mesafeyuklendi"), {n}), false);
}

void LevelOlusturuCu::RastgeleYol() {
    SceneObject* o = find("WayCreator");
    if (auto* way = o ? o->getComponent<WayCreator>() : nullptr) {
        way->CreateRandomRoad();
        showStatus(tr("editor_s_rastgele"), false);
    }
}

void LevelOlusturuCu::MesafeYoluCiz() {
    SceneObject* o = find("WayCreator");
    auto* way = o ? o->getComponent<WayCreator>() : nullptr;
    if (!way) return;
    way->CreatWay();  // it clears the preview's parent itself
    // Starting from infinite bounds, the first point sets both corners; if `lo.x` is still
    // infinite after the loop there was no point, and the camera is left alone.
    float inf = std::numeric_limits<float>::infinity();
    Vec2 lo{inf, inf}, hi{-inf, -inf};
    float start = way->way.empty() ? 0 : way->way.front().x;
    for (const engine::Vec3& p : way->way) {
        // Points too far ahead are skipped, not used as an end: with a start at x 10, those up to
        // 410 count. If the road also runs back to x 0, the cap below trims the view to 0 to 400.
        if (p.x > start + kDistanceView) continue;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // A distance road runs for kilometres: the view frames its start, the rest is a drag away.
    hi.x = std::min(hi.x, lo.x + kDistanceView);
    if (lo.x != inf)
        if (SceneObject* cam = find("Main Camera"))
            if (auto* c = cam->getComponent<EditorCamera>()) c->frame(lo, hi);
    // The number shown counts the points of the whole road, including those outside the view.
    showStatus(editor::format(tr("editor_s_mesafecizildi"), {std::to_string(way->way.size())}),
               false);
}

void LevelOlusturuCu::MesafeDisaAktar() {
    SceneObject* o = find("WayCreator");
    auto* way = o ? o->getComponent<WayCreator>() : nullptr;
    if (!way) return;
    std::filesystem::path folder = engine().options().dataDir / "Roads";
    std::error_code ec;
    // The error code is not examined: if the folder cannot be made, opening the file fails and the
    // test after `close()` reports it.
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path file = folder / "yol.json";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << wayDataJson(way->collectedWay());
    // Closing flushes the buffered text, so a failed last write is seen only if the stream is
    // tested afterwards. An earlier "yol.json" is replaced by each export.
    out.close();
    if (!out) {
        showStatus(editor::format(tr("editor_s_disaaktarilamadi"), {file.string()}), true);
        return;
    }
    showStatus(editor::format(tr("editor_s_disaaktarildi"), {file.string()}), false);
}

}  // namespace yokus
