/*
 * Turns road records from JSON into checked WayData and back, and loads the numbered road files on
 * first use. Parsing has two grades of trouble: a broken document, point list or point refuses the
 * whole road, while surplus points and unusable angles are repaired. The loader logs both and
 * keeps one slot per road number, so an index stays valid when a road is unusable. StoredRoads
 * holds that result and hands out references into it.
 */
#include "distance/way_data.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/checked_numbers.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace yokus {

using json = nlohmann::json;

namespace {

// Road points lie within a thousand kilometres of the start, angles within ten turns: numbers a
// float holds and the path and ground builders can work with.
constexpr engine::Range kCoordinate{-1e6, 1e6}, kAngle{-3600, 3600};

// The type is tested first because get<double> throws on a value that is not a number.
bool numberIn(const json& v, engine::Range range) {
    return v.is_number() && range.contains(v.get<double>());
}

// The key is looked up with contains first, since reading an absent key from a const object is not
// allowed. The range check comes before the narrowing to float.
std::optional<engine::Vec3> readPosition(const json& point) {
    const json* p = point.is_object() && point.contains("position") ? &point["position"] : nullptr;
    if (!p || !p->is_array() || p->size() != 3) return std::nullopt;
    for (const json& v : *p)
        if (!numberIn(v, kCoordinate)) return std::nullopt;
    auto at = [p](size_t i) { return static_cast<float>((*p)[i].get<double>()); };
    return engine::Vec3(at(0), at(1), at(2));
}

}  // namespace

// `error` is written only when the result is empty; `warnings` may be null, and then repairs go
// unreported.
std::optional<WayData> parseWayData(std::string_view text, std::string& error,
                                    std::vector<std::string>* warnings) {
    // With exceptions turned off, malformed text comes back as a discarded value, tested next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    // A missing list becomes a JSON null, which fails the array test, so both cases share one
    // error.
    const json& list = doc.contains("WayList") ? doc["WayList"] : json();
    if (!list.is_array()) {
        error = "\"WayList\" is not a list of points";
        return std::nullopt;
    }
    WayData way;
    if (doc.contains("wayName") && doc["wayName"].is_string()) way.wayName = doc["wayName"];
    if (doc.contains("enemyCount") && doc["enemyCount"].is_number_integer())
        way.enemyCount = doc["enemyCount"];
    // One bad point refuses the road: leaving it out would shift the later points between anchor
    // and control roles.
    for (size_t i = 0; i < list.size(); ++i) {
        std::optional<engine::Vec3> p = readPosition(list[i]);
        if (!p) {
            error = "point " + std::to_string(i) +
                    " has no position of three numbers from -1000000 to 1000000";
            return std::nullopt;
        }
        int index = list[i].contains("index") && list[i]["index"].is_number_integer()
                        ? list[i]["index"].get<int>()
                        : static_cast<int>(i);
        way.WayList.push_back({*p, index});
    }
    if (way.WayList.size() < 4) {
        error = "a road needs at least four points (one segment), it has " +
                std::to_string(way.WayList.size());
        return std::nullopt;
    }
    auto warn = [warnings](std::string w) {
        if (warnings) warnings->push_back(std::move(w));
    };
    // One anchor plus three points per segment: 9 points give 8 / 3 * 3 + 1 = 7, so the last 2 are
    // dropped. The four-point minimum above leaves at least one segment.
    size_t whole = (way.WayList.size() - 1) / 3 * 3 + 1;
    if (whole != way.WayList.size()) {
        warn(std::to_string(way.WayList.size() - whole) +
             " points after the last whole segment are dropped");
        way.WayList.resize(whole);
    }
    const json& angles = doc.contains("WayAngle") ? doc["WayAngle"] : json::array();
    // A bad angle becomes 0 instead of being skipped, so the angles after it stay with their own
    // anchors.
    if (angles.is_array())
        for (const json& a : angles)
            way.WayAngle.push_back(numberIn(a, kAngle) ? static_cast<float>(a.get<double>())
                                                       : 0.0f);
    // 7 points have 3 anchors: two angles gain a third of 0, five are cut to three.
    size_t anchors = (whole - 1) / 3 + 1;
    if (way.WayAngle.size() != anchors) {
        warn("the road has " + std::to_string(anchors) + " anchors but " +
             std::to_string(way.WayAngle.size()) + " angles");
        way.WayAngle.resize(anchors, 0.0f);
    }
    return way;
}

// Uses the keys parseWayData reads. The nested braces of name and value pairs become JSON objects,
// the three bare coordinates an array.
std::string wayDataJson(const WayData& way) {
    json points = json::array();
    for (const Way_Transform& t : way.WayList)
        points.push_back(
            {{"position", {t.position.x, t.position.y, t.position.z}}, {"index", t.index}});
    json doc = {{"wayName", way.wayName},
                {"enemyCount", way.enemyCount},
                {"WayList", std::move(points)},
                {"WayAngle", way.WayAngle}};
    return doc.dump();
}

std::vector<std::optional<WayData>> loadStoredRoads(engine::Resources& resources, engine::Log& log,
                                                    int count) {
    std::vector<std::optional<WayData>> roads(static_cast<size_t>(count));
    for (int n = 0; n < count; ++n) {
        const std::string path = "Roads/" + std::to_string(n);
        std::optional<std::string> text = resources.readText(path, {".json"});
        if (!text) {
            log.error("distance road " + path + ".json is missing; road " + std::to_string(n) +
                      " cannot be driven");
            continue;
        }
        std::string error;
        std::vector<std::string> warnings;
        // Parsing gives its first warning only after its last refusal, so a damaged road logs the
        // error alone.
        roads[static_cast<size_t>(n)] = parseWayData(*text, error, &warnings);
        if (!roads[static_cast<size_t>(n)])
            log.error("distance road " + path + ".json is damaged (" + error + "); road " +
                      std::to_string(n) + " cannot be driven");
        for (const std::string& w : warnings)
            log.warning("distance road " + path + ".json: " + w);
    }
    return roads;
}

// The outer optional records that loading was done, the inner ones which roads are usable. A
// failed road is therefore not read again, and changes made through the reference stay.
std::vector<std::optional<WayData>>& StoredRoads::all() {
    if (!roads_)
        roads_ = resources_ ? loadStoredRoads(*resources_, *log_) : decltype(roads_)::value_type{};
    return *roads_;
}

}  // namespace yokus
