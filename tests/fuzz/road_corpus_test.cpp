// Replays the fuzz corpus (the real descriptions, and any input the fuzzer once tripped on)
// through the fuzz target's own checks.
#include <gtest/gtest.h>

#include "../../fuzz/road_reader_fuzz.cpp"
#include "support/road_corpus.h"

TEST(RoadReaderFuzzCorpus, EveryInputPassesTheTargetsChecks) {
    auto corpus = testing_support::roadCorpus();
    ASSERT_FALSE(corpus.empty());
    auto hostile = testing_support::roadRegressions();
    ASSERT_FALSE(hostile.empty());
    corpus.insert(corpus.end(), hostile.begin(), hostile.end());
    for (const auto& [name, text] : corpus) {
        SCOPED_TRACE(name);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
}
