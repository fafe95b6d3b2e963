// The records the editor's tools and direct buttons compose from the typed fields.
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_records.h"
#include "editor/editor_tools.h"
#include "level/level_catalogue.h"
#include "level/road_reader.h"

using namespace yokus::editor;

namespace {

// One tool with its typed fields and the exact text expected. The comparison is character for
// character, because the text itself is what goes into a road.
struct RecordCase {
    const char* tool;
    RowTexts rows;  // x, y, z, adim, egim
    const char* record;
};

class ToolRecord : public testing::TestWithParam<RecordCase> {};

TEST_P(ToolRecord, ComposesTheRecordFromTheTypedFields) {
    const RecordCase& c = GetParam();
    Composed out = composeRecord(c.tool, c.rows);
    // The assertion must stop the test here, since the next line dereferences the record and a
    // failed composition has none.
    ASSERT_TRUE(out.ok()) << out.error;
    EXPECT_EQ(*out.record, c.record);
}

// The start slope writes two records: a flat one from x to x + 1, then a slope from x + 1 to x +
// 12, so -12 gives -12 to -11 and -11 to 0. The flat step is the typed step less 0.1; 0.2 read as
// a float is 0.200000002980232, which leaves 0.100000002980232. The finish slope runs from x to x
// + 12, so 290 ends at 302. The circle tools rewrite their slope as a whole number, so " 500"
// loses its space.
INSTANTIATE_TEST_SUITE_P(
    Tools, ToolRecord,
    testing::Values(
        // The start-slope and finish-slope tools with their default values.
        RecordCase{"BaslangicEgim",
                   {"-12", "-24", "", "0.2", "-500"},
                   "-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|asagicukur|"
                   "bitisyuksekliksabitdegil|-500"},
        RecordCase{"BitisEgim",
                   {"290", "-24", "", "0.2", "500"},
                   ",290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500"},
        // Whole numbers are written back in decimal, the step in its short forms.
        RecordCase{"BaslangicEgim",
                   {" +5", "-07", "", "1", "-500"},
                   "5|6|0.9|sabityukseklik|-7,6|17|1|asagicukur|bitisyuksekliksabitdegil|-500"},
        RecordCase{"BaslangicEgim",
                   {"0", "0", "", "0.1234567891", "1"},
                   "0|1|0.0234567910432815|sabityukseklik|0,1|12|0.1234568|asagicukur|"
                   "bitisyuksekliksabitdegil|1"},
        RecordCase{"BitisEgim",
                   {"10", "3", "", "0.25", "+500"},
                   ",10|22|0.25|yukariartanyukseklik|bitisyuksekliksabitdegil|500"},
        // The other tools copy their fields as typed.
        RecordCase{
            "BaslangicDuvar", {"30", "61.17", "0", "", ""}, "Baslangic30,61.17,0BaslangicYol"},
        RecordCase{"DuzYol", {"0", "290", "", "0.2", ""}, ",0|290|0.2|yukseklikbos"},
        RecordCase{"DuzYol", {" 7", "1e2", "", "0.20", ""}, ", 7|1e2|0.20|yukseklikbos"},
        RecordCase{"CemberUst",
                   {"136", "14", "-24*35", "1000", "1000"},
                   ",136|14|1000*-24*35|cemberalttan|bitisyuksekliksabitdegil|1000"},
        RecordCase{"CemberAlt",
                   {"136", "22", "-24*35", "1000", " 500"},
                   ",136|22|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|500"},
        RecordCase{"Kutu", {"103", "61", "", "10", ""}, ",103|61|10|sabityataykutu"},
        RecordCase{"YukariArtanYukseklik",
                   {"90", "102", "", "0.2", "500"},
                   ",90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500"},
        RecordCase{"AsagiAzalanYukseklik",
                   {"106", "117", "", "0.2", "-500"},
                   ",106|117|0.2|asagicukur|bitisyuksekliksabitdegil|-500"},
        RecordCase{"ArabaOlustur", {"180", "83", "", "1", ""}, ",180|83|1|arabaolustur"}));

struct BadCase {
    const char* tool;
    RowTexts rows;
    const char* field;  // named in the error
};

class BadField : public testing::TestWithParam<BadCase> {};

// A bad field must leave knownTool true. That is how a caller tells a typing mistake, which has an
// error to show, from a name that is no tool at all.
TEST_P(BadField, NamesTheFieldAndComposesNothing) {
    const BadCase& c = GetParam();
    Composed out = composeRecord(c.tool, c.rows);
    EXPECT_FALSE(out.ok());
    EXPECT_TRUE(out.knownTool);
    EXPECT_NE(out.error.find(c.field), std::string::npos) << out.error;
}

// The whole-number fields refuse a fraction, an empty text, a lone minus, trailing letters and
// 99999999999, which is beyond a 32-bit int. The step takes a point as its decimal mark, so "0,2"
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadField,
    testing::Values(BadCase{"BaslangicEgim", {"1.5", "-24", "", "0.2", "-500"}, "InputFieldX"},
                    BadCase{"BaslangicEgim", {"-12", "-24", "", "0,2", "-500"}, "InputFieldAdim"},
                    BadCase{"BaslangicEgim", {"-12", "-24", "", "0.2", ""}, "InputFieldEgim"},
                    // Y is not written, but must still hold a whole number.
                    BadCase{"BitisEgim", {"290", "abc", "", "0.2", "500"}, "InputFieldY"},
                    BadCase{"BitisEgim", {"99999999999", "0", "", "0.2", "500"}, "InputFieldX"},
                    BadCase{"CemberUst", {"136", "14", "-24*35", "1000", "5x"}, "InputFieldEgim"},
                    BadCase{"AsagiAzalanYukseklik", {"1", "2", "", "0.2", "-"}, "InputFieldEgim"}));

// Names must match exactly, including case and trailing spaces: "Duzyol" and "Kutu " are unknown.
// The typed fields are valid, so the name alone decides. A plain TEST can share this suite name
// because the parameterized cases are registered under the prefix "Tools/".
TEST(ToolRecord, OtherToolNamesComposeNothingAndAreNoError) {
    for (const char* name : {"bos", "", "Duzyol", "Kutu "}) {
        Composed out = composeRecord(name, {"1", "2", "3", "4", "5"});
        EXPECT_FALSE(out.ok()) << name;
        EXPECT_FALSE(out.knownTool) << name;
        EXPECT_TRUE(out.error.empty()) << name;
    }
}

// The tools with the catalogue's values write world 0 level 1 character for character.
TEST(ToolRecord, ToolsRebuildACatalogueRoad) {
    // The order matters, as the texts are simply joined. The start slope follows the wall directly
    // and has no leading comma, while the straight and the finish slope bring the comma that parts
    // them from the record before.
    std::string road = *composeRecord("BaslangicDuvar", {"30", "61.17", "0", "", ""}).record;
    road += *composeRecord("BaslangicEgim", {"-12", "-24", "", "0.2", "-500"}).record;
    road += *composeRecord("DuzYol", {"0", "290", "", "0.2", ""}).record;
    road += *composeRecord("BitisEgim", {"290", "0", "", "0.2", "-500"}).record;
    road += finishText("279", "73", "0");
    // An exact match with the catalogue shows that even the long step 0.100000002980232 is the
    // form used there.
    EXPECT_EQ(road, yokus::fixedRoads(0, 1).at(0).text);
    EXPECT_FALSE(yokus::road::readRoad(road, 50, true).error);
}

struct DirectCase {
    const char* button;
    DesignTexts fields;  // ilk, ilkY, ilkEgim, parcaX, parcaY, parcaZ, parcaAdim, cemberEgim, start
    const char* text;
};

// The direct buttons take their values from the design fields instead of the five rows, and they
// have their own function and number forms.
class DirectButton : public testing::TestWithParam<DirectCase> {};

TEST_P(DirectButton, ComposesItsText) {
    const DirectCase& c = GetParam();
    Composed out = composeDirect(c.button, c.fields);
    ASSERT_TRUE(out.ok()) << out.error;
    EXPECT_EQ(*out.record, c.text);
}

// The shared starting values. Cases change one field at a time, so a differing part of the
// expected text can be traced to that field.
const DesignTexts kDesign{"-12", "-24", "500", "0", "290", "-24*35", "0.2", "500", "30"};

// Takes the design by value, so the shared constant stays unchanged, and a member pointer names
// the field to replace.
DesignTexts with(DesignTexts d, std::string DesignTexts::*field, std::string value) {
    d.*field = std::move(value);
    return d;
}

// Compared with the start-slope tool, this button writes the flat step as a plain 0.1 and puts its
// own minus before the coefficient, so 500 becomes -500. The rising button parses its ends, which
// turns " +90" into 90. The start button writes its one field three times, giving 30,30,30.
INSTANTIATE_TEST_SUITE_P(
    Buttons, DirectButton,
    testing::Values(DirectCase{"BaslangicOvalKenar", kDesign,
                               "-12|-11|0.1|sabityukseklik|-24,-11|0|0.2|asagicukur|"
                               "bitisyuksekliksabitdegil|-500"},
                    // A negative coefficient gives two minus signs, which the road reader refuses.
                    DirectCase{"BaslangicOvalKenar", with(kDesign, &DesignTexts::ilkEgim, "-500"),
                               "-12|-11|0.1|sabityukseklik|-24,-11|0|0.2|asagicukur|"
                               "bitisyuksekliksabitdegil|--500"},
                    DirectCase{"BitisOvalKenar", with(kDesign, &DesignTexts::ilk, "290"),
                               ",290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500"},
                    DirectCase{"DuzYol", kDesign, ",0|290|0.2|yukseklikbos"},
                    DirectCase{"CemberUst", with(kDesign, &DesignTexts::parcaAdim, "1000"),
                               ",0|290|1000*-24*35|cemberalttan|bitisyuksekliksabitdegil|500"},
                    DirectCase{"CemberAlt", with(kDesign, &DesignTexts::parcaAdim, "1000"),
                               ",0|290|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|500"},
                    DirectCase{"SabitYatayKutu", with(kDesign, &DesignTexts::parcaAdim, "3"),
                               ",0|290|3|sabityataykutu"},
                    DirectCase{"YukariArtanYukselik", with(kDesign, &DesignTexts::parcaX, " +90"),
                               ",90|290|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500"},
                    DirectCase{"YeniParcaYolaBasla", kDesign, "Yol#Yol"},
                    DirectCase{"BaslangicOlustur", kDesign, "Baslangic30,30,30BaslangicYol"}));

TEST(DirectButton, NeedsWholeNumbersWhereItCountsWithThem) {
    EXPECT_FALSE(composeDirect("BaslangicOvalKenar", with(kDesign, &DesignTexts::ilk, "x")).ok());
    // The finish button checks ilkY although the record it writes holds no y value, so a fraction
    // there still blocks it.
    EXPECT_FALSE(composeDirect("BitisOvalKenar", with(kDesign, &DesignTexts::ilkY, "2.5")).ok());
    Composed rise =
        composeDirect("YukariArtanYukselik", with(kDesign, &DesignTexts::parcaY, "1.5"));
    EXPECT_FALSE(rise.ok());
    EXPECT_NE(rise.error.find("InputFieldParcaY"), std::string::npos);
    // Typed-as-is fields are not read, so anything goes.
    EXPECT_TRUE(composeDirect("DuzYol", with(kDesign, &DesignTexts::parcaX, "x")).ok());
}

TEST(EditorTools, EveryToolComposesWithItsOwnPresets) {
    for (const Tool& tool : tools()) {
        // Starts from values that are valid for any field and overwrites just those with a text
        // preset, so a failure points to a preset and not to a field left empty.
        RowTexts rows{"0", "100", "0", "0.2", "0"};
        // The pointers must keep the order of the tool's preset list, x, y, z, adim, egim, because
        // index i is used for both.
        std::string* field[] = {&rows.x, &rows.y, &rows.z, &rows.adim, &rows.egim};
        for (int i = 0; i < kRowCount; ++i)
            if (tool.fields[i].kind == Preset::Kind::Text) *field[i] = tool.fields[i].text;
        EXPECT_TRUE(composeRecord(tool.name, rows).ok()) << tool.name;
        // Compares addresses: findTool must return the entry of the table itself, not a copy.
        EXPECT_EQ(findTool(tool.name), &tool);
        EXPECT_TRUE(tool.shown[0] && tool.shown[1]) << tool.name;
    }
    EXPECT_EQ(findTool(kNoTool), nullptr);
}

}  // namespace
