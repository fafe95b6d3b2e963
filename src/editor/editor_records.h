#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yokus::editor {

// The texts of the five value rows of the editor, exactly as typed.
struct RowTexts {
    std::string x, y, z, adim, egim;
};

// What composing a record gave: the record, or why there is none. A tool outside the tool
// table composes nothing and is no error; a field that must hold a number but does not is.
struct Composed {
    std::optional<std::string> record;
    std::string error;  // set when a field could not be read
    bool knownTool = true;
    // The field at fault ("InputFieldX"), what it held and whether it had to be a whole number.
    std::string badField, badText;
    bool wantsWhole = false;

    bool ok() const { return record.has_value(); }
};

// The record a segment tool stores for the active segment ("DuzYol" -> ",0|290|0.2|yukseklikbos").
Composed composeRecord(std::string_view tool, const RowTexts& rows);

// The texts of the design screen's own fields.
struct DesignTexts {
    std::string ilk, ilkY, ilkEgim;                 // the start-slope pair
    std::string parcaX, parcaY, parcaZ, parcaAdim;  // one segment
    std::string cemberEgim;                         // the coefficient of arcs and rises
    std::string baslangicX;                         // the start block
};

// The text a direct button of the design screen appends to the work text: `BaslangicOvalKenar`,
// `BitisOvalKenar`, `DuzYol`, `CemberUst`, `CemberAlt`, `SabitYatayKutu`,
// `YukariArtanYukselik`, `YeniParcaYolaBasla`; and `BaslangicOlustur`, whose text replaces it.
Composed composeDirect(std::string_view button, const DesignTexts& fields);

// "Yol" + x + "," + y + "," + z + "Bitis": closes the last road block and adds the finish.
std::string finishText(std::string_view x, std::string_view y, std::string_view z);

// Number forms of the records: a whole number as typed into a field ("12", " -3"), a field read
// as a single-precision number written back with at most 7 significant digits ("0.2"), and a
// double written with at most 15 ("0.100000002980232").
std::optional<long long> readWhole(std::string_view text);
std::optional<float> readSingle(std::string_view text);
std::string singleText(float value);
std::string doubleText(double value);

}  // namespace yokus::editor
