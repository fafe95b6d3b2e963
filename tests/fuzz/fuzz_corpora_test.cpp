// Replays the seeds of every fuzz target (the real files they read and the hostile cases kept in
// fuzz/seeds/) through the targets' own checks, so each ordinary test run repeats them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

// Each target defines the fuzzer's entry point; here each gets a name of its own.
#define LLVMFuzzerTestOneInput fuzzLanguageFile
#include "../../fuzz/lang_fuzz.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput fuzzVehicleRecords
#include "../../fuzz/vehicle_records_fuzz.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput fuzzVehicleTemplates
#include "../../fuzz/vehicle_templates_fuzz.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput fuzzDistanceRoads
#include "../../fuzz/distance_roads_fuzz.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput fuzzEditorRecords
#include "../../fuzz/editor_records_fuzz.cpp"
#undef LLVMFuzzerTestOneInput
#define LLVMFuzzerTestOneInput fuzzReplayFiles
#include "../../fuzz/replay_files_fuzz.cpp"
#undef LLVMFuzzerTestOneInput

namespace {

namespace fs = std::filesystem;

// Every file under the given files and folders (the resources' own or the repository's).
std::vector<fs::path> filesOf(std::initializer_list<fs::path> places) {
    std::vector<fs::path> out;
    for (const fs::path& p : places) {
        if (fs::is_regular_file(p)) out.push_back(p);
        if (fs::is_directory(p))
            for (const auto& e : fs::directory_iterator(p))
                if (e.is_regular_file()) out.push_back(e.path());
    }
    return out;
}

std::string bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FuzzCorpora, EverySeedPassesItsTargetsChecks) {
    const fs::path res = YOKUS_TEST_RESOURCES,
                   seeds = fs::path(YOKUS_SOURCE_DIR) / "fuzz" / "seeds";
    const fs::path roads = fs::path(YOKUS_SOURCE_DIR) / "fuzz" / "corpus";
    struct Target {
        int (*run)(const uint8_t*, size_t);
        std::vector<fs::path> files;
    };
    const Target targets[] = {
        {fuzzLanguageFile, filesOf({res / "CokluDil/DilDosyasi/lang.xml", seeds / "lang"})},
        {fuzzVehicleRecords,
         filesOf({res / "VehicleData", res / "Data/garage.json", seeds / "vehicle_records"})},
        {fuzzVehicleTemplates, filesOf({res / "VehicleTemplates", seeds / "vehicle_templates"})},
        {fuzzDistanceRoads, filesOf({res / "Roads", seeds / "distance_roads"})},
        {fuzzEditorRecords, filesOf({seeds / "editor_records", roads})},
        {fuzzReplayFiles, filesOf({seeds / "replay_files"})},
    };
    for (const Target& t : targets) {
        ASSERT_GE(t.files.size(), 2u);
        for (const fs::path& f : t.files) {
            SCOPED_TRACE(f.string());
            std::string b = bytes(f);
            t.run(reinterpret_cast<const uint8_t*>(b.data()), b.size());
        }
    }
}

}  // namespace
