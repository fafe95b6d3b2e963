/*
 * Reads the asset list into records and compares them with what the generator wrote. Reading gives
 * up at the first malformed line, while the comparison collects its mismatches so that one run
 * shows them together. The two sides are matched by path.
 */
#include "asset_list.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace assetgen {

// An empty list can also mean a file without entries, so a caller has to look at the error text,
// which success leaves untouched.
std::vector<ListedAsset> readAssetList(const std::filesystem::path& file, std::string& error) {
    std::vector<ListedAsset> list;
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return list;
    }
    static const std::set<std::string> kinds = {"picture", "material", "clip", "loop", "music"};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        ListedAsset a;
        fields >> a.kind >> a.path;
        std::getline(fields, a.description);
        if (!kinds.count(a.kind) || a.path.empty()) {
            error = file.string() + ":" + std::to_string(number) + ": malformed line";
            return {};
        }
        list.push_back(a);
    }
    return list;
}

namespace {

// Clip, loop and music share one generated kind.
Kind kindOf(const std::string& listed) {
    if (listed == "picture") return Kind::Picture;
    if (listed == "material") return Kind::Material;
    return Kind::Clip;
}

}  // namespace

std::vector<std::string> compareWithList(const std::vector<Written>& written,
                                         const std::vector<ListedAsset>& listed) {
    std::vector<std::string> problems;
    std::set<std::string> textures;
    for (const Written& w : written)
        if (w.kind == Kind::Material) textures.insert(w.texture);
    std::map<std::string, Kind> made;
    for (const Written& w : written) {
        // A material's texture is covered by the material's own entry. Listing it as a picture too
        // would report it as not generated.
        if (w.kind == Kind::Picture && textures.count(w.path)) continue;
        if (!made.emplace(w.path, w.kind).second) problems.push_back("written twice: " + w.path);
    }
    std::set<std::string> seen;
    // Duplicates are reported but still compared, so one path can give two problems.
    for (const ListedAsset& a : listed) {
        if (!seen.insert(a.path).second) problems.push_back("listed twice: " + a.path);
        auto it = made.find(a.path);
        if (it == made.end())
            problems.push_back("listed but not generated: " + a.path);
        else if (it->second != kindOf(a.kind))
            problems.push_back("generated as another kind than listed: " + a.path);
    }
    for (const auto& [path, kind] : made)
        if (!seen.count(path)) problems.push_back("generated but not listed: " + path);
    return problems;
}

}  // namespace assetgen
