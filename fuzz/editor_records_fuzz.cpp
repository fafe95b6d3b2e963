// Fuzz target of the editor's stored records and the player's level files: any text composes,
// parses or is refused with a reason, and what is accepted can be played.
#include <cstdint>
#include <string>

#include "editor/editor_records.h"
#include "fuzz_check.h"
#include "level/custom_levels.h"

using fuzz_check::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] const fuzz_check::CpuLimit limit;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    using namespace yokus;
    custom::Parsed parsed = custom::parseFile(text);
    if (parsed.check.ok()) {
        require(custom::checkRoad(parsed.level.road).ok(), "an accepted file's road plays");
        require(custom::checkName(parsed.level.name).ok(), "an accepted file's name names");
        engine::Vec3 start = custom::startPoint(parsed.level.road);
        require(std::isfinite(start.x) && std::isfinite(start.y), "finite start");
    }
    // The same bytes typed into the editor's fields, split at line breaks.
    std::string_view rest = text;
    auto next = [&rest] {
        size_t n = rest.find('\n');
        std::string field(rest.substr(0, n));
        rest = n == std::string_view::npos ? std::string_view() : rest.substr(n + 1);
        return field;
    };
    std::string tool = next();
    editor::RowTexts rows{next(), next(), next(), next(), next()};
    editor::Composed c = editor::composeRecord(tool, rows);
    require(c.ok() || !c.error.empty() || !c.knownTool, "a record or a reason");
    editor::DesignTexts d{next(), next(), next(), next(), next(), next(), next(), next(), next()};
    editor::composeDirect(tool, d);
    if (auto v = editor::readSingle(rows.x)) editor::singleText(*v);
    editor::readWhole(rows.y);
    return 0;
}
