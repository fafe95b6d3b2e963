// Fuzz target of the language file: any bytes parse or are refused without a crash, and every
// table reads without exhausting the stack, however deep its entries nest.
#include <pugixml.hpp>

#include <cstdint>

#include "fuzz_check.h"
#include "ui/lang.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    [[maybe_unused]] const fuzz_check::CpuLimit limit;
    pugi::xml_document doc;
    if (!doc.load_buffer(data, size)) return 0;
    for (pugi::xml_node table : doc.document_element().children()) {
        std::vector<std::string> twice;
        auto strings = yokus::readLanguageTable(table, &twice);
        size_t entries = 0;
        for (pugi::xml_node e : table.children())
            entries += e.type() == pugi::node_element;
        fuzz_check::require(strings.size() + twice.size() == entries, "one text per entry");
    }
    return 0;
}
