#pragma once

#include <map>
#include <string>
#include <string_view>

#include "editor/editor_records.h"
#include "editor/editor_tools.h"
#include "level/road_build.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"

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

    // Seconds between a press and the preview it draws.
    float previewDelay = 1;

    // The scene builder hands over every input field (found later by its object name, hidden or
    // not) and every tool button.
    void addField(engine::UiInputField& field);
    void addToolButton(engine::SceneObject& button);

    void visitReferences(engine::CloneMap& map) override;
    void start() override;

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

    // The text of a field ("InputFieldX"); empty when there is no such field.
    std::string fieldText(std::string_view name) const;
    void setFieldText(std::string_view name, std::string text);
    // Moves the finish marker to the finish fields' point (hidden while they hold no numbers).
    void placeFinishMarker();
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
    editor::RowTexts rowTexts() const;
    void prefill(const editor::Tool& tool);
    static void show(const engine::Handle<engine::SceneObject>& o, bool on);

    std::map<std::string, engine::Handle<engine::UiInputField>, std::less<>> fields_;
    std::map<std::string, engine::Handle<engine::SceneObject>, std::less<>> toolButtons_;
    engine::RoutineId preview_{};
    bool previewPending_ = false;
};

}  // namespace yokus
