// Damaged vehicle records and descriptions: every unusable number is named in one log line and
// replaced (or the description refused whole), and the game drives on without reaching an
// assertion of the physics.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/harness.h"
#include "vehicle/vehicle_data.h"
#include "vehicle/vehicle_templates.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped record with one text replaced.
std::string damaged(const std::string& shipped, const std::string& from, const std::string& to) {
    size_t at = shipped.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    std::string out = shipped;
    if (at != std::string::npos) out.replace(at, from.size(), to);
    return out;
}

const fs::path kResources = YOKUS_TEST_RESOURCES;

struct Damage {
    const char* file;   // below the resources
    const char* from;   // a text of the shipped file (its key: the value follows)
    const char* to;     // what replaces it
    const char* named;  // the log names this field
};

// Keys and the values put after them, in the shipped files' own layout.
const Damage kDamage[] = {
    {"VehicleData/0.json",
     "\"vehicleTireMin\": ", "\"vehicleTireMin\": -1, \"x\": ", "vehicleTireMin = -1"},
    {"VehicleData/0.json",
     "\"vehicleEngineMax\": ", "\"vehicleEngineMax\": 1e39, \"x\": ", "vehicleEngineMax = 1e+39"},
    {"VehicleData/0.json", "\"vehicleSuspansionMin\": ",
     "\"vehicleSuspansionMin\": 3.5e38, \"x\": ", "vehicleSuspansionMin = 3.5e+38"},
    {"VehicleTemplates/0.json", "\"radius\": ", "\"radius\": 0, \"x\": ", "wheels.radius = 0"},
    {"VehicleTemplates/0.json", "\"mass\": ", "\"mass\": 1e39, \"x\": ", "body.mass = 1e+39"},
    {"VehicleTemplates/0.json",
     "\"colliderSize\": ", "\"colliderSize\": [0, 0], \"x\": ", "body.colliderSize"},
    {"VehicleTemplates/0.json",
     "\"centerOfMass\": ", "\"centerOfMass\": [1e30, 0], \"x\": ", "body.centerOfMass"},
    {"VehicleTemplates/0.json",
     "\"angularDrag\": ", "\"angularDrag\": -1, \"x\": ", "body.angularDrag = -1"},
    {"VehicleTemplates/0.json",
     "\"headRadius\": ", "\"headRadius\": -0.3, \"x\": ", "driver.headRadius"},
    {"Data/garage.json", "\"Buy\": 0", "\"Buy\": -1e30", "Buy = -1e+30"},
};

TEST(DamagedResources, RecordsNameTheFieldAndKeepSafeValues) {
    for (const Damage& d : kDamage) {
        SCOPED_TRACE(std::string(d.file) + ": " + d.to);
        std::string text = damaged(readFile(kResources / d.file), d.from, d.to);
        std::string error;
        std::vector<std::string> warnings;
        std::string file(d.file);
        if (file.starts_with("VehicleData")) {
            auto r = yokus::parseVehicleData(text, error, &warnings, d.file);
            ASSERT_TRUE(r) << error;
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find(d.named), std::string::npos) << warnings[0];
            for (float v : {r->vehicleEngineMin, r->vehicleEngineMax, r->vehicleTireMin,
                            r->vehicleTireMax, r->vehicleSuspansionMin, r->vehicleSuspansionMax})
                EXPECT_TRUE(std::isfinite(v) && v >= 0);
        } else if (file.starts_with("VehicleTemplates")) {
            EXPECT_FALSE(yokus::parseVehicleBuild(text, error, d.file)) << "refused whole";
            EXPECT_NE(error.find(d.named), std::string::npos) << error;
        } else {
            auto r = yokus::parseGaragePrices(text, error, &warnings, d.file);
            ASSERT_TRUE(r) << error;
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find(d.named), std::string::npos) << warnings[0];
            EXPECT_EQ(r->vehiclesMoney[0].Buy, 0);
        }
    }
}

// The program on a copy of the resources with one file damaged: it drives a level with the gas
// held and ends normally, its log naming the field.
TEST(DamagedResources, TheGameDrivesOnWithEveryDamage) {
    testing_support::TempDir copy;
    fs::path res = copy.path() / "Resources";
    fs::copy(kResources, res, fs::copy_options::recursive);
    for (const Damage& d : kDamage) {
        SCOPED_TRACE(std::string(d.file) + ": " + d.to);
        std::string shipped = readFile(kResources / d.file);
        std::ofstream(res / d.file) << damaged(shipped, d.from, d.to);
        testing_support::TempDir data;
        fs::path log = copy.path() / "log.txt";
        std::string cmd = std::string(YOKUS_BINARY) + " --headless --frames 300 --hold-gas" +
                          " --play 0:1 --resources " + res.string() + " --data-dir " +
                          data.path().string() + " >/dev/null 2>" + log.string();
        int status = std::system(cmd.c_str());
        EXPECT_EQ(status, 0) << readFile(log);
        EXPECT_NE(readFile(log).find(d.named), std::string::npos) << readFile(log);
        std::ofstream(res / d.file) << shipped;
    }
}

}  // namespace
