#pragma once

#include <string_view>

#include "platform/core/names.h"

namespace yokus {

// The ground builder numbers the pieces it makes ("MeshPieceFizikyakup_3"); a piece is known by
// its name up to the first "_".
inline std::string_view pieceName(std::string_view name) {
    return engine::nameBefore(name, '_');
}
inline bool samePieceName(std::string_view a, std::string_view b) {
    return pieceName(a) == pieceName(b);
}

}  // namespace yokus
