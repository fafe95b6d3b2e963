// The generated art and sound: every resource the game loads exists after the build, is a
// well-formed picture, material or clip, loops cleanly where it must, and comes out the same on
// every run of the generator.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "asset_files.h"
#include "support/harness.h"

namespace fs = std::filesystem;
using namespace asset_files;

namespace {

const fs::path kResources = YOKUS_TEST_RESOURCES;
const fs::path kList = fs::path(YOKUS_SOURCE_DIR) / "tools/assetgen/assets.txt";

// Reads the list once per process and hands out copies. A list that cannot be opened comes back
// empty, which is why the picture and material tests first assert that their kind has entries: a
// loop over nothing would pass.
std::vector<Listed> listed() {
    static const std::vector<Listed> list = readList(kList);
    return list;
}

std::vector<std::string> listedOf(const std::string& kind) {
    std::vector<std::string> out;
    for (const Listed& l : listed())
        if (l.kind == kind) out.push_back(l.path);
    return out;
}

bool isListed(const std::string& path) {
    for (const Listed& l : listed())
        if (l.path == path) return true;
    return false;
}

// The ASSERT leaves only this function, not the calling test, so a caller that goes on to use the
// picture has to check its own load.
void expectPicture(const fs::path& file) {
    PngInfo png = readPngHeader(file);
    ASSERT_TRUE(png.ok) << file << " is not a PNG";
    EXPECT_GT(png.width, 0u) << file;
    EXPECT_GT(png.height, 0u) << file;
    EXPECT_LE(png.width, 4096u) << file;
    EXPECT_LE(png.height, 4096u) << file;
    EXPECT_EQ(png.bitDepth, 8) << file;
    // Cairo stores opaque pictures as RGB, the others as RGBA.
    EXPECT_TRUE(png.colourType == 6 || png.colourType == 2) << file << ": " << png.colourType;
}

// Largest seam difference allowed, relative to the picture's usual neighbour difference.
double seamLimit(double typical) {
    // The factor lets busy pictures have a rougher seam, and the constant leaves room for small
    // differences in nearly flat ones: a typical step of 4 allows 14, a step of 0 still allows 2.
    return 3.0 * typical + 2.0;
}

double typicalColumnStep(const SDL_Surface* s) {
    double sum = 0;
    for (int x = 0; x + 1 < s->w; ++x)
        sum += columnDifference(s, x, x + 1);
    // A picture w columns wide has w - 1 neighbouring pairs, so it needs at least two columns. The
    // wrap from the last column to the first is left out, as that is what gets compared with this
    // average.
    return sum / (s->w - 1);
}

double typicalRowStep(const SDL_Surface* s) {
    double sum = 0;
    for (int y = 0; y + 1 < s->h; ++y)
        sum += rowDifference(s, y, y + 1);
    return sum / (s->h - 1);
}

// Gives an empty string when the material is missing, is not valid JSON or has no texture string.
// Parsing runs with exceptions off, so bad input shows up as a discarded value.
std::string textureOf(const std::string& material) {
    std::ifstream in(kResources / (material + ".json"));
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.contains("texture") || !j["texture"].is_string()) return {};
    return j["texture"].get<std::string>();
}

}  // namespace

TEST(GeneratedAssets, ListCoversWhatTheGameLoadsByName) {
    // Names the game code asks for; the list must keep them whatever else changes.
    const char* required[] = {"Material/Grass",
                              "Material/Rocks",
                              "Material/t1",
                              "Material/tl1",
                              "Material/t2",
                              "Material/KarZemin",
                              "Material/t5",
                              "Material/tl2",
                              "beton",
                              "betonsabit",
                              "beton1",
                              "sabit",
                              "zincir",
                              "kopru",
                              "kutu",
                              "Meyveler/kabak",
                              "Meyveler/karpuz",
                              "Meyveler/kabak1",
                              "Meyveler/kabak2",
                              "Meyveler/armut",
                              "Meyveler/kivi",
                              "Meyveler/portakal",
                              "bg/toz",
                              "bg/tozkar",
                              "Ui/level",
                              "Ui/levelkilitli",
                              "0",
                              "1",
                              "2",
                              "Muzik/levelbitti",
                              "Muzik/levelfail",
                              "Muzik/tekerartibir",
                              "Muzik/bitis",
                              "Muzik/kafacarpmasi",
                              "Muzik/tabelacarpma",
                              "Muzik/tiklama",
                              "Muzik/acilisintro",
                              "Muzik/yarissonsuz",
                              "Muzik/yarissonsuz1"};
    // Only the path is looked up here, so an entry of any kind satisfies it.
    for (const char* path : required)
        EXPECT_TRUE(isListed(path)) << path << " is not listed";
    for (int bg = 0; bg < 8; ++bg)
        for (const char* layer : {"sky", "far", "mid", "near", "cloud0", "cloud1"})
            EXPECT_TRUE(isListed("Backgrounds/" + std::to_string(bg) + "/" + layer));
    for (int s = 0; s < 16; ++s)
        EXPECT_TRUE(isListed("Ui/slot/" + std::to_string(s)));
    std::set<std::string> seen;
    for (const Listed& l : listed()) {
        // insert reports false for a path already in the set. Paths are compared without their
        // kind, so a picture and a material may not share one.
        EXPECT_TRUE(seen.insert(l.path).second) << l.path << " is listed twice";
        EXPECT_TRUE(l.kind == "picture" || l.kind == "material" || l.kind == "clip" ||
                    l.kind == "loop" || l.kind == "music")
            << l.path << " has kind " << l.kind;
    }
}

TEST(GeneratedAssets, PicturesArePngFiles) {
    ASSERT_FALSE(listedOf("picture").empty());
    for (const std::string& path : listedOf("picture")) {
        SCOPED_TRACE(path);
        expectPicture(kResources / (path + ".png"));
    }
}

TEST(GeneratedAssets, MaterialsNameATextureThatTiles) {
    ASSERT_FALSE(listedOf("material").empty());
    for (const std::string& path : listedOf("material")) {
        SCOPED_TRACE(path);
        std::ifstream in(kResources / (path + ".json"));
        ASSERT_TRUE(in) << "missing " << path << ".json";
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(j.is_discarded());
        // On a JSON object, indexing a missing key adds a null, so an absent renderQueue or color
        // fails its check (a null has size 0) instead of ending the test with an exception.
        EXPECT_TRUE(j["renderQueue"].is_number_integer());
        EXPECT_EQ(j["color"].size(), 4u);
        std::string texture = textureOf(path);
        ASSERT_FALSE(texture.empty());
        fs::path png = kResources / (texture + ".png");
        expectPicture(png);
        auto s = loadRgba(png);
        ASSERT_TRUE(s);
        // Every ground texture repeats along the road without a visible seam.
        EXPECT_LE(columnDifference(s.get(), 0, s->w - 1), seamLimit(typicalColumnStep(s.get())));
        // Underground textures (square) also repeat downwards.
        if (s->w == s->h) {
            // Stacked copies put the last row directly above the first, so these two are compared
            // like neighbours.
            EXPECT_LE(rowDifference(s.get(), 0, s->h - 1), seamLimit(typicalRowStep(s.get())));
        }
    }
}

TEST(GeneratedAssets, SurfaceTexturesHaveAClearTopEdgeUnderOpenSky) {
    // The band above the line the wheels roll on (1.3 of its 2 units) is sky; below it the
    // ground is solid.
    for (const char* material : {"Material/Grass", "Material/t1", "Material/t2", "Material/t5"}) {
        SCOPED_TRACE(material);
        auto s = loadRgba(kResources / (textureOf(material) + ".png"));
        ASSERT_TRUE(s);
        // Row 0 is the top, so the sky takes the first 35% of the height: in a picture 256 rows
        // high the edge is row 89.
        int edge = static_cast<int>(s->h * (1 - 1.3 / 2));
        for (int x = 0; x < s->w; x += 7) {
            // The top byte of a pixel is its alpha on a little-endian machine. Testing 4 rows
            // either side of the edge leaves the soft boundary itself unchecked: with the edge at
            // 89, rows 85 and 93 are read.
            EXPECT_LT(pixel(s.get(), x, edge - 4) >> 24, 16u) << "column " << x;
            EXPECT_GT(pixel(s.get(), x, edge + 4) >> 24, 240u) << "column " << x;
        }
    }
}

TEST(GeneratedAssets, ParallaxLayersRepeatSideways) {
    // Sky and cloud pictures are listed as well but are not held to this rule.
    for (int bg = 0; bg < 8; ++bg)
        for (const char* layer : {"far", "mid", "near"}) {
            std::string path = "Backgrounds/" + std::to_string(bg) + "/" + layer;
            SCOPED_TRACE(path);
            auto s = loadRgba(kResources / (path + ".png"));
            ASSERT_TRUE(s);
            // Alpha counts as one of the four channels, so an outline that jumps in height at the
            // seam raises the difference even where the colours match.
            EXPECT_LE(columnDifference(s.get(), 0, s->w - 1),
                      seamLimit(typicalColumnStep(s.get())));
        }
}

TEST(GeneratedAssets, ClipsArePcmWavesAndLoopsHaveNoClick) {
    for (const Listed& l : listed()) {
        if (l.kind != "clip" && l.kind != "loop" && l.kind != "music") continue;
        SCOPED_TRACE(l.path);
        Wav w = readWav(kResources / (l.path + ".wav"));
        ASSERT_TRUE(w.ok) << w.error;
        EXPECT_EQ(w.sampleRate, 44100);
        EXPECT_EQ(w.bits, 16);
        EXPECT_TRUE(w.channels == 1 || w.channels == 2);
        ASSERT_GT(w.frames(), 100u);
        int peak = 0;
        // Widening to int first keeps the lowest sample, -32768, in range when its sign is
        // dropped.
        for (int16_t v : w.samples)
            peak = std::max(peak, std::abs(int(v)));
        EXPECT_GT(peak, 3000) << "nearly silent";
        double seconds = double(w.frames()) / w.sampleRate;
        if (l.kind == "music") {
            EXPECT_GE(seconds, 30.0);
        }
        if (l.kind == "clip") {
            EXPECT_LE(seconds, 5.0);
        }
        for (int c = 0; c < w.channels; ++c) {
            // Samples are interleaved, so frame 10 of channel 1 in a stereo file is samples[21].
            auto at = [&](size_t frame) { return double(w.samples[frame * w.channels + c]); };
            size_t n = w.frames();
            if (l.kind == "clip") {
                // One-shots start and end on silence.
                EXPECT_LT(std::abs(at(0)), 300.0);
                EXPECT_LT(std::abs(at(n - 1)), 300.0);
                // Clips are not repeated, so the join check below is for loops and music only.
                continue;
            }
            // A loop joins its last sample to its first like any two neighbours inside it.
            double step = 0;
            for (size_t i = 1; i < n; ++i)
                step += std::abs(at(i) - at(i - 1));
            step /= n - 1;
            // The limit follows the channel's own average step: at 200 per sample the join may
            // jump 850. The added 50 keeps very quiet or slow sounds from failing on a tiny jump.
            EXPECT_LE(std::abs(at(n - 1) - at(0)), 4 * step + 50) << "channel " << c;
        }
    }
}

TEST(GeneratedAssets, GeneratorWritesTheSameBytesEveryRun) {
    testing_support::TempDir dir;
    fs::path out = dir.path() / "Resources";
    // The command goes through a shell: the leading assignment turns leak detection off for the
    // generator alone, and the quotes keep paths with spaces whole. The arguments are the output
    // folder, the list and the sheet picture.
    std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 \"") + YOKUS_ASSETGEN + "\" \"" +
                          out.string() + "\" \"" + kList.string() + "\" \"" +
                          (dir.path() / "sheet.png").string() + "\"";
    // Without a successful run there is nothing to compare, so this stops the test.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(fs::exists(dir.path() / "sheet.png"));
    for (const Listed& l : listed()) {
        std::vector<std::string> files;
        if (l.kind == "picture") {
            files = {l.path + ".png"};
        } else if (l.kind == "material") {
            // The texture name comes from the built material, not the fresh one. Should the new
            // run name another texture, the comparison of the .json files shows it.
            files = {l.path + ".json", textureOf(l.path) + ".png"};
        } else {
            files = {l.path + ".wav"};
        }
        for (const std::string& f : files)
            EXPECT_EQ(readBytes(out / f), readBytes(kResources / f)) << f << " differs";
    }
}
