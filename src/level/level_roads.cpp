// The road behind the first menu and the tire-rain world's road, as the level editor writes them.
#include "level/level_roads.h"

#include <array>
#include <string_view>

namespace yokus::catalogue {

// Three numbers stand between "Baslangic" and "BaslangicYol", then come segments parted by commas,
// with fields parted by "|". "Yol#Yol" divides the segments into two groups. The literals join
// with nothing between them, so a separator at a line's end must stay.
const std::string_view kFirstMenu =
    "Baslangic30,61.17,0BaslangicYol264|295|1|asagicukur|bitisyuksekliksabitdegil|2000,"
    "307|318|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol322|323|0.1|"
    "sabityukseklik|-42,322|332|0.2|asagicukur|bitisyuksekliksabitdegil|-500,332|344|0.2|"
    "asagicukur|bitisyuksekliksabitdegil|9000,344|375|2|yukaricukur|bitisyuksekliksabitdegil|"
    "20YolBitis-348.8,67,0Bitis";

// Same layout, with four segments before "Yol#Yol" and five after. Segments with "yukseklikbos"
// end at that word and have no further fields.
const std::string_view kWorld4Level1 =
    "Baslangic-3000,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|"
    "asagicukur|bitisyuksekliksabitdegil|-500,3|40|0.2|yukseklikbos,41|53|0.2|"
    "yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol55|56|0.100000002980232|"
    "sabityukseklik|-13,56|67|0.2|asagicukur|bitisyuksekliksabitdegil|-500,68|79|0.2|asagicukur|"
    "bitisyuksekliksabitdegil|9000,78|106|2|yukariartanyukseklik|bitisyuksekliksabitdegil|-20,"
    "104|150|0.2|yukseklikbosYolBitis359,27,0Bitis";

}  // namespace yokus::catalogue
