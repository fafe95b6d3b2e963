#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace yokus::editor {

// Which tools can come next on a work text, so the editor never offers a record the road reader
// would reject for its place: a road opens with the start wall; after the start wall or a new
// piece ("Yol#Yol") comes the start slope, the one record written without a leading ","; after
// that every segment tool but those two.
enum class Place { Empty, Opening, Records };
Place placeOf(std::string_view work);

// The language key of the reason a tool cannot come next, or empty when it can.
std::string_view blockedReason(std::string_view tool, std::string_view work);

// A road reader's error line told in the game's language: the record, its piece and field, and
// what is wrong with it. `tr` gives the translation of a language key.
using Translate = std::function<std::string(std::string_view)>;
std::string roadErrorText(std::string_view error, const Translate& tr);

// `pattern` with "{0}", "{1}" ... replaced by the arguments.
std::string format(std::string pattern, std::initializer_list<std::string_view> args);

}  // namespace yokus::editor
