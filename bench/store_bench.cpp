// The settings store: committed writes (each on disk before the call returns) and reads from
// memory. The store lives in a fresh folder under the temporary directory ($TMPDIR, else /tmp);
// point TMPDIR at the disk the game's data folder lives on to measure that disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/core/settings_store.h"

namespace {

class BenchFolder {
  public:
    BenchFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("yokus-store-bench-" + std::to_string(getpid()) + "-" + std::to_string(++count_));
        std::filesystem::remove_all(path_);
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

  private:
    static inline int count_ = 0;
    std::filesystem::path path_;
};

// The best distance while a record is being set: one key, a new value every call.
void BM_StoreWriteInt(benchmark::State& state) {
    BenchFolder folder;
    engine::Log log;
    engine::SettingsStore store(folder.path(), log);
    if (!store.persistent()) state.SkipWithError("the store could not open its file");
    int value = 0;
    for (auto _ : state)
        store.writeInt("SinglePlayer2Dunya5_Best", ++value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreWriteInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A store with a few hundred keys, like a game played for a while.
void BM_StoreReadInt(benchmark::State& state) {
    BenchFolder folder;
    engine::Log log;
    engine::SettingsStore store(folder.path(), log);
    for (int w = -1; w < 300; ++w)
        store.writeInt("hangilevel" + std::to_string(w), w);
    store.writeInt("hangidunya", 3);
    int sum = 0;
    for (auto _ : state) {
        sum += store.readInt("hangidunya");
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreReadInt);

}  // namespace
