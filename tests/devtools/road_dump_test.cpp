// `yokus --dump-road`: one JSON object on standard output whose numbers read back as the very
// floats the builder computed, and a JSON error for a description of any bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "level/road_reader.h"
#include "support/harness.h"
#include "support/road_corpus.h"

using nlohmann::json;

namespace {

// Runs the game binary with --dump-road, parses what it prints as JSON and compares it with the
// road that readRoad builds in this process from the same text. Broken descriptions go through the
// same program to check that the error arrives inside the JSON while the exit status stays 0. The
// status here starts at -1 so that a pipe that never opened cannot pass for a successful run.
struct GameRun {
    int status = -1;
    std::string out;
};

// Runs the game binary with the arguments (each quoted for the shell), keeping its stdout.
GameRun runGame(const std::vector<std::string>& args) {
    std::string command = YOKUS_BINARY;
    // Single quotes keep the shell from acting on the | and # of a road description, so an
    // argument must not contain a single quote itself.
    for (const auto& a : args)
        command += " '" + a + "'";
    command += " 2>/dev/null";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.out.append(buffer, n);
    // pclose returns a wait status: 0 for a normal exit with code 0, while an exit code of 2 has
    // to be taken out with >> 8.
    run.status = pclose(pipe);
    return run;
}

// Every float fits a double exactly, so narrowing gives back the same float provided the dump
// printed enough digits. That is what lets the tests use EXPECT_EQ with no tolerance.
float f(const json& v) {
    return static_cast<float>(v.get<double>());
}

}  // namespace

TEST(RoadDump, PrintsEveryPieceWithNumbersThatReadBackExactly) {
    std::string text = testing_support::roadSample("w1_level1");
    GameRun run = runGame({"--dump-road", text});
    ASSERT_EQ(run.status, 0);
    json d = json::parse(run.out);  // the whole of standard output is the one object
    // The run above passes no --road-params, so 50 and true here have to agree with the program's
    // defaults or the points would differ.
    auto plan = yokus::road::readRoad(text, 50, true);
    ASSERT_EQ(d["pieces"].size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        const json& piece = d["pieces"][k];
        const auto& points = plan.pieces[k].thinned;
        EXPECT_EQ(piece["name"], "AnaParca" + std::to_string(k));
        ASSERT_EQ(piece["points"].size(), points.size());
        // Each point gives two vertices and each gap between neighbours two triangles: 5 points
        // make 10 vertices and 8 triangles.
        EXPECT_EQ(piece["surface"]["vertices"], 2 * points.size());
        EXPECT_EQ(piece["surface"]["triangles"], 2 * (points.size() - 1));
        EXPECT_EQ(piece["underground"]["vertices"], 2 * points.size());
        EXPECT_EQ(piece["collider"]["name"], "MeshPieceFizikyakup");
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_EQ(f(piece["points"][i][0]), points[i].x);
            EXPECT_EQ(f(piece["points"][i][1]), points[i].y);
            // The sum is done in float, since a double sum could round differently and miss the
            // exact match.
            EXPECT_EQ(f(piece["collider"]["points"][i][1]), points[i].y + 1.34f);
        }
    }
    EXPECT_EQ(f(d["height"]), plan.height);
    EXPECT_EQ(d["pieceCounter"], 2);
    EXPECT_EQ(d["objects"],
              json::parse(R"([{"kind": "sabityataykutu", "type": 10, "x": 103, "y": 61}])"));
    EXPECT_EQ(d["finish"], json::parse("[169, 72]"));
    EXPECT_TRUE(d["error"].is_null());
}

TEST(RoadDump, ReportsTheErrorAndTheParametersGiven) {
    // The second piece has x where a number belongs. Piece, record and field count from 0, hence
    // piece 1, record 0, field 1 in the message. The piece before it is kept, but the finish
    // written after it stays null.
    GameRun bad = runGame({"--dump-road", "Yol0|10|2Yol#Yol0|x|1YolBitis1,2,0Bitis"});
    ASSERT_EQ(bad.status, 0);
    json d = json::parse(bad.out);
    EXPECT_EQ(d["pieces"].size(), 1u);
    EXPECT_TRUE(d["finish"].is_null());
    EXPECT_NE(d["error"].get<std::string>().find("record \"0|x|1\" (piece 1, record 0), field 1"),
              std::string::npos);

    GameRun ceiling = runGame({"--dump-road", testing_support::roadSample("w0_level22_ceiling"),
                               "--road-params", "5,1.34,true"});
    json c = json::parse(ceiling.out);
    EXPECT_EQ(c["pieces"][0]["collider"]["name"], "UstFizikTekerPatlama");
    // A ceiling's collider sits 0.75 above its points, 1.34 less 0.59, and not the full 1.34 of
    // the ground road.
    EXPECT_EQ(f(c["pieces"][0]["collider"]["points"][0][1]),
              f(c["pieces"][0]["points"][0][1]) + (1.34f - 0.59f));
    EXPECT_TRUE(c["finish"].is_null());  // the description moves no finish
    EXPECT_EQ(runGame({"--dump-road", "x", "--road-params", "5,1"}).status >> 8, 2);
}

// `--dump-road` quoting a field of bytes that are not UTF-8: a JSON report, exit 0.
TEST(RoadDump, BadBytesInAFieldGiveAPrintableError) {
    for (const char* road :
         {"Yol\xff\xfe|100|2Yol", "Yol0|\xc3|2Yol", "Baslangic\xe2\x82,0,0BaslangicYol0|10|2Yol"}) {
        testing_support::TempDir dir;
        std::filesystem::path arg = dir.path() / "road.txt";
        // The road goes through a file and cat so that its raw bytes reach the argument unchanged.
        std::string cmd = std::string(YOKUS_BINARY) + " --dump-road \"$(cat " + arg.string() +
                          ")\" --data-dir " + dir.path().string() + " 2>/dev/null";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // popen starts the shell that reads it.
        std::ofstream(arg) << road;
        FILE* pipe = popen(cmd.c_str(), "r");
        ASSERT_TRUE(pipe);
        std::string out;
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
            out.append(buf, n);
        EXPECT_EQ(pclose(pipe), 0);
        // With exceptions off, bad JSON gives a discarded value. Raw bytes that are not UTF-8
        // would make the parse fail, so passing shows they were escaped.
        auto report = nlohmann::json::parse(out, nullptr, false);
        ASSERT_FALSE(report.is_discarded()) << out;
        ASSERT_TRUE(report["error"].is_string()) << out;
        EXPECT_NE(report["error"].get<std::string>().find("\\x"), std::string::npos);
    }
}
