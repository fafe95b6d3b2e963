// What the editor offers next on a work text, how it tells a road reader's error in the game's
// language, and its undo history.
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_guidance.h"
#include "editor/editor_history.h"
#include "support/harness.h"
#include "ui/dil_ayarla.h"
#include "ui/lang.h"

using namespace yokus;
using namespace yokus::editor;

// An empty reason means the tool is offered; otherwise the result is the key of the text that
// explains the refusal. The cases follow a road as it grows: a blank work takes the wall first, a
// wall takes the start slope, and then the other pieces fit.
TEST(EditorGuidance, EachPlaceOfTheRoadOffersTheToolsThatFitThere) {
    const std::string wall = "Baslangic30,61.17,0BaslangicYol";
    // Appending to the wall gives a work with a start slope and a straight. With "Yol#Yol" added,
    // a new piece begins and the start slope is wanted again, though the wall is not.
    const std::string records = wall + "-12|-11|0.1|sabityukseklik|-24,0|290|0.2|yukseklikbos";
    struct Case {
        std::string work;
        const char* tool;
        std::string_view reason;
    };
    const Case cases[] = {
        {"", "BaslangicDuvar", ""},
        {"", "DuzYol", "editor_neden_duvar"},
        {"", "BaslangicEgim", "editor_neden_duvar"},
        {" \n", "CemberUst", "editor_neden_duvar"},
        {wall, "BaslangicEgim", ""},
        {wall, "DuzYol", "editor_neden_egim"},
        {wall, "BaslangicDuvar", "editor_neden_varbaslangic"},
        {records + "Yol#Yol", "BaslangicEgim", ""},
        {records + "Yol#Yol", "Kutu", "editor_neden_egim"},
        {records, "DuzYol", ""},
        {records, "ArabaOlustur", ""},
        {records, "BitisEgim", ""},
        {records, "BaslangicEgim", "editor_neden_egimyeri"},
        {records, "BaslangicDuvar", "editor_neden_varbaslangic"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(blockedReason(c.tool, c.work), c.reason) << c.work << " / " << c.tool;
}

TEST(EditorGuidance, RoadErrorsNameTheRecordAndFieldInTheGamesLanguage) {
    testing_support::TestGame game;
    // Both Lang objects read the same file and differ in the language name alone, so one game can
    // check two translations side by side. The lambdas hand roadErrorText just the lookup it
    // needs.
    std::string file = DilAyarla::languageFile(game.engine()).string();
    Lang turkish(game.engine(), file, "Turkish"), english(game.engine(), file, "English");
    auto tr = [&](std::string_view k) { return turkish.getString(k); };
    auto en = [&](std::string_view k) { return english.getString(k); };
    struct Case {
        const char* error;
        const char* turkish;
        const char* english;
    };
    // The reader counts pieces and records from 0 and the player's text counts from 1, so "piece
    // 0, record 2" becomes piece 1, record 3. Field numbers stay as they are, and in a record they
    // gain a name, as in "1 (end x)". Start and finish blocks have no field names, and the quoted
    // text is passed through unchanged.
    const Case cases[] = {
        {"Road description error in record \"0|x|0.2|yukseklikbos\" (piece 0, record 2), field 1: "
         "\"x\" is not a number",
         "\"0|x|0.2|yukseklikbos\" kaydı (1. parça, 3. kayıt), 1 (bitiş x) alanı: \"x\" sayı değil",
         "Record \"0|x|0.2|yukseklikbos\" (piece 1, record 3), field 1 (end x): \"x\" is not a "
         "number"},
        {"Road description error in record \"0|9|0|yukseklikbos\" (piece 1, record 0), field 2: "
         "step 0 is not positive",
         "\"0|9|0|yukseklikbos\" kaydı (2. parça, 1. kayıt), 2 (adım) alanı: adım pozitif değil",
         "Record \"0|9|0|yukseklikbos\" (piece 2, record 1), field 2 (step): the step is not "
         "positive"},
        {"Road description error in finish block \"a,1,0\", field 0: \"a\" is not a number",
         "bitiş bloğu \"a,1,0\", 0. alan: \"a\" sayı değil",
         "finish block \"a,1,0\", field 0: \"a\" is not a number"},
        {"Road description error in start block of piece 0 \"q,1,0\", field 0: \"q\" is not a "
         "number",
         "başlangıç bloğu \"q,1,0\", 0. alan: \"q\" sayı değil",
         "start block \"q,1,0\", field 0: \"q\" is not a number"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roadErrorText(c.error, tr), c.turkish);
        EXPECT_EQ(roadErrorText(c.error, en), c.english);
    }
    // A line in no known form still says the road cannot be read, in the game's language.
    EXPECT_EQ(roadErrorText("something else", tr), "Yol okunamadı: something else");
}

TEST(EditorHistory, UndoRedoDropsUndoneStatesOnANewChangeAndSurvivesTheStore) {
    EditorHistory h;
    EXPECT_FALSE(h.undo());
    // Varies the work alone and keeps the other four texts the same, so two states are equal
    // exactly when their works are.
    auto state = [](std::string work) { return EditorState{std::move(work), "", "213", "70", ""}; };
    h.record(state(""));
    h.record(state("a"));
    h.record(state("a"));  // no change, no step
    h.record(state("ab"));
    // Undo returns the state it steps back to, not the one it leaves: from "ab" it gives "a", then
    // the empty work. The first state is the floor, so a third undo gives nothing.
    EXPECT_EQ(h.undo()->work, "a");
    EXPECT_EQ(h.undo()->work, "");
    EXPECT_FALSE(h.undo());
    EXPECT_EQ(h.redo()->work, "a");
    // The position is at "a" when "ac" comes in, so the states are now empty, "a", "ac", and "ab"
    // is cut off.
    h.record(state("ac"));  // "ab" can no longer be redone
    EXPECT_FALSE(h.redo());

    std::string error;
    EditorHistory back = EditorHistory::fromJson(h.toJson(), error);
    EXPECT_TRUE(error.empty());
    // The position is stored along with the states: the restored history stands on "ac", so undo
    // leads to "a" and redo leads back.
    EXPECT_EQ(back.undo()->work, "a");
    EXPECT_EQ(back.redo()->work, "ac");

    // Covers a text that breaks off, a wrong outer type, a position beyond an empty list and a
    // state made of numbers. Each must report a reason and yield a history with nothing to undo.
    for (const char* damaged :
         {"{", "[]", "{\"at\": 5, \"states\": []}", "{\"at\": 0, \"states\": [[1, 2]]}"}) {
        std::string why;
        EditorHistory fresh = EditorHistory::fromJson(damaged, why);
        EXPECT_FALSE(why.empty()) << damaged;
        EXPECT_FALSE(fresh.canUndo());
    }

    EditorHistory full;
    for (int i = 0; i < 150; ++i)
        full.record(state(std::to_string(i)));
    int steps = 0;
    while (full.undo())
        ++steps;
    // Older states fall out once the limit is reached. With kLimit states kept and the newest one
    // current, there are kLimit - 1 steps back.
    EXPECT_EQ(steps, static_cast<int>(EditorHistory::kLimit) - 1);
}
