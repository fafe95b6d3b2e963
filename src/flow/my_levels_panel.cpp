// The player's own levels: the "my levels" button beside the level worlds, the list with each
// level's name, best time and play button, and the designer's way into the editor.
#include <algorithm>
#include <string>
#include <vector>

#include "core/panel_helpers.h"
#include "core/settings_keys.h"
#include "flow/menu_panels.h"
#include "flow/ui_yonetimi.h"
#include "level/custom_levels.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_builder.h"
#include "ui/label.h"
#include "ui/panel_parts.h"

namespace yokus {

using engine::SceneObject;
using engine::TextAlignment;
using engine::Vec2;

namespace {

// Both the number of row objects built and the size of a page, so paging and layout change
// together. The last row sits at -48 - 4 * 92 = -416 in a list 470 high; a sixth would land at
// -508, past its end.
constexpr int kRows = 5;
constexpr engine::Color kDim{0.04f, 0.05f, 0.12f, 0.6f};
constexpr engine::Color kRowFace{0.97f, 0.94f, 0.86f, 0.95f};
constexpr engine::Color kInk{0.22f, 0.17f, 0.12f, 1};

// The text starts empty and is written by fillMyLevels. Wrapping is off and best fit runs from 12
// up to fontSize, so a long level name shrinks on its one line instead of spilling over the row.
engine::UiText& rowText(SceneObject& row, const char* name, Vec2 at, Vec2 size, int fontSize,
                        TextAlignment align) {
    SceneObject& o = engine::createUiObject(row, name, {0.5f, 0.5f}, at, size);
    engine::UiText& t = engine::addText(o, "", fontSize, align, kInk);
    t.setWrap(false);
    t.setBestFit(true, 12, fontSize);
    return t;
}

// The order of creation matters here: fillMyLevels reaches the play button as child 2 of the row,
// after the name and the time. A new piece has to be added behind the button, or the level would
// be written into the wrong object's name.
void buildRow(SceneObject& list, int index, UiYonetimi& ui) {
    SceneObject& row = engine::createUiObject(list, "OzelLevelSatir" + std::to_string(index),
                                              {0.5f, 1}, {0, -48.0f - index * 92.0f}, {900, 80});
    engine::addImage(row, kRowFace);
    rowText(row, "OzelLevelAdi", {-170, 0}, {500, 60}, 32, TextAlignment::MiddleLeft).setBold(true);
    rowText(row, "OzelLevelSure", {170, 0}, {170, 60}, 28, TextAlignment::MiddleCenter);
    // The name "kilitli" is only a start value. fillMyLevels replaces it with the world and level
    // number on each row it shows, which is why the button is found there by position and not by
    // name.
    auto& play = panel_parts::button(row, "kilitli", "OynaText", {355, 0}, {170, 64},
                                     panel_parts::kGreen, "Ui/icon_play");
    // LevelOyna takes no argument; the level travels in the name of the pressed button. The
    // handler holds the controller by reference, so the controller must outlive the button.
    play.onClick.add([&ui] { ui.LevelOyna(); });
}

}  // namespace

void buildMyLevels(SceneObject& canvas, UiYonetimi& ui) {
    // Dunyalar must be set before this runs, otherwise the list is built without the button that
    // opens it.
    if (SceneObject* worlds = ui.Dunyalar.get()) {  // hidden with the worlds under the grid
        auto& open = panel_parts::button(*worlds, "LevellerimButton", "LevellerimText", {0, 0},
                                         {300, 76}, panel_parts::kOrange, "Ui/icon_level");
        // The button is created at {0, 0} and then moved to the lower right corner of the worlds
        // object, its offsets counted from there: 190 to the left and 64 up.
        open.gameObject()
            .getComponent<engine::RectTransform>()
            ->setAnchor({1, 0})
            .setAnchoredPosition({-190, 64});
        open.onClick.add([&ui] { ui.Levellerim(); });
    }
    SceneObject& panel = engine::createStretched(canvas, "LevellerimPanel");
    engine::addImage(panel, kDim);
    SceneObject& top = engine::createUiObject(panel, "Baslik", {0.5f, 1}, {0, -70}, {600, 112});
    panel_parts::title(top, "LevellerimBaslik")
        .getComponent<engine::RectTransform>()
        ->setAnchor({0.5f, 0.5f})
        .setAnchoredPosition({0, 0});
    SceneObject& list =
        engine::createUiObject(panel, "OzelLevelListesi", {0.5f, 1}, {0, -140}, {900, 470});
    // With the pivot on the top edge, the -140 above is where the list begins, and its height
    // extends downward from there.
    list.getComponent<engine::RectTransform>()->setPivot({0.5f, 1});
    for (int i = 0; i < kRows; ++i)
        buildRow(list, i, ui);
    // Takes the place of the rows when the player has no levels. Its text stays empty until
    // fillMyLevels finds the list empty.
    SceneObject& empty =
        engine::createUiObject(list, "OzelLevelYok", {0.5f, 1}, {0, -120}, {860, 140});
    engine::addText(empty, "", 30, TextAlignment::MiddleCenter, {1, 1, 1, 1}).setWrap(true);
    struct Button {
        const char *name, *label, *face;
        Vec2 anchor, at, size;
        void (UiYonetimi::*op)();
    };
    // The two page buttons share the bottom centre anchor: centres at -90 and 90 with a width of
    // 150 leave a gap of 30 between them.
    const Button buttons[] = {
        {"GeriButton",
         "GeriText",
         panel_parts::kBlue,
         {0, 0},
         {150, 64},
         {230, 76},
         &UiYonetimi::CloseLevellerim},
        {"LevelTasarlaButton",
         "LevelTasarlaText",
         panel_parts::kOrange,
         {1, 0},
         {-190, 64},
         {300, 76},
         &UiYonetimi::LevelTasarla},
        {"LevellerimOnceki",
         "OncekiText",
         panel_parts::kBlue,
         {0.5f, 0},
         {-90, 64},
         {150, 76},
         &UiYonetimi::LevellerimOnceki},
        {"LevellerimSonraki",
         "SonrakiText",
         panel_parts::kBlue,
         {0.5f, 0},
         {90, 64},
         {150, 76},
         &UiYonetimi::LevellerimSonraki},
    };
    for (const Button& b : buttons) {
        auto& button = panel_parts::button(panel, b.name, b.label, {}, b.size, b.face);
        button.gameObject()
            .getComponent<engine::RectTransform>()
            ->setAnchor(b.anchor)
            .setAnchoredPosition(b.at);
        // The member pointer is copied because b refers to the local table, which is gone once
        // this function returns, while the handler runs on later presses.
        auto op = b.op;
        button.onClick.add([&ui, op] { (ui.*op)(); });
    }
    // The panel stays hidden until Levellerim shows it. The stored handle is how the controller's
    // methods reach it; while it is empty, fillMyLevels returns without doing anything.
    panel.setActive(false);
    ui.levellerim = panel.handle();
}

// The page number is not reset, so the list reopens on the page last seen, as far as fillMyLevels
// still finds it valid.
void UiYonetimi::Levellerim() {
    show(singleSelectPanel, false);
    show(levellerim, true);
    fillMyLevels();
}

void UiYonetimi::CloseLevellerim() {
    show(levellerim, false);
    SinglePlayer();
}

// On the first page the number stays at 0 and the rows are just filled again.
void UiYonetimi::LevellerimOnceki() {
    if (levellerimSayfa > 0) --levellerimSayfa;
    fillMyLevels();
}

void UiYonetimi::LevellerimSonraki() {
    int count = static_cast<int>(custom::all(engine()).size());
    // Moves on only if a level lies beyond the current page. On page 0 with 5 levels, 5 < 5 fails
    // and the page stays; with 6 levels it becomes 1.
    if ((levellerimSayfa + 1) * kRows < count) ++levellerimSayfa;
    fillMyLevels();
}

void UiYonetimi::LevelTasarla() {
    // Time is set running before the scene change, so that a scale of 0 left by a pause is not
    // still in force when the editor is asked for.
    engine().time().setTimeScale(1);
    engine().loadScene("LevelOlusturucu");
}

// Shows the current page by refilling the fixed rows rather than creating new ones. The levels are
// fetched anew on each call, so each operation that changes the page or opens the list ends here.
void UiYonetimi::fillMyLevels() {
    engine::Engine& e = engine();
    SceneObject* panel = levellerim.get();
    if (!panel) return;
    std::vector<custom::Level> levels = custom::all(e);
    // Rounds up to whole pages: 5 levels give 9 / 5 = 1, 6 give 10 / 5 = 2. An empty list would
    // give 0, and the minimum of 1 keeps the upper bound of the clamp below from falling under its
    // lower one.
    int pages = std::max(1, (static_cast<int>(levels.size()) + kRows - 1) / kRows);
    // The list may have become shorter since the page was chosen: page 1 with only 5 levels left
    // falls back to page 0.
    levellerimSayfa = std::clamp(levellerimSayfa, 0, pages - 1);
    setKey(panel, "LevellerimBaslik", "ozel_baslik");
    setKey(panel, "GeriText", "pause_geri");
    setKey(panel, "LevelTasarlaText", "ozel_tasarla");
    setKey(panel, "OncekiText", "ozel_onceki");
    setKey(panel, "SonrakiText", "ozel_sonraki");
    if (SceneObject* b = panel->findDescendant("LevellerimOnceki"))
        b->setActive(levellerimSayfa > 0);
    if (SceneObject* b = panel->findDescendant("LevellerimSonraki"))
        b->setActive(levellerimSayfa + 1 < pages);
    if (SceneObject* none = panel->findDescendant("OzelLevelYok")) {
        none->setActive(levels.empty());
        if (levels.empty()) setKey(panel, "OzelLevelYok", "ozel_yok");
    }
    for (int i = 0; i < kRows; ++i) {
        SceneObject* row = panel->findDescendant("OzelLevelSatir" + std::to_string(i));
        if (!row) continue;
        // Position in the whole list: row 3 on page 2 is 2 * 5 + 3 = 13. Rows past the end are
        // hidden and skipped before levels is indexed.
        int at = levellerimSayfa * kRows + i;
        bool shown = at < static_cast<int>(levels.size());
        row->setActive(shown);
        if (!shown) continue;
        const custom::Level& level = levels[at];
        SetLabelText(row->findDescendant("OzelLevelAdi"), level.name);
        SetLabelText(row->findDescendant("OzelLevelSure"), custom::timeText(level.best));
        SetTranslatedLabel(row->findDescendant("OynaText"), "ozel_oyna");
        // The play button carries its level as the level grid's buttons do.
        if (row->childCount() > 2)
            row->child(2)->setName(std::to_string(world::Custom) + "|" +
                                   std::to_string(level.number));
    }
}

}  // namespace yokus
