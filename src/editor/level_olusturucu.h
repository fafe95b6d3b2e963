#pragma once

#include <map>
#include <string>
#include <string_view>

#include "editor/editor_history.h"
#include "editor/editor_records.h"
#include "editor/editor_tools.h"
#include "level/road_build.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace engine {
class SceneObject;
class UiInputField;
}  // namespace engine

namespace yokus {

class YolCiz;

// The level editor of the scene "LevelOlusturucu": a designer composes a road description one
// record at a time with the segment tools, previews the whole road with the level runtime's road
// builder, confirms the segment and stores the text. Everything it composes lives in the
// settings store ("YolVeriGecici", "YolVeriAktifParca", "AktifParca", "YolVeri", "YolBitisX",
// "YolBitisY"), so work survives a restart.
class LevelOlusturuCu : public engine::Behaviour<LevelOlusturuCu> {
  public:
    // The level runtime of "_YolCiz", taken at the first frame.
    engine::Handle<YolCiz> yc;
    // The design screen, the five value rows, the draw and confirm buttons, the road text panel.
    engine::Handle<engine::SceneObject> tasarimekrani;
    engine::Handle<engine::SceneObject> x, y, z, adim, egim;
    engine::Handle<engine::SceneObject> ciz, kaydet;
    engine::Handle<engine::SceneObject> yolveripanel;
    // The hint that stands where the rows go while no tool is chosen.
    engine::Handle<engine::SceneObject> ipucu;
    // The finish marker of the preview, moved to the finish fields' point.
    engine::Handle<engine::SceneObject> bitisIsareti;

    // The windows of the player's levels and of the distance roads.
    engine::Handle<engine::SceneObject> levelPanel, distancePanel;

    // Seconds between a press and the preview it draws: none, the preview follows at once.
    float previewDelay = 0;

    // The scene builder hands over every input field (found later by its object name, hidden or
    // not) and every tool button.
    void addField(engine::UiInputField& field);
    void addToolButton(engine::SceneObject& button);

    void visitReferences(engine::CloneMap& map) override;
    void start() override;
    // Ctrl+Z and Ctrl+Y.
    void update() override;

    // Tools.
    void AktifParcaSec();  // the tool of the currently selected interface object
    void AktifParcaRenkAyarla(std::string_view button);
    // Drawing: the preview routine, the +/- buttons of the rows and of the finish position.
    void ParcayiCiz();
    void Xileri() { stepRow("InputFieldX", 1); }
    void XGeri() { stepRow("InputFieldX", -1); }
    void Yileri() { stepRow("InputFieldY", 1); }
    void YGeri() { stepRow("InputFieldY", -1); }
    void Zileri() { stepRow("InputFieldZ", 1); }
    void ZGeri() { stepRow("InputFieldZ", -1); }
    void Adimileri() { stepRow("InputFieldAdim", 1); }
    void AdimGeri() { stepRow("InputFieldAdim", -1); }
    void Egimileri() { stepRow("InputFieldEgim", 1); }
    void EgimGeri() { stepRow("InputFieldEgim", -1); }
    void BXileri() { stepFinish("InputFieldBitisX", 1, true); }
    void BXGeri() { stepFinish("InputFieldBitisX", -1, true); }
    void BYileri() { stepFinish("InputFieldBitisY", 1, false); }
    void BYGeri() { stepFinish("InputFieldBitisY", -1, false); }
    // Confirms the active segment: it joins the work text.
    void BuParcaTamamKaydet();
    // Builds a preview of `gelen` followed by the finish text.
    RoadBuildResult LevelOlustur(std::string_view gelen);

    // The road text panel and the stored texts.
    void YolVeriGoster();
    void YolVeriGetir();
    void YolVeriKaydet();
    void YolVeriKapat();
    void YoluKaydet();
    void SonYoluYukle();
    void LevelVerileriniSil();
    void YolVeriDebug();
    // Clears the preview.
    void LevelSil();

    void TasarimEkraniAc();
    void TasarimEkraniKapat();
    void DegiskenleriGizle();
    void KameraSaga() { moveCamera(1, 0); }
    void KameraSola() { moveCamera(-1, 0); }
    void KameraYukari() { moveCamera(0, 1); }
    void KameraAsagi() { moveCamera(0, -1); }
    // Zooming, so a whole road fits the view: the camera steps away from or towards the road.
    void KameraUzaklas();
    void KameraYaklas();

    // The direct buttons of the design screen: they change the work text at once.
    void BaslangicOlustur() { direct("BaslangicOlustur", true); }
    void BaslangicOvalKenar() { direct("BaslangicOvalKenar", false); }
    void BitisOvalKenar() { direct("BitisOvalKenar", false); }
    void DuzYol() { direct("DuzYol", false); }
    void CemberUst() { direct("CemberUst", false); }
    void CemberAlt() { direct("CemberAlt", false); }
    void SabitYatayKutu() { direct("SabitYatayKutu", false); }
    void YukariArtanYukselik() { direct("YukariArtanYukselik", false); }
    void YeniParcaYolaBasla() { direct("YeniParcaYolaBasla", false); }

    // Undo and redo of every change of the work, the stored road, the finish and the name.
    void GeriAl();
    void Yinele();
    // Drives the composed road at once in the main scene; the way back leads here.
    void SurusTesti();
    // Back to the first menu.
    void Cikis();
    // Frames the whole preview.
    void KameraSigdir();

    // The player's levels: name and store the work, export it as a level file, import one.
    void LevellerimAc();
    void LevellerimKapat();
    void LevelimeKaydet();
    void LevelDisaAktar();
    void LevelIceAktar();

    // The distance roads' authoring: load stored road n into the path, add a random road, build
    // the path as ground, and export what was built.
    void MesafeAc();
    void MesafeKapat();
    void MesafeYoluYukle(int road);
    void RastgeleYol();
    void MesafeYoluCiz();
    void MesafeDisaAktar();

    // The translation of a language key in the game's language (the key when there is none).
    std::string tr(std::string_view key) const;
    // Enables the tools that can come next on the work text and shows why the others cannot.
    void refreshTools();

    // The text of a field ("InputFieldX"); empty when there is no such field.
    std::string fieldText(std::string_view name) const;
    void setFieldText(std::string_view name, std::string text);
    // Moves the finish marker to the finish fields' point (hidden while they hold no numbers).
    void placeFinishMarker();
    // A finish field was typed into: the marker moves and the finish is kept.
    void finishEdited();
    // "YolBitis" + the finish fields + "Bitis".
    std::string finishText() const;

  private:
    engine::Routine ParcayiBekleCiz();
    void stepRow(std::string_view field, int by);
    void stepFinish(std::string_view field, int by, bool isX);
    bool stepField(std::string_view field, int by);
    void direct(std::string_view button, bool replaces);
    void moveCamera(float dx, float dy);
    void setLabel(std::string_view name, std::string_view text);
    // The status line; a problem also goes to the log unless the road builder logged it already.
    void showStatus(const std::string& text, bool problem, bool logged = false);
    // Notes the state after a change for undo and keeps the history in the store.
    void remember();
    editor::EditorState currentState() const;
    void applyState(const editor::EditorState& s);
    // Redraws the work text alone (or clears the preview when it is empty).
    void redrawWork();
    void frameBuilt(const RoadBuildResult& result);
    std::string composeError(const editor::Composed& c) const;
    void saveHistory();
    editor::RowTexts rowTexts() const;
    void prefill(const editor::Tool& tool);
    static void show(const engine::Handle<engine::SceneObject>& o, bool on);

    std::map<std::string, engine::Handle<engine::UiInputField>, std::less<>> fields_;
    std::map<std::string, engine::Handle<engine::SceneObject>, std::less<>> toolButtons_;
    engine::RoutineId preview_{};
    bool previewPending_ = false;
    editor::EditorHistory history_;
};

}  // namespace yokus
