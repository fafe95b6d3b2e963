#pragma once

#include <functional>
#include <optional>

#include "platform/core/engine.h"

namespace yokus {

// How far the vehicle has come on the stored distance road being driven, in metres past its
// start. The distance worlds count it and hand over how to read it; the level side (the level's
// end, the run report, the recorder) reads it here: none while no distance road builder lives.
class RoadDistance : public engine::EngineSystem {
  public:
    using Reader = std::function<std::optional<int>()>;
    static void install(engine::Engine& engine, Reader reader);
    static std::optional<int> read(const engine::Engine& engine);

  private:
    Reader reader_;
};

}  // namespace yokus
