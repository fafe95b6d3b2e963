// The roads of the level worlds. Each is a road description as the level editor writes it.
#include "level/level_roads.h"

#include <array>
#include <string_view>

namespace yokus::catalogue {

// World 0: curves, sine waves, cobbles, jumps; level 22 adds a bowl and a ceiling (below).
const std::array<std::string_view, 24> kWorld0 = {
    // level 1
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|290|0.2|yukseklikbos,"
        "290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis279,"
        "73,0Bitis",
    // level 2
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|78|0.2|yukseklikbos,"
        "78|90|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,79.7|62|6|kutuolusturYol#Yol89|90|0.100000002980232|sabityukseklik|-24.01,"
        "90|101|0.2|asagicukur|bitisyuksekliksabitdegil|-500,101|250|0.2|yukseklikbos,"
        "250|262|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis239,"
        "73,0Bitis",
    // level 3
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|40|0.2|yukseklikbos,"
        "40|240|1|sinformul2|0.06283|0.2513|0|0|-2.5133,240|300|0.2|yukseklikbos,"
        "300|312|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis289,"
        "73,0Bitis",
    // level 4
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|60|0.2|yukseklikbos,"
        "61.5|135|1.5|asagicukur|bitisyuksekliksabitdegil|-2861.6,135|210|1.5|yukaricukur|bitisyuksekliksabitdegil|-2695,"
        "210|300|0.2|yukseklikbos,300|312|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis289,"
        "73,0Bitis",
    // level 5
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|50|0.2|yukseklikbos,"
        "50|170|3.14159|sinx,170|190|0.2|yukseklikbos,191.2|250|1.2|asagicukur|bitisyuksekliksabitdegil|-4292.4,"
        "250|310|1.2|yukaricukur|bitisyuksekliksabitdegil|-4042.5,310|340|0.2|yukseklikbos,"
        "340|352|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis329,"
        "73,0Bitis",
    // level 6
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|60|0.2|yukseklikbos,"
        "60|300|1|sincarpiycarpiegim|0.10472|0.45,300|330|0.2|yukseklikbos,330|342|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis319,"
        "73,0Bitis",
    // level 7
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|40|0.2|yukseklikbos,"
        "40|320|1|sinformul2|0.04488|0.3142|0.31416|0.1885|-1.7952,320|350|0.2|yukseklikbos,"
        "350|362|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis339,"
        "73,0Bitis",
    // level 8
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|80|0.2|yukseklikbos,"
        "80|105|0.5|yukaricukur|bitisyuksekliksabitdegil|10106.25,105.1|110|0.1|asagicukur|bitisyuksekliksabitdegil|-85848,"
        "110|122|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol114|115|0.100000002980232|sabityukseklik|-23.91,"
        "115|126|0.2|asagicukur|bitisyuksekliksabitdegil|-500,126|150|0.2|yukseklikbos,"
        "151.2|210|1.2|asagicukur|bitisyuksekliksabitdegil|5365.5,210|300|0.2|yukseklikbos,"
        "300|312|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis289,"
        "65,0Bitis",
    // level 9
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|50|0.2|yukseklikbos,"
        "51.2|110|1.2|asagicukur|bitisyuksekliksabitdegil|-3577,110|170|1.2|yukaricukur|bitisyuksekliksabitdegil|-2887.5,"
        "171|220|1|asagicukur|bitisyuksekliksabitdegil|-4292.4,210|270|1.2|yukaricukur|bitisyuksekliksabitdegil|-5053.125,"
        "270|320|0.2|yukseklikbos,320|332|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis309,"
        "71.6,0Bitis",
    // level 10
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|40|0.2|yukseklikbos,"
        "40|100|1.2|yukaricukur|bitisyuksekliksabitdegil|5053.125,101.2|160|1.2|asagicukur|bitisyuksekliksabitdegil|-3066,"
        "160|200|0.2|yukseklikbos,200.4|220|0.4|asagicukur|bitisyuksekliksabitdegil|10731,"
        "220|250|0.2|yukseklikbos,250.4|270|0.4|asagicukur|bitisyuksekliksabitdegil|10731,"
        "270|330|0.2|yukseklikbos,330|342|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis319,"
        "87,0Bitis",
    // level 11
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|50|0.2|yukseklikbos,"
        "50|150|1|sinformul2|0.12566|0.2513|0|0|-6.2832,150|170|0.2|yukseklikbos,"
        "170|182|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol171|172|0.100000002980232|sabityukseklik|-23.91,"
        "172|183|0.2|asagicukur|bitisyuksekliksabitdegil|-500,176.5|61.4|10|kutuolustur,"
        "183|230|0.2|yukseklikbos,230.8|270|0.8|asagicukur|bitisyuksekliksabitdegil|-5365.5,"
        "270|310|0.8|yukaricukur|bitisyuksekliksabitdegil|-5053.125,310|350|0.2|yukseklikbos,"
        "350|362|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis339,"
        "73,0Bitis",
    // level 12
    "Baslangic30,61.17,0BaslangicYol0|10|10|yukseklikbos,10|20|2|yukaricukur|bitisyuksekliksabitdegil|1000,"
        "10|200|1|sinformul2|0.15|2|0.009|1|10,211|223|2|yukaricukur|bitisyuksekliksabitdegil|-41,"
        "223|234|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis238.01,"
        "-81.6,0Bitis",
    // level 13
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|40|0.2|yukseklikbos,"
        "40|200|1|sinformul2|0.07854|0.4712|0|0|-3.1416,200|230|0.2|yukseklikbos,"
        "230|250|0.4|yukaricukur|bitisyuksekliksabitdegil|13475,250|262|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol256|257|0.100000002980232|sabityukseklik|-27.91,"
        "257|268|0.2|asagicukur|bitisyuksekliksabitdegil|-500,268|330|0.2|yukseklikbos,"
        "330|342|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis319,"
        "69,0Bitis",
    // level 14
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|40|0.2|yukseklikbos,"
        "41.4|110|1.4|asagicukur|bitisyuksekliksabitdegil|-2146.2,110|170|1.2|yukaricukur|bitisyuksekliksabitdegil|-2021.25,"
        "171.4|240|1.4|asagicukur|bitisyuksekliksabitdegil|-1951.0909,240|300|1.2|yukaricukur|bitisyuksekliksabitdegil|-1837.5,"
        "300|350|0.2|yukseklikbos,350|362|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis339,"
        "70.4,0Bitis",
    // level 15
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
        "30|350|1|sinformul2|0.05712|0.5141|0.27318|0.3825|-1.7136,350|380|0.2|yukseklikbos,"
        "380|392|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis369,"
        "74.7,0Bitis",
    // level 16
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
        "30.7|65|0.7|asagicukur|bitisyuksekliksabitdegil|-6132,65|75|0.2|yukseklikbos,"
        "75.7|110|0.7|asagicukur|bitisyuksekliksabitdegil|-5365.5,110|120|0.2|yukseklikbos,"
        "120.7|155|0.7|asagicukur|bitisyuksekliksabitdegil|-4769.3333,155|165|0.2|yukseklikbos,"
        "165.8|205|0.8|asagicukur|bitisyuksekliksabitdegil|-4292.4,205|230|0.2|yukseklikbos,"
        "230|280|1|yukaricukur|bitisyuksekliksabitdegil|-2695,281|330|1|asagicukur|bitisyuksekliksabitdegil|2861.6,"
        "330|335|0.2|yukseklikbos,335|415|1|sinformul2|0.15708|0.2356|0|0|-52.6217,"
        "415|440|0.2|yukseklikbos,440|452|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis429,"
        "77,0Bitis",
    // level 17
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|60|0.2|yukseklikbos,"
        "60|140|1|sinformul2|0.15708|0.3142|0|0|-9.4248,140|160|0.2|yukseklikbos,"
        "160|180|0.4|yukaricukur|bitisyuksekliksabitdegil|13475,180|192|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol186|187|0.100000002980232|sabityukseklik|-25.91,"
        "187|198|0.2|asagicukur|bitisyuksekliksabitdegil|-500,198|250|0.2|yukseklikbos,"
        "250|270|0.4|yukaricukur|bitisyuksekliksabitdegil|10106.25,270|282|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol277|278|0.100000002980232|sabityukseklik|-27.91,"
        "278|289|0.2|asagicukur|bitisyuksekliksabitdegil|-500,289|340|0.2|yukseklikbos,"
        "340|352|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis329,"
        "69,0Bitis",
    // level 18
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
        "30|70|0.8|yukaricukur|bitisyuksekliksabitdegil|-3234,70.8|110|0.8|asagicukur|bitisyuksekliksabitdegil|3433.92,"
        "110|140|0.2|yukseklikbos,140|210|1.4|yukaricukur|bitisyuksekliksabitdegil|2021.25,"
        "211.2|270|1.2|asagicukur|bitisyuksekliksabitdegil|-2861.6,270|300|0.2|yukseklikbos,"
        "300|380|1|sinformul2|0.15708|0.3142|0|0|-47.1239,380|410|0.2|yukseklikbos,"
        "410|422|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis399,"
        "82.2,0Bitis",
    // level 19
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
        "30.95|90|3.14159|sinx,91|140|1|asagicukur|bitisyuksekliksabitdegil|-3577,"
        "140|190|1|yukaricukur|bitisyuksekliksabitdegil|-3368.75,190.99|260|3.14159|sinx,"
        "260|300|0.8|yukaricukur|bitisyuksekliksabitdegil|5053.125,300.8|340|0.8|asagicukur|bitisyuksekliksabitdegil|-5365.5,"
        "340|400|3.14159|sinx,400|420|0.2|yukseklikbos,420|432|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis409,"
        "88.5,0Bitis",
    // level 20
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|40|0.2|yukseklikbos,"
        "40|100|1.2|yukaricukur|bitisyuksekliksabitdegil|4042.5,101.6|180|1.6|asagicukur|bitisyuksekliksabitdegil|-1533,"
        "180|200|0.2|yukseklikbos,200|270|1.4|yukaricukur|bitisyuksekliksabitdegil|-2127.6316,"
        "271.4|340|1.4|asagicukur|bitisyuksekliksabitdegil|2259.1579,340|380|0.2|yukseklikbos,"
        "380|392|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis369,"
        "73,0Bitis",
    // level 21
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
        "30|190|1|sinformul2|0.06981|0.5585|0.34907|0.3491|-2.0944,190|200|0.2|yukseklikbos,"
        "200|220|0.4|yukaricukur|bitisyuksekliksabitdegil|10106.25,220|232|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol227|228|0.100000002980232|sabityukseklik|-25.91,"
        "228|239|0.2|asagicukur|bitisyuksekliksabitdegil|-500,239|260|0.2|yukseklikbos,"
        "261.2|320|1.2|asagicukur|bitisyuksekliksabitdegil|-1788.5,320|380|1.2|yukaricukur|bitisyuksekliksabitdegil|-1684.375,"
        "381|430|1|asagicukur|bitisyuksekliksabitdegil|-3577,430|470|0.8|yukaricukur|bitisyuksekliksabitdegil|-6737.5,"
        "470.8|510|0.8|asagicukur|bitisyuksekliksabitdegil|7154,510|540|0.2|yukseklikbos,"
        "540|552|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis529,"
        "69.6,0Bitis",
    // level 22
    "Baslangic30,61.17,0BaslangicYol0|1|0.5|yukseklikbos,1|101|2|yukaricukur|bitisyuksekliksabitdegil|-1000,"
        "101|102|0.5|sabityukseklik|-30,102|202|2|yukseklikbos,202|302|2|yukaricukur|bitisyuksekliksabitdegil|1000,"
        "302|314|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Baslangic0,"
        "0,0BaslangicYol328|329|0.1|sabityukseklik|-56.5,328|340|0.2|asagicukur|bitisyuksekliksabitdegil|-500,"
        "341|441|2|sabityukseklik|30,441|453|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis419,"
        "41.1,0Bitis",
    // level 23
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|50|0.2|yukseklikbos,"
        "90|96.541|1600*-20*21|cemberustten|bitisyuksekliksabitdegil|1000,111|150|0.2|yukseklikbos,"
        "180|85.9|900*-18*19|cemberustten|bitisyuksekliksabitdegil|1000,199|230|0.2|yukseklikbos,"
        "230|310|1|sinformul2|0.15708|0.3142|0|0|-36.1283,310|320|0.2|yukseklikbos,"
        "355|93.9|1600*-24*25|cemberustten|bitisyuksekliksabitdegil|1000,380|420|0.2|yukseklikbos,"
        "420|432|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis409,"
        "73,0Bitis",
    // level 24
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|40|0.2|yukseklikbos,"
        "75|92.2974|1600*-26*27|cemberustten|bitisyuksekliksabitdegil|1000,102|130|0.2|yukseklikbos,"
        "131|180|1|asagicukur|bitisyuksekliksabitdegil|-3066,180|230|1|yukaricukur|bitisyuksekliksabitdegil|-2887.5,"
        "230|240|0.2|yukseklikbos,275|90.4657|1600*-28*29|cemberustten|bitisyuksekliksabitdegil|1000,"
        "304|320|0.2|yukseklikbos,320|340|0.4|yukaricukur|bitisyuksekliksabitdegil|10106.25,"
        "340|352|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol347|348|0.100000002980232|sabityukseklik|-23.91,"
        "348|359|0.2|asagicukur|bitisyuksekliksabitdegil|-500,359|380|0.2|yukseklikbos,"
        "415|82.2961|900*-22*23|cemberustten|bitisyuksekliksabitdegil|1000,438|460|0.2|yukseklikbos,"
        "460|500|0.8|yukaricukur|bitisyuksekliksabitdegil|4042.5,500.8|540|0.8|asagicukur|bitisyuksekliksabitdegil|-4292.4,"
        "540|600|1|sinformul2|0.20944|0.3142|0|0|-113.0973,600|620|0.2|yukseklikbos,"
        "620|632|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis609,"
        "93.1,0Bitis",
};

const std::string_view kWorld0Level22Bowl =
    "Baslangic0,21,0BaslangicYol136|22|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|1000Yol";

const std::string_view kWorld0Level22Ceiling =
    "Baslangic0,16,0BaslangicYol136|14|1000*-24*35|cemberalttan|bitisyuksekliksabitdegil|1000Yol";

// World 1: pits bridged by blocks, moving blocks, hanging slabs and rope bridges.
const std::array<std::string_view, 24> kWorld1 = {
    // level 1
    "Baslangic30,61.17,0BaslangicYol0|90|10|yukseklikbos,90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "100|101|0.5|sabityukseklik|-50,103|61|10|sabityataykutuYol#Yol105|106|0.100000002980232|sabityukseklik|-25,"
        "106|117|0.2|asagicukur|bitisyuksekliksabitdegil|-500,118|166|0.2|yukseklikbos,"
        "168|180|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis169,"
        "72,0Bitis",
    // level 2
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|90|0.2|yukseklikbos,"
        "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,95.5|61.4|0|sabityataykutuYol#Yol90.5|91.5|0.100000002980232|sabityukseklik|-24.01,"
        "91.5|102.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,102.5|200|0.2|yukseklikbos,"
        "200|212|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis189,"
        "72.9,0Bitis",
    // level 3
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|80|0.2|yukseklikbos,"
        "80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,85.5|61.4|10|sabityataykutuYol#Yol80.5|81.5|0.100000002980232|sabityukseklik|-24.01,"
        "81.5|92.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,92.5|170|0.2|yukseklikbos,"
        "170|182|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,175.5|61.4|10|sabityataykutuYol#Yol170.5|171.5|0.100000002980232|sabityukseklik|-24.01,"
        "171.5|182.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,182.5|260|0.2|yukseklikbos,"
        "260|272|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis249,"
        "72.9,0Bitis",
    // level 4
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|90|0.2|yukseklikbos,"
        "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,91.7|62|6|sabityataykutuYol#Yol101|102|0.100000002980232|sabityukseklik|-24.01,"
        "102|113|0.2|asagicukur|bitisyuksekliksabitdegil|-500,113|220|0.2|yukseklikbos,"
        "220|232|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis209,"
        "72.9,0Bitis",
    // level 5
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|70|0.2|yukseklikbos,"
        "70|150|1|sinformul2|0.15708|0.2356|0|0|-10.9956,150|170|0.2|yukseklikbos,"
        "170|182|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,179.5|64|4|sabityataykutuYol#Yol178.5|179.5|0.100000002980232|sabityukseklik|-24.01,"
        "179.5|190.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,190.5|280|0.2|yukseklikbos,"
        "280|292|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis269,"
        "72.9,0Bitis",
    // level 6
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|90|0.2|yukseklikbos,"
        "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,96.5|61.4|1|sabityataykutuYol#Yol92.5|93.5|0.100000002980232|sabityukseklik|-24.01,"
        "93.5|104.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,104.5|180|0.2|yukseklikbos,"
        "180.8|220|0.8|asagicukur|bitisyuksekliksabitdegil|-7154,220|260|0.8|yukaricukur|bitisyuksekliksabitdegil|-6737.5,"
        "260|300|0.2|yukseklikbos,300|312|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis289,"
        "72.9,0Bitis",
    // level 7
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|80|0.2|yukseklikbos,"
        "80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,87.5|61.4|3|sabityataykutuYol#Yol84.5|85.5|0.100000002980232|sabityukseklik|-24.01,"
        "85.5|96.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,96.5|200|0.2|yukseklikbos,"
        "200|212|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,205.5|61.4|0|sabityataykutuYol#Yol200.5|201.5|0.100000002980232|sabityukseklik|-24.01,"
        "201.5|212.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,212.5|290|0.2|yukseklikbos,"
        "290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis279,"
        "72.9,0Bitis",
    // level 8
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|60|0.2|yukseklikbos,"
        "60.8|100|0.8|asagicukur|bitisyuksekliksabitdegil|-5365.5,100|140|0.8|yukaricukur|bitisyuksekliksabitdegil|-5053.125,"
        "140|170|0.2|yukseklikbos,170|182|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "175.5|61.4|10|sabityataykutuYol#Yol170.5|171.5|0.100000002980232|sabityukseklik|-24.01,"
        "171.5|182.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,182.5|210|0.2|yukseklikbos,"
        "210|222|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol211.5|212.5|0.100000002980232|sabityukseklik|-24.01,"
        "212.5|223.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,223.5|300|0.2|yukseklikbos,"
        "300|312|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis289,"
        "72.9,0Bitis",
    // level 9
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|90|0.2|yukseklikbos,"
        "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,113.5|62|5|sabityataykutuYol#Yol98.5|99.5|0.100000002980232|sabityukseklik|-24.01,"
        "99.5|110.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,110.5|220|0.2|yukseklikbos,"
        "220|232|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,225.5|61.4|0|sabityataykutuYol#Yol220.5|221.5|0.100000002980232|sabityukseklik|-24.01,"
        "221.5|232.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,232.5|300|0.2|yukseklikbos,"
        "300|312|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis289,"
        "72.9,0Bitis",
    // level 10
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|80|0.2|yukseklikbos,"
        "80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,81.7|62|6|sabityataykutuYol#Yol91|92|0.100000002980232|sabityukseklik|-24.01,"
        "92|103|0.2|asagicukur|bitisyuksekliksabitdegil|-500,103|180|0.2|yukseklikbos,"
        "180|192|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,189.5|64|4|sabityataykutuYol#Yol188.5|189.5|0.100000002980232|sabityukseklik|-24.01,"
        "189.5|200.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,200.5|320|0.2|yukseklikbos,"
        "320|332|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis309,"
        "72.9,0Bitis",
    // level 11
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|70|0.2|yukseklikbos,"
        "70|82|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,77.5|61.4|3|sabityataykutuYol#Yol74.5|75.5|0.100000002980232|sabityukseklik|-24.01,"
        "75.5|86.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,86.5|150|0.2|yukseklikbos,"
        "150|230|1|sinformul2|0.15708|0.3142|0|0|-23.5619,230|250|0.2|yukseklikbos,"
        "250|262|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,255.5|61.4|0|sabityataykutuYol#Yol250.5|251.5|0.100000002980232|sabityukseklik|-24.01,"
        "251.5|262.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,262.5|340|0.2|yukseklikbos,"
        "340|352|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis329,"
        "72.9,0Bitis",
    // level 12
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|70|0.2|yukseklikbos,"
        "70|82|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,75.5|61.4|10|sabityataykutuYol#Yol70.5|71.5|0.100000002980232|sabityukseklik|-24.01,"
        "71.5|82.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,82.5|150|0.2|yukseklikbos,"
        "150|162|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,156.5|61.4|1|sabityataykutuYol#Yol152.5|153.5|0.100000002980232|sabityukseklik|-24.01,"
        "153.5|164.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,164.5|240|0.2|yukseklikbos,"
        "240|252|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,245.5|61.4|0|sabityataykutuYol#Yol240.5|241.5|0.100000002980232|sabityukseklik|-24.01,"
        "241.5|252.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,252.5|330|0.2|yukseklikbos,"
        "330|342|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis319,"
        "72.9,0Bitis",
    // level 13
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|50|0.2|yukseklikbos,"
        "51|100|1|asagicukur|bitisyuksekliksabitdegil|-4292.4,100|150|1|yukaricukur|bitisyuksekliksabitdegil|-4042.5,"
        "150|170|0.2|yukseklikbos,170|182|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "179.5|64|4|sabityataykutuYol#Yol178.5|179.5|0.100000002980232|sabityukseklik|-24.01,"
        "179.5|190.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,190.5|250|0.2|yukseklikbos,"
        "250|262|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,257.5|61.4|3|sabityataykutuYol#Yol254.5|255.5|0.100000002980232|sabityukseklik|-24.01,"
        "255.5|266.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,266.5|360|0.2|yukseklikbos,"
        "360|372|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis349,"
        "72.9,0Bitis",
    // level 14
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|70|0.2|yukseklikbos,"
        "70|82|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,75.5|61.4|2|sabityataykutuYol#Yol70.5|71.5|0.100000002980232|sabityukseklik|-24.01,"
        "71.5|82.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,82.5|160|0.2|yukseklikbos,"
        "160|172|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,161.7|62|6|sabityataykutuYol#Yol171|172|0.100000002980232|sabityukseklik|-24.01,"
        "172|183|0.2|asagicukur|bitisyuksekliksabitdegil|-500,183|230|0.2|yukseklikbos,"
        "230|242|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol231.5|232.5|0.100000002980232|sabityukseklik|-24.01,"
        "232.5|243.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,243.5|330|0.2|yukseklikbos,"
        "330|342|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis319,"
        "72.9,0Bitis",
    // level 15
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|60|0.2|yukseklikbos,"
        "60|72|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,69.5|64|4|sabityataykutuYol#Yol68.5|69.5|0.100000002980232|sabityukseklik|-24.01,"
        "69.5|80.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,80.5|110|0.2|yukseklikbos,"
        "110|122|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,119.5|64|4|sabityataykutuYol#Yol118.5|119.5|0.100000002980232|sabityukseklik|-24.01,"
        "119.5|130.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,130.5|170|0.2|yukseklikbos,"
        "170|182|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,193.5|62|5|sabityataykutuYol#Yol178.5|179.5|0.100000002980232|sabityukseklik|-24.01,"
        "179.5|190.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,190.5|280|0.2|yukseklikbos,"
        "280|292|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis269,"
        "72.9,0Bitis",
    // level 16
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|90|0.2|yukseklikbos,"
        "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,104|62|4|sabityataykutu,"
        "127|55|4|sabityataykutu,150|50|4|sabityataykutu,173|45|4|sabityataykutuYol#Yol182|183|0.100000002980232|sabityukseklik|-47,"
        "183|194|0.2|asagicukur|bitisyuksekliksabitdegil|-500,195|230|0.2|yukseklikbos,"
        "230|242|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis234,"
        "50,0Bitis",
    // level 17
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|70|0.2|yukseklikbos,"
        "70|82|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,77.5|61.4|3|sabityataykutuYol#Yol74.5|75.5|0.100000002980232|sabityukseklik|-24.01,"
        "75.5|86.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,86.5|130|0.2|yukseklikbos,"
        "130|142|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,136.5|61.4|1|sabityataykutuYol#Yol132.5|133.5|0.100000002980232|sabityukseklik|-24.01,"
        "133.5|144.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,144.5|220|0.2|yukseklikbos,"
        "221|270|1|asagicukur|bitisyuksekliksabitdegil|-4292.4,270|320|1|yukaricukur|bitisyuksekliksabitdegil|-4042.5,"
        "320|350|0.2|yukseklikbos,350|362|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "355.5|61.4|10|sabityataykutuYol#Yol350.5|351.5|0.100000002980232|sabityukseklik|-24.01,"
        "351.5|362.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,362.5|420|0.2|yukseklikbos,"
        "420|432|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis409,"
        "72.9,0Bitis",
    // level 18
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|60|0.2|yukseklikbos,"
        "60|140|1|sinformul2|0.15708|0.3142|0|0|-9.4248,140|150|0.2|yukseklikbos,"
        "150|162|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,151.7|62|6|sabityataykutuYol#Yol161|162|0.100000002980232|sabityukseklik|-24.01,"
        "162|173|0.2|asagicukur|bitisyuksekliksabitdegil|-500,173|200|0.2|yukseklikbos,"
        "200|212|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,223.5|62|5|sabityataykutuYol#Yol208.5|209.5|0.100000002980232|sabityukseklik|-24.01,"
        "209.5|220.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,220.5|300|0.2|yukseklikbos,"
        "300|312|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol301.5|302.5|0.100000002980232|sabityukseklik|-24.01,"
        "302.5|313.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,313.5|400|0.2|yukseklikbos,"
        "400|412|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis389,"
        "72.9,0Bitis",
    // level 19
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|50|0.2|yukseklikbos,"
        "51|100|1|asagicukur|bitisyuksekliksabitdegil|-4292.4,100|150|1|yukaricukur|bitisyuksekliksabitdegil|-4042.5,"
        "150|160|0.2|yukseklikbos,160|172|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "165.5|61.4|0|sabityataykutuYol#Yol160.5|161.5|0.100000002980232|sabityukseklik|-24.01,"
        "161.5|172.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,172.5|220|0.2|yukseklikbos,"
        "220|232|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,229.5|64|4|sabityataykutuYol#Yol228.5|229.5|0.100000002980232|sabityukseklik|-24.01,"
        "229.5|240.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,240.5|300|0.2|yukseklikbos,"
        "300|312|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,301.7|62|6|sabityataykutuYol#Yol311|312|0.100000002980232|sabityukseklik|-24.01,"
        "312|323|0.2|asagicukur|bitisyuksekliksabitdegil|-500,323|420|0.2|yukseklikbos,"
        "420|432|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis409,"
        "72.9,0Bitis",
    // level 20
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|60|0.2|yukseklikbos,"
        "60|72|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,65.5|61.4|10|sabityataykutuYol#Yol60.5|61.5|0.100000002980232|sabityukseklik|-24.01,"
        "61.5|72.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,72.5|130|0.2|yukseklikbos,"
        "130|142|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,137.5|61.4|3|sabityataykutuYol#Yol134.5|135.5|0.100000002980232|sabityukseklik|-24.01,"
        "135.5|146.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,146.5|210|0.2|yukseklikbos,"
        "210|222|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,216.5|61.4|1|sabityataykutuYol#Yol212.5|213.5|0.100000002980232|sabityukseklik|-24.01,"
        "213.5|224.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,224.5|290|0.2|yukseklikbos,"
        "290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,299.5|64|4|sabityataykutuYol#Yol298.5|299.5|0.100000002980232|sabityukseklik|-24.01,"
        "299.5|310.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,310.5|400|0.2|yukseklikbos,"
        "400|412|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis389,"
        "72.9,0Bitis",
    // level 21
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|40|0.2|yukseklikbos,"
        "41|90|1|asagicukur|bitisyuksekliksabitdegil|-3066,90|140|1|yukaricukur|bitisyuksekliksabitdegil|-2887.5,"
        "140|150|0.2|yukseklikbos,150|162|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "173.5|62|5|sabityataykutuYol#Yol158.5|159.5|0.100000002980232|sabityukseklik|-24.01,"
        "159.5|170.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,170.5|230|0.2|yukseklikbos,"
        "230|242|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,235.5|61.4|2|sabityataykutuYol#Yol230.5|231.5|0.100000002980232|sabityukseklik|-24.01,"
        "231.5|242.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,242.5|300|0.2|yukseklikbos,"
        "300|380|1|sinformul2|0.15708|0.3927|0|0|-47.1239,380|390|0.2|yukseklikbos,"
        "390|402|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,391.7|62|6|sabityataykutuYol#Yol401|402|0.100000002980232|sabityukseklik|-24.01,"
        "402|413|0.2|asagicukur|bitisyuksekliksabitdegil|-500,413|480|0.2|yukseklikbos,"
        "480|492|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis469,"
        "72.9,0Bitis",
    // level 22
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|60|0.2|yukseklikbos,"
        "60|72|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,69.5|64|4|sabityataykutuYol#Yol68.5|69.5|0.100000002980232|sabityukseklik|-24.01,"
        "69.5|80.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,80.5|130|0.2|yukseklikbos,"
        "130|142|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,139.5|64|4|sabityataykutuYol#Yol138.5|139.5|0.100000002980232|sabityukseklik|-24.01,"
        "139.5|150.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,150.5|220|0.2|yukseklikbos,"
        "220|232|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,227.5|61.4|3|sabityataykutuYol#Yol224.5|225.5|0.100000002980232|sabityukseklik|-24.01,"
        "225.5|236.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,236.5|300|0.2|yukseklikbos,"
        "300|312|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,306.5|61.4|1|sabityataykutuYol#Yol302.5|303.5|0.100000002980232|sabityukseklik|-24.01,"
        "303.5|314.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,314.5|380|0.2|yukseklikbos,"
        "381|430|1|asagicukur|bitisyuksekliksabitdegil|-3577,430|480|1|yukaricukur|bitisyuksekliksabitdegil|-3368.75,"
        "480|500|0.2|yukseklikbos,500|512|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis489,"
        "73,0Bitis",
    // level 23
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|50|0.2|yukseklikbos,"
        "50|62|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,55.5|61.4|0|sabityataykutuYol#Yol50.5|51.5|0.100000002980232|sabityukseklik|-24.01,"
        "51.5|62.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,62.5|110|0.2|yukseklikbos,"
        "110|122|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,133.5|62|5|sabityataykutuYol#Yol118.5|119.5|0.100000002980232|sabityukseklik|-24.01,"
        "119.5|130.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,130.5|190|0.2|yukseklikbos,"
        "190|202|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,197.5|61.4|3|sabityataykutuYol#Yol194.5|195.5|0.100000002980232|sabityukseklik|-24.01,"
        "195.5|206.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,206.5|260|0.2|yukseklikbos,"
        "260|340|1|sinformul2|0.15708|0.3927|0|0|-40.8407,340|350|0.2|yukseklikbos,"
        "350|362|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,351.7|62|6|sabityataykutuYol#Yol361|362|0.100000002980232|sabityukseklik|-24.01,"
        "362|373|0.2|asagicukur|bitisyuksekliksabitdegil|-500,373|430|0.2|yukseklikbos,"
        "430|442|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,439.5|64|4|sabityataykutuYol#Yol438.5|439.5|0.100000002980232|sabityukseklik|-24.01,"
        "439.5|450.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,450.5|520|0.2|yukseklikbos,"
        "520|532|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis509,"
        "72.9,0Bitis",
    // level 24
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|40|0.2|yukseklikbos,"
        "41|90|1|asagicukur|bitisyuksekliksabitdegil|-3066,90|140|1|yukaricukur|bitisyuksekliksabitdegil|-2887.5,"
        "140|150|0.2|yukseklikbos,150|162|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "156.5|61.4|1|sabityataykutuYol#Yol152.5|153.5|0.100000002980232|sabityukseklik|-24.01,"
        "153.5|164.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,164.5|220|0.2|yukseklikbos,"
        "220|232|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,227.5|61.4|3|sabityataykutuYol#Yol224.5|225.5|0.100000002980232|sabityukseklik|-24.01,"
        "225.5|236.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,236.5|290|0.2|yukseklikbos,"
        "290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,313.5|62|5|sabityataykutuYol#Yol298.5|299.5|0.100000002980232|sabityukseklik|-24.01,"
        "299.5|310.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,310.5|370|0.2|yukseklikbos,"
        "370|382|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,379.5|64|4|sabityataykutuYol#Yol378.5|379.5|0.100000002980232|sabityukseklik|-24.01,"
        "379.5|390.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,390.5|440|0.2|yukseklikbos,"
        "440|452|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,445.5|61.4|2|sabityataykutuYol#Yol440.5|441.5|0.100000002980232|sabityukseklik|-24.01,"
        "441.5|452.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,452.5|500|0.2|yukseklikbos,"
        "500|580|1|sinformul2|0.15708|0.4712|0|0|-78.5398,580|590|0.2|yukseklikbos,"
        "590|602|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol591.5|592.5|0.100000002980232|sabityukseklik|-24.01,"
        "592.5|603.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,603.5|660|0.2|yukseklikbos,"
        "660|672|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis649,"
        "72.9,0Bitis",
};

// World 2: parked vans and piles of crates and blocks; the finish lies far away.
const std::array<std::string_view, 10> kWorld2 = {
    // level 1
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|250|0.2|yukseklikbos,"
        "80|64.01|12|sabityataykutu,81.72|64.01|12|sabityataykutu,150|64.6|1|arabaolustur,"
        "200|64.01|12|sabityataykutu,201.72|64.01|12|sabityataykutu,203.44|64.01|12|sabityataykutu,"
        "250|262|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis-1970.3,"
        "156.9,0Bitis",
    // level 2
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|90|0.2|yukseklikbos,"
        "60|64.01|12|sabityataykutu,61.72|64.01|12|sabityataykutu,60.86|65.71|12|sabityataykutu,"
        "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,95.5|61.8|2|arabaolusturYol#Yol91|92|0.100000002980232|sabityukseklik|-24.01,"
        "92|103|0.2|asagicukur|bitisyuksekliksabitdegil|-500,103|260|0.2|yukseklikbos,"
        "160|64.97|11|sabityataykutu,210|64.01|12|sabityataykutu,211.72|64.01|12|sabityataykutu,"
        "213.44|64.01|12|sabityataykutu,260|272|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis-1970.3,"
        "156.9,0Bitis",
    // level 3
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|100|0.2|yukseklikbos,"
        "50|64.01|12|sabityataykutu,51.72|64.01|12|sabityataykutu,53.44|64.01|12|sabityataykutu,"
        "50.86|65.71|12|sabityataykutu,52.58|65.71|12|sabityataykutu,51.72|67.41|12|sabityataykutu,"
        "100|112|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,105.5|57.4|9|sabityataykutu,"
        "105.5|61.4|10|sabityataykutuYol#Yol100.5|101.5|0.100000002980232|sabityukseklik|-24.01,"
        "101.5|112.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,112.5|280|0.2|yukseklikbos,"
        "170|64.6|1|arabaolustur,230|64.01|12|sabityataykutu,231.72|64.01|12|sabityataykutu,"
        "230.86|65.71|12|sabityataykutu,280|292|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis-1970.3,"
        "156.9,0Bitis",
    // level 4
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|80|0.2|yukseklikbos,"
        "60|64.97|11|sabityataykutu,80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "89.5|64|4|sabityataykutuYol#Yol88.5|89.5|0.100000002980232|sabityukseklik|-24.01,"
        "89.5|100.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,100.5|300|0.2|yukseklikbos,"
        "150|64.6|1|arabaolustur,200|64.97|11|sabityataykutu,250|64.01|12|sabityataykutu,"
        "251.72|64.01|12|sabityataykutu,253.44|64.01|12|sabityataykutu,250.86|65.71|12|sabityataykutu,"
        "252.58|65.71|12|sabityataykutu,300|312|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis-1970.3,"
        "156.9,0Bitis",
    // level 5
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|120|0.2|yukseklikbos,"
        "60|66.2|7|sabityataykutu,64|66.2|7|sabityataykutu,68|66.2|7|sabityataykutu,"
        "72|66.2|7|sabityataykutu,120|132|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "125.5|61.4|arabaolustur|sabityataykutuYol#Yol120.5|121.5|0.100000002980232|sabityukseklik|-24.01,"
        "121.5|132.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,132.5|220|0.2|yukseklikbos,"
        "220|232|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,225.5|61.8|2|arabaolusturYol#Yol221|222|0.100000002980232|sabityukseklik|-24.01,"
        "222|233|0.2|asagicukur|bitisyuksekliksabitdegil|-500,233|320|0.2|yukseklikbos,"
        "270|64.01|12|sabityataykutu,271.72|64.01|12|sabityataykutu,273.44|64.01|12|sabityataykutu,"
        "270.86|65.71|12|sabityataykutu,272.58|65.71|12|sabityataykutu,271.72|67.41|12|sabityataykutu,"
        "320|332|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis-1970.3,"
        "156.9,0Bitis",
    // level 6
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|40|0.2|yukseklikbos,"
        "40.8|80|0.8|asagicukur|bitisyuksekliksabitdegil|-7154,80|120|0.8|yukaricukur|bitisyuksekliksabitdegil|-6737.5,"
        "120|150|0.2|yukseklikbos,130|64.01|12|sabityataykutu,131.72|64.01|12|sabityataykutu,"
        "130.86|65.71|12|sabityataykutu,150|162|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "155.5|61.8|2|arabaolusturYol#Yol151|152|0.100000002980232|sabityukseklik|-24.01,"
        "152|163|0.2|asagicukur|bitisyuksekliksabitdegil|-500,163|240|0.2|yukseklikbos,"
        "180|66.2|7|sabityataykutu,185|66.2|7|sabityataykutu,190|66.2|7|sabityataykutu,"
        "240|252|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,245.5|57.4|9|sabityataykutu,"
        "245.5|61.4|10|sabityataykutuYol#Yol240.5|241.5|0.100000002980232|sabityukseklik|-24.01,"
        "241.5|252.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,252.5|340|0.2|yukseklikbos,"
        "290|64.6|1|arabaolustur,340|352|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis-1970.3,"
        "156.9,0Bitis",
    // level 7
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|80|0.2|yukseklikbos,"
        "55|64.6|1|arabaolustur,80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "89.5|64|4|sabityataykutuYol#Yol88.5|89.5|0.100000002980232|sabityukseklik|-24.01,"
        "89.5|100.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,100.5|180|0.2|yukseklikbos,"
        "130|64.97|11|sabityataykutu,145|64.97|11|sabityataykutu,180|192|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "185.5|61.4|arabaolustur|sabityataykutuYol#Yol180.5|181.5|0.100000002980232|sabityukseklik|-24.01,"
        "181.5|192.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,192.5|280|0.2|yukseklikbos,"
        "220|64.01|12|sabityataykutu,221.72|64.01|12|sabityataykutu,223.44|64.01|12|sabityataykutu,"
        "225.16|64.01|12|sabityataykutu,220.86|65.71|12|sabityataykutu,222.58|65.71|12|sabityataykutu,"
        "224.3|65.71|12|sabityataykutu,221.72|67.41|12|sabityataykutu,223.44|67.41|12|sabityataykutu,"
        "280|292|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,285.5|61.8|2|arabaolusturYol#Yol281|282|0.100000002980232|sabityukseklik|-24.01,"
        "282|293|0.2|asagicukur|bitisyuksekliksabitdegil|-500,293|380|0.2|yukseklikbos,"
        "380|392|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis-1970.3,"
        "156.9,0Bitis",
    // level 8
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|70|0.2|yukseklikbos,"
        "40|66.2|7|sabityataykutu,45|66.2|7|sabityataykutu,50|66.2|7|sabityataykutu,"
        "70|82|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,75.5|57.4|9|sabityataykutu,"
        "75.5|61.4|10|sabityataykutuYol#Yol70.5|71.5|0.100000002980232|sabityukseklik|-24.01,"
        "71.5|82.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,82.5|150|0.2|yukseklikbos,"
        "100|64.01|12|sabityataykutu,101.72|64.01|12|sabityataykutu,103.44|64.01|12|sabityataykutu,"
        "100.86|65.71|12|sabityataykutu,102.58|65.71|12|sabityataykutu,101.72|67.41|12|sabityataykutu,"
        "150|162|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,159.5|64|4|sabityataykutuYol#Yol158.5|159.5|0.100000002980232|sabityukseklik|-24.01,"
        "159.5|170.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,170.5|250|0.2|yukseklikbos,"
        "190|64.6|1|arabaolustur,215|64.6|1|arabaolustur,250|262|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "255.5|61.8|2|arabaolusturYol#Yol251|252|0.100000002980232|sabityukseklik|-24.01,"
        "252|263|0.2|asagicukur|bitisyuksekliksabitdegil|-500,263|360|0.2|yukseklikbos,"
        "300|64.97|11|sabityataykutu,320|64.01|12|sabityataykutu,321.72|64.01|12|sabityataykutu,"
        "320.86|65.71|12|sabityataykutu,360|372|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis-1970.3,"
        "156.9,0Bitis",
    // level 9
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|40|0.2|yukseklikbos,"
        "41|90|1|asagicukur|bitisyuksekliksabitdegil|-4292.4,90|140|1|yukaricukur|bitisyuksekliksabitdegil|-4042.5,"
        "140|160|0.2|yukseklikbos,160|172|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "165.5|61.8|2|arabaolusturYol#Yol161|162|0.100000002980232|sabityukseklik|-24.01,"
        "162|173|0.2|asagicukur|bitisyuksekliksabitdegil|-500,173|230|0.2|yukseklikbos,"
        "190|64.01|12|sabityataykutu,191.72|64.01|12|sabityataykutu,193.44|64.01|12|sabityataykutu,"
        "195.16|64.01|12|sabityataykutu,190.86|65.71|12|sabityataykutu,192.58|65.71|12|sabityataykutu,"
        "194.3|65.71|12|sabityataykutu,191.72|67.41|12|sabityataykutu,193.44|67.41|12|sabityataykutu,"
        "192.58|69.11|12|sabityataykutu,230|242|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "235.5|61.4|arabaolustur|sabityataykutuYol#Yol230.5|231.5|0.100000002980232|sabityukseklik|-24.01,"
        "231.5|242.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,242.5|300|0.2|yukseklikbos,"
        "250|66.2|7|sabityataykutu,255|66.2|7|sabityataykutu,260|66.2|7|sabityataykutu,"
        "265|66.2|7|sabityataykutu,300|312|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "309.5|64|4|sabityataykutuYol#Yol308.5|309.5|0.100000002980232|sabityukseklik|-24.01,"
        "309.5|320.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,320.5|400|0.2|yukseklikbos,"
        "340|64.6|1|arabaolustur,370|64.97|11|sabityataykutu,400|412|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis-1970.3,"
        "156.9,0Bitis",
    // level 10
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
        "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|60|0.2|yukseklikbos,"
        "35|64.01|12|sabityataykutu,36.72|64.01|12|sabityataykutu,38.44|64.01|12|sabityataykutu,"
        "35.86|65.71|12|sabityataykutu,37.58|65.71|12|sabityataykutu,36.72|67.41|12|sabityataykutu,"
        "60|72|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,65.5|57.4|9|sabityataykutu,"
        "65.5|61.4|10|sabityataykutuYol#Yol60.5|61.5|0.100000002980232|sabityukseklik|-24.01,"
        "61.5|72.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,72.5|130|0.2|yukseklikbos,"
        "100|64.6|1|arabaolustur,130|142|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "135.5|61.8|2|arabaolusturYol#Yol131|132|0.100000002980232|sabityukseklik|-24.01,"
        "132|143|0.2|asagicukur|bitisyuksekliksabitdegil|-500,143|200|0.2|yukseklikbos,"
        "150|66.2|7|sabityataykutu,155|66.2|7|sabityataykutu,160|66.2|7|sabityataykutu,"
        "165|66.2|7|sabityataykutu,200|212|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "209.5|64|4|sabityataykutuYol#Yol208.5|209.5|0.100000002980232|sabityukseklik|-24.01,"
        "209.5|220.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,220.5|280|0.2|yukseklikbos,"
        "230|64.01|12|sabityataykutu,231.72|64.01|12|sabityataykutu,233.44|64.01|12|sabityataykutu,"
        "235.16|64.01|12|sabityataykutu,230.86|65.71|12|sabityataykutu,232.58|65.71|12|sabityataykutu,"
        "234.3|65.71|12|sabityataykutu,231.72|67.41|12|sabityataykutu,233.44|67.41|12|sabityataykutu,"
        "232.58|69.11|12|sabityataykutu,280|292|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "285.5|61.4|arabaolustur|sabityataykutuYol#Yol280.5|281.5|0.100000002980232|sabityukseklik|-24.01,"
        "281.5|292.5|0.2|asagicukur|bitisyuksekliksabitdegil|-500,292.5|360|0.2|yukseklikbos,"
        "310|64.97|11|sabityataykutu,330|64.97|11|sabityataykutu,360|372|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
        "365.5|61.8|2|arabaolusturYol#Yol361|362|0.100000002980232|sabityukseklik|-24.01,"
        "362|373|0.2|asagicukur|bitisyuksekliksabitdegil|-500,373|450|0.2|yukseklikbos,"
        "450|462|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis-1970.3,"
        "156.9,0Bitis",
};

const std::string_view kFirstMenu =
    "Baslangic30,61.17,0BaslangicYol264|295|1|asagicukur|bitisyuksekliksabitdegil|2000,"
    "307|318|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol322|323|0.1|"
    "sabityukseklik|-42,322|332|0.2|asagicukur|bitisyuksekliksabitdegil|-500,332|344|0.2|"
    "asagicukur|bitisyuksekliksabitdegil|9000,344|375|2|yukaricukur|bitisyuksekliksabitdegil|"
    "20YolBitis-348.8,67,0Bitis";

const std::string_view kWorld4Level1 =
    "Baslangic-3000,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,-11|0|0.2|"
    "asagicukur|bitisyuksekliksabitdegil|-500,3|40|0.2|yukseklikbos,41|53|0.2|"
    "yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol55|56|0.100000002980232|"
    "sabityukseklik|-13,56|67|0.2|asagicukur|bitisyuksekliksabitdegil|-500,68|79|0.2|asagicukur|"
    "bitisyuksekliksabitdegil|9000,78|106|2|yukariartanyukseklik|bitisyuksekliksabitdegil|-20,"
    "104|150|0.2|yukseklikbosYolBitis359,27,0Bitis";

}  // namespace yokus::catalogue
