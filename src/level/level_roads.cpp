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
    "78|90|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,79.7|62|6|kutuolusturYol#Yol89|90|"
    "0.100000002980232|sabityukseklik|-24.01,"
    "90|101|0.2|asagicukur|bitisyuksekliksabitdegil|-500,101|250|0.2|yukseklikbos,"
    "250|262|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis239,"
    "73,0Bitis",
    // level 3
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|70|0.2|yukseklikbos,70|270|1|sinformul2|0.06283|0.2513|0|0|-4.3982,270|330|0.2|"
    "yukseklikbos,"
    "330|342|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis319,"
    "73,0Bitis",
    // level 4
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|60|0.2|yukseklikbos,"
    "61.5|135|1.5|asagicukur|bitisyuksekliksabitdegil|-2861.6,135|210|1.5|yukaricukur|"
    "bitisyuksekliksabitdegil|-2695,"
    "210|300|0.2|yukseklikbos,300|312|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-"
    "500YolBitis289,"
    "73,0Bitis",
    // level 5
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|50|0.2|yukseklikbos,"
    "50|170|3.14159|sinx,170|190|0.2|yukseklikbos,191.2|250|1.2|asagicukur|"
    "bitisyuksekliksabitdegil|-4292.4,"
    "250|310|1.2|yukaricukur|bitisyuksekliksabitdegil|-4042.5,310|340|0.2|yukseklikbos,"
    "340|352|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis329,"
    "73,0Bitis",
    // level 6
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|60|0.2|yukseklikbos,"
    "60|300|1|sincarpiycarpiegim|0.10472|0.45,300|330|0.2|yukseklikbos,330|342|0.2|"
    "yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis319,"
    "73,0Bitis",
    // level 7
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|70|0.2|yukseklikbos,70|350|1|sinformul2|0.04488|0.3142|0.31416|0.1885|-3.1416,"
    "350|380|0.2|yukseklikbos,380|392|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-"
    "500YolBitis369,"
    "73,0Bitis",
    // level 8
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|115|0.2|yukseklikbos,"
    "115|140|0.5|yukaricukur|bitisyuksekliksabitdegil|10106.25,140.1|145|0.1|asagicukur|"
    "bitisyuksekliksabitdegil|-85848,"
    "145|157|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol148|149|0.100000002980232|"
    "sabityukseklik|-23.91,"
    "149|160|0.2|asagicukur|bitisyuksekliksabitdegil|-500,160|185|0.2|yukseklikbos,"
    "186.2|245|1.2|asagicukur|bitisyuksekliksabitdegil|5365.5,245|300|0.2|yukseklikbos,"
    "300|312|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis289,"
    "65,0Bitis",
    // level 9
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|80|0.2|yukseklikbos,81.2|140|1.2|asagicukur|bitisyuksekliksabitdegil|-3577,"
    "140|200|1.2|yukaricukur|bitisyuksekliksabitdegil|-2887.5,201|250|1|asagicukur|"
    "bitisyuksekliksabitdegil|-4292.4,"
    "250|300|1|yukaricukur|bitisyuksekliksabitdegil|-5053.125,300|350|0.2|yukseklikbos,"
    "350|362|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis339,"
    "72.1,0Bitis",
    // level 10
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|40|0.2|yukseklikbos,"
    "40|100|1.2|yukaricukur|bitisyuksekliksabitdegil|5053.125,101.2|160|1.2|asagicukur|"
    "bitisyuksekliksabitdegil|-3066,"
    "160|200|0.2|yukseklikbos,200.4|220|0.4|asagicukur|bitisyuksekliksabitdegil|10731,"
    "220|250|0.2|yukseklikbos,250.4|270|0.4|asagicukur|bitisyuksekliksabitdegil|10731,"
    "270|330|0.2|yukseklikbos,330|342|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-"
    "500YolBitis319,"
    "87,0Bitis",
    // level 11
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|80|0.2|yukseklikbos,80|180|1|sinformul2|0.12566|0.2513|0|0|-10.0530,"
    "180|200|0.2|yukseklikbos,200|212|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#"
    "Yol201|202|0.100000002980232|sabityukseklik|-23.91,"
    "202|213|0.2|asagicukur|bitisyuksekliksabitdegil|-500,206.5|61.9|10|kutuolustur,"
    "213|260|0.2|yukseklikbos,260.8|300|0.8|asagicukur|bitisyuksekliksabitdegil|-5365.5,"
    "300|340|0.8|yukaricukur|bitisyuksekliksabitdegil|-5053.125,340|380|0.2|yukseklikbos,"
    "380|392|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis369,"
    "73,0Bitis",
    // level 12
    "Baslangic30,61.17,0BaslangicYol0|10|10|yukseklikbos,10|20|2|yukaricukur|"
    "bitisyuksekliksabitdegil|1000,"
    "10|200|1|sinformul2|0.15|2|0.009|1|10,211|223|2|yukaricukur|bitisyuksekliksabitdegil|-41,"
    "223|234|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis238.01,"
    "-81.6,0Bitis",
    // level 13
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|70|0.2|yukseklikbos,70|230|1|sinformul2|0.07854|0.4712|0|0|-5.4978,230|260|0.2|"
    "yukseklikbos,"
    "260|280|0.4|yukaricukur|bitisyuksekliksabitdegil|13475,280|292|0.2|yukariartanyukseklik|"
    "bitisyuksekliksabitdegil|500Yol#Yol286|287|0.100000002980232|sabityukseklik|-27.91,"
    "287|298|0.2|asagicukur|bitisyuksekliksabitdegil|-500,298|360|0.2|yukseklikbos,"
    "360|372|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis349,"
    "69,0Bitis",
    // level 14
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|70|0.2|yukseklikbos,71.4|140|1.4|asagicukur|bitisyuksekliksabitdegil|-2146.2,"
    "140|210|1.4|yukaricukur|bitisyuksekliksabitdegil|-2021.25,211.8|300|1.8|asagicukur|"
    "bitisyuksekliksabitdegil|-2682.75,"
    "300|370|1.4|yukaricukur|bitisyuksekliksabitdegil|-2526.5625,370|400|0.2|yukseklikbos,"
    "400|412|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis389,"
    "72,0Bitis",
    // level 15
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|60|0.2|yukseklikbos,60|380|1|sinformul2|0.05712|0.5141|0.27318|0.3825|-3.4272,"
    "380|410|0.2|yukseklikbos,410|422|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-"
    "500YolBitis399,"
    "74.7,0Bitis",
    // level 16
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|60|0.2|yukseklikbos,60.7|95|0.7|asagicukur|bitisyuksekliksabitdegil|-6132,"
    "95|105|0.2|yukseklikbos,105.7|140|0.7|asagicukur|bitisyuksekliksabitdegil|-5365.5,"
    "140|150|0.2|yukseklikbos,150.7|185|0.7|asagicukur|bitisyuksekliksabitdegil|-4769.3333,"
    "185|195|0.2|yukseklikbos,195.8|235|0.8|asagicukur|bitisyuksekliksabitdegil|-4292.4,"
    "235|260|0.2|yukseklikbos,260|310|1|yukaricukur|bitisyuksekliksabitdegil|-2695,"
    "311|360|1|asagicukur|bitisyuksekliksabitdegil|2861.6,360|365|0.2|yukseklikbos,"
    "365|445|1|sinformul2|0.15708|0.2356|0|0|-57.3341,445|470|0.2|yukseklikbos,"
    "470|482|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis459,"
    "77,0Bitis",
    // level 17
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|60|0.2|yukseklikbos,"
    "60|140|1|sinformul2|0.15708|0.3142|0|0|-9.4248,140|160|0.2|yukseklikbos,"
    "160|180|0.4|yukaricukur|bitisyuksekliksabitdegil|13475,180|192|0.2|yukariartanyukseklik|"
    "bitisyuksekliksabitdegil|500Yol#Yol186|187|0.100000002980232|sabityukseklik|-25.91,"
    "187|198|0.2|asagicukur|bitisyuksekliksabitdegil|-500,198|250|0.2|yukseklikbos,"
    "250|270|0.4|yukaricukur|bitisyuksekliksabitdegil|10106.25,270|282|0.2|yukariartanyukseklik|"
    "bitisyuksekliksabitdegil|500Yol#Yol277|278|0.100000002980232|sabityukseklik|-27.91,"
    "278|289|0.2|asagicukur|bitisyuksekliksabitdegil|-500,289|340|0.2|yukseklikbos,"
    "340|352|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis329,"
    "69,0Bitis",
    // level 18
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|60|0.2|yukseklikbos,60|100|0.8|yukaricukur|bitisyuksekliksabitdegil|-3234,"
    "100.8|140|0.8|asagicukur|bitisyuksekliksabitdegil|3433.92,140|170|0.2|yukseklikbos,"
    "170|240|1.4|yukaricukur|bitisyuksekliksabitdegil|2021.25,241.2|300|1.2|asagicukur|"
    "bitisyuksekliksabitdegil|-2861.6,"
    "300|330|0.2|yukseklikbos,330|410|1|sinformul2|0.15708|0.3142|0|0|-51.8363,"
    "410|440|0.2|yukseklikbos,440|452|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-"
    "500YolBitis429,"
    "82.2,0Bitis",
    // level 19
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|60|0.2|yukseklikbos,60.95|120|3.14159|sinx,121|170|1|asagicukur|bitisyuksekliksabitdegil|-"
    "3577,"
    "170|220|1|yukaricukur|bitisyuksekliksabitdegil|-3368.75,220.99|290|3.14159|sinx,"
    "290|330|0.8|yukaricukur|bitisyuksekliksabitdegil|5053.125,330.8|370|0.8|asagicukur|"
    "bitisyuksekliksabitdegil|-5365.5,"
    "370|430|3.14159|sinx,430|450|0.2|yukseklikbos,450|462|0.2|yukariartanyukseklik|"
    "bitisyuksekliksabitdegil|-500YolBitis439,"
    "88.5,0Bitis",
    // level 20
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|40|0.2|yukseklikbos,"
    "40|100|1.2|yukaricukur|bitisyuksekliksabitdegil|4042.5,101.6|180|1.6|asagicukur|"
    "bitisyuksekliksabitdegil|-1533,"
    "180|200|0.2|yukseklikbos,200|270|1.4|yukaricukur|bitisyuksekliksabitdegil|-2127.6316,"
    "271.4|340|1.4|asagicukur|bitisyuksekliksabitdegil|2259.1579,340|380|0.2|yukseklikbos,"
    "380|392|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis369,"
    "73,0Bitis",
    // level 21
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|60|0.2|yukseklikbos,60|220|1|sinformul2|0.06981|0.5585|0.34907|0.3491|-4.1887,"
    "220|230|0.2|yukseklikbos,230|250|0.4|yukaricukur|bitisyuksekliksabitdegil|10106.25,"
    "250|262|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Yol257|258|0.100000002980232|"
    "sabityukseklik|-25.91,"
    "258|269|0.2|asagicukur|bitisyuksekliksabitdegil|-500,269|290|0.2|yukseklikbos,"
    "291.2|350|1.2|asagicukur|bitisyuksekliksabitdegil|-1788.5,350|410|1.2|yukaricukur|"
    "bitisyuksekliksabitdegil|-1684.375,"
    "411|460|1|asagicukur|bitisyuksekliksabitdegil|-3577,460|500|0.8|yukaricukur|"
    "bitisyuksekliksabitdegil|-6737.5,"
    "500.8|540|0.8|asagicukur|bitisyuksekliksabitdegil|7154,540|570|0.2|yukseklikbos,"
    "570|582|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis559,"
    "69.6,0Bitis",
    // level 22
    "Baslangic30,61.17,0BaslangicYol0|1|0.5|yukseklikbos,1|101|2|yukaricukur|"
    "bitisyuksekliksabitdegil|-1000,"
    "101|102|0.5|sabityukseklik|-30,102|202|2|yukseklikbos,202|302|2|yukaricukur|"
    "bitisyuksekliksabitdegil|1000,"
    "302|314|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500Yol#Baslangic0,"
    "0,0BaslangicYol328|329|0.1|sabityukseklik|-56.5,328|340|0.2|asagicukur|"
    "bitisyuksekliksabitdegil|-500,"
    "341|441|2|sabityukseklik|30,441|453|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|"
    "500YolBitis419,"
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
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|70|0.2|yukseklikbos,105|92.2974|1600*-26*27|cemberustten|bitisyuksekliksabitdegil|1000,"
    "132|160|0.2|yukseklikbos,161|210|1|asagicukur|bitisyuksekliksabitdegil|-3066,"
    "210|260|1|yukaricukur|bitisyuksekliksabitdegil|-2887.5,260|270|0.2|yukseklikbos,"
    "305|90.4657|1600*-28*29|cemberustten|bitisyuksekliksabitdegil|1000,334|350|0.2|yukseklikbos,"
    "350|370|0.4|yukaricukur|bitisyuksekliksabitdegil|10106.25,370|382|0.2|yukariartanyukseklik|"
    "bitisyuksekliksabitdegil|500Yol#Yol377|378|0.100000002980232|sabityukseklik|-23.91,"
    "378|389|0.2|asagicukur|bitisyuksekliksabitdegil|-500,389|410|0.2|yukseklikbos,"
    "445|82.2961|900*-22*23|cemberustten|bitisyuksekliksabitdegil|1000,468|490|0.2|yukseklikbos,"
    "490|550|1.2|yukaricukur|bitisyuksekliksabitdegil|6737.5,551.2|610|1.2|asagicukur|"
    "bitisyuksekliksabitdegil|-7154,"
    "610|670|1|sinformul2|0.20944|0.3142|0|0|-127.7581,670|690|0.2|yukseklikbos,"
    "690|702|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis679,"
    "85.4,0Bitis",
};

const std::string_view kWorld0Level22Bowl =
    "Baslangic0,21,0BaslangicYol136|22|1000*-24*35|cemberustten|bitisyuksekliksabitdegil|1000Yol";

const std::string_view kWorld0Level22Ceiling =
    "Baslangic0,16,0BaslangicYol136|14|1000*-24*35|cemberalttan|bitisyuksekliksabitdegil|1000Yol";

// World 1: pits bridged by blocks, moving blocks, hanging slabs and rope bridges.
const std::array<std::string_view, 24> kWorld1 = {
    // level 1
    "Baslangic30,61.17,0BaslangicYol0|90|10|yukseklikbos,90|102|0.2|yukariartanyukseklik|"
    "bitisyuksekliksabitdegil|500,"
    "100|101|0.5|sabityukseklik|-50,103|61|10|sabityataykutuYol#Yol105|106|0.100000002980232|"
    "sabityukseklik|-25,"
    "106|117|0.2|asagicukur|bitisyuksekliksabitdegil|-500,118|166|0.2|yukseklikbos,"
    "168|180|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis169,"
    "72,0Bitis",
    // level 2
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|90|0.2|yukseklikbos,"
    "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,95|61|0|sabityataykutuYol#"
    "Yol89|90|0.100000002980232|sabityukseklik|-24.01,"
    "90|101|0.2|asagicukur|bitisyuksekliksabitdegil|-500,102.5|200|0.2|yukseklikbos,"
    "200|212|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis189,"
    "72.9,0Bitis",
    // level 3
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|80|0.2|yukseklikbos,"
    "80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,85|61|10|sabityataykutuYol#"
    "Yol79|80|0.100000002980232|sabityukseklik|-24.01,"
    "80|91|0.2|asagicukur|bitisyuksekliksabitdegil|-500,92.5|170|0.2|yukseklikbos,"
    "170|182|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,175|61|10|sabityataykutuYol#"
    "Yol169|170|0.100000002980232|sabityukseklik|-24.01,"
    "170|181|0.2|asagicukur|bitisyuksekliksabitdegil|-500,182.5|260|0.2|yukseklikbos,"
    "260|272|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis249,"
    "72.9,0Bitis",
    // level 4
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|90|0.2|yukseklikbos,"
    "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,91.7|62|6|sabityataykutuYol#"
    "Yol101|102|0.100000002980232|sabityukseklik|-24.01,"
    "102|113|0.2|asagicukur|bitisyuksekliksabitdegil|-500,113|220|0.2|yukseklikbos,"
    "220|232|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis209,"
    "72.9,0Bitis",
    // level 5
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|70|0.2|yukseklikbos,"
    "70|150|1|sinformul2|0.15708|0.2356|0|0|-10.9956,150|170|0.2|yukseklikbos,"
    "170|182|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,182.9|62.69|4|sabityataykutuYol#"
    "Yol183.6|184.6|0.100000002980232|sabityukseklik|-27.01,"
    "184.6|195.6|0.2|asagicukur|bitisyuksekliksabitdegil|-500,195.6|280|0.2|yukseklikbos,"
    "280|292|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis269,"
    "69.9,0Bitis",
    // level 6
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|90|0.2|yukseklikbos,"
    "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,93.5|62.2|1|sabityataykutuYol#"
    "Yol86|87|0.100000002980232|sabityukseklik|-24.01,"
    "87|98|0.2|asagicukur|bitisyuksekliksabitdegil|-500,104.5|180|0.2|yukseklikbos,"
    "180.8|220|0.8|asagicukur|bitisyuksekliksabitdegil|-7154,220|260|0.8|yukaricukur|"
    "bitisyuksekliksabitdegil|-6737.5,"
    "260|300|0.2|yukseklikbos,300|312|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-"
    "500YolBitis289,"
    "72.9,0Bitis",
    // level 7
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|80|0.2|yukseklikbos,"
    "80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,83.5|62.2|3|sabityataykutuYol#"
    "Yol76|77|0.100000002980232|sabityukseklik|-24.01,"
    "77|88|0.2|asagicukur|bitisyuksekliksabitdegil|-500,96.5|200|0.2|yukseklikbos,"
    "200|212|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,205|61|0|sabityataykutuYol#"
    "Yol199|200|0.100000002980232|sabityukseklik|-24.01,"
    "200|211|0.2|asagicukur|bitisyuksekliksabitdegil|-500,212.5|290|0.2|yukseklikbos,"
    "290|302|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis279,"
    "72.9,0Bitis",
    // level 8
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|60|0.2|yukseklikbos,"
    "60.8|100|0.8|asagicukur|bitisyuksekliksabitdegil|-5365.5,100|140|0.8|yukaricukur|"
    "bitisyuksekliksabitdegil|-5053.125,"
    "140|170|0.2|yukseklikbos,170|182|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
    "175|61|10|sabityataykutuYol#Yol169|170|0.100000002980232|sabityukseklik|-24.01,"
    "170|181|0.2|asagicukur|bitisyuksekliksabitdegil|-500,182.5|190|0.2|yukseklikbos,"
    "190|210|0.4|yukaricukur|bitisyuksekliksabitdegil|13475,210|222|0.2|yukariartanyukseklik|"
    "bitisyuksekliksabitdegil|500Yol#Yol212|213|0.100000002980232|sabityukseklik|-24.01,"
    "213|224|0.2|asagicukur|bitisyuksekliksabitdegil|-500,224|300|0.2|yukseklikbos,"
    "300|312|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis289,"
    "72.9,0Bitis",
    // level 9
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|90|0.2|yukseklikbos,"
    "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,116.9|60.7|5|sabityataykutuYol#"
    "Yol103.6|104.6|0.100000002980232|sabityukseklik|-27.01,"
    "104.6|115.6|0.2|asagicukur|bitisyuksekliksabitdegil|-500,115.6|220|0.2|yukseklikbos,"
    "220|232|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,225|58.8|0|sabityataykutuYol#"
    "Yol219|220|0.100000002980232|sabityukseklik|-27.01,"
    "220|231|0.2|asagicukur|bitisyuksekliksabitdegil|-500,232.5|300|0.2|yukseklikbos,"
    "300|312|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis289,"
    "69.9,0Bitis",
    // level 10
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|80|0.2|yukseklikbos,"
    "80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,81.7|62|6|sabityataykutuYol#Yol91|"
    "92|0.100000002980232|sabityukseklik|-24.01,"
    "92|103|0.2|asagicukur|bitisyuksekliksabitdegil|-500,103|180|0.2|yukseklikbos,"
    "180|192|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,192.9|62.69|4|sabityataykutuYol#"
    "Yol193.6|194.6|0.100000002980232|sabityukseklik|-27.01,"
    "194.6|205.6|0.2|asagicukur|bitisyuksekliksabitdegil|-500,205.6|320|0.2|yukseklikbos,"
    "320|332|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis309,"
    "69.9,0Bitis",
    // level 11
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|70|0.2|yukseklikbos,"
    "70|82|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,73.5|62.2|3|sabityataykutuYol#"
    "Yol66|67|0.100000002980232|sabityukseklik|-24.01,"
    "67|78|0.2|asagicukur|bitisyuksekliksabitdegil|-500,86.5|150|0.2|yukseklikbos,"
    "150|230|1|sinformul2|0.15708|0.3142|0|0|-23.5619,230|250|0.2|yukseklikbos,"
    "250|262|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,255|61|0|sabityataykutuYol#"
    "Yol249|250|0.100000002980232|sabityukseklik|-24.01,"
    "250|261|0.2|asagicukur|bitisyuksekliksabitdegil|-500,262.5|340|0.2|yukseklikbos,"
    "340|352|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis329,"
    "72.9,0Bitis",
    // level 12
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|70|0.2|yukseklikbos,"
    "70|82|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,75|61|10|sabityataykutuYol#"
    "Yol69|70|0.100000002980232|sabityukseklik|-24.01,"
    "70|81|0.2|asagicukur|bitisyuksekliksabitdegil|-500,82.5|150|0.2|yukseklikbos,"
    "150|162|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,153.5|62.2|1|sabityataykutuYol#"
    "Yol146|147|0.100000002980232|sabityukseklik|-24.01,"
    "147|158|0.2|asagicukur|bitisyuksekliksabitdegil|-500,164.5|240|0.2|yukseklikbos,"
    "240|252|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,245|61|0|sabityataykutuYol#"
    "Yol239|240|0.100000002980232|sabityukseklik|-24.01,"
    "240|251|0.2|asagicukur|bitisyuksekliksabitdegil|-500,252.5|330|0.2|yukseklikbos,"
    "330|342|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis319,"
    "72.9,0Bitis",
    // level 13
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|80|0.2|yukseklikbos,81|130|1|asagicukur|bitisyuksekliksabitdegil|-4292.4,"
    "130|180|1|yukaricukur|bitisyuksekliksabitdegil|-4042.5,180|200|0.2|yukseklikbos,"
    "200|212|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,212.9|62.69|4|sabityataykutuYol#"
    "Yol213.6|214.6|0.100000002980232|sabityukseklik|-27.01,"
    "214.6|225.6|0.2|asagicukur|bitisyuksekliksabitdegil|-500,225.6|280|0.2|yukseklikbos,"
    "280|292|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,283.5|59.2|3|sabityataykutuYol#"
    "Yol276|277|0.100000002980232|sabityukseklik|-27.01,"
    "277|288|0.2|asagicukur|bitisyuksekliksabitdegil|-500,296.5|390|0.2|yukseklikbos,"
    "390|402|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis379,"
    "69.9,0Bitis",
    // level 14
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|70|0.2|yukseklikbos,"
    "70|82|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,73.5|62.2|2|sabityataykutuYol#"
    "Yol66|67|0.100000002980232|sabityukseklik|-24.01,"
    "67|78|0.2|asagicukur|bitisyuksekliksabitdegil|-500,82.5|160|0.2|yukseklikbos,"
    "160|172|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,161.7|62|6|sabityataykutuYol#"
    "Yol171|172|0.100000002980232|sabityukseklik|-24.01,"
    "172|183|0.2|asagicukur|bitisyuksekliksabitdegil|-500,183|210|0.2|yukseklikbos,"
    "210|230|0.4|yukaricukur|bitisyuksekliksabitdegil|13475,230|242|0.2|yukariartanyukseklik|"
    "bitisyuksekliksabitdegil|500Yol#Yol232|233|0.100000002980232|sabityukseklik|-24.01,"
    "233|244|0.2|asagicukur|bitisyuksekliksabitdegil|-500,244|330|0.2|yukseklikbos,"
    "330|342|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis319,"
    "72.9,0Bitis",
    // level 15
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|90|0.2|yukseklikbos,90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
    "102.9|62.69|4|sabityataykutuYol#Yol103.6|104.6|0.100000002980232|sabityukseklik|-27.01,"
    "104.6|115.6|0.2|asagicukur|bitisyuksekliksabitdegil|-500,115.6|140|0.2|yukseklikbos,"
    "140|152|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,152.9|59.69|4|sabityataykutuYol#"
    "Yol153.6|154.6|0.100000002980232|sabityukseklik|-30.01,"
    "154.6|165.6|0.2|asagicukur|bitisyuksekliksabitdegil|-500,165.6|200|0.2|yukseklikbos,"
    "200|212|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,226.9|54.7|5|sabityataykutuYol#"
    "Yol213.6|214.6|0.100000002980232|sabityukseklik|-33.01,"
    "214.6|225.6|0.2|asagicukur|bitisyuksekliksabitdegil|-500,225.6|310|0.2|yukseklikbos,"
    "310|322|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis299,"
    "63.9,0Bitis",
    // level 16
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|90|0.2|yukseklikbos,"
    "90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,104|62|4|sabityataykutu,"
    "127|55|4|sabityataykutu,150|50|4|sabityataykutu,173|45|4|sabityataykutuYol#Yol182|183|0."
    "100000002980232|sabityukseklik|-47,"
    "183|194|0.2|asagicukur|bitisyuksekliksabitdegil|-500,195|230|0.2|yukseklikbos,"
    "230|242|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500YolBitis234,"
    "50,0Bitis",
    // level 17
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|70|0.2|yukseklikbos,"
    "70|82|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,73.5|62.2|3|sabityataykutuYol#"
    "Yol66|67|0.100000002980232|sabityukseklik|-24.01,"
    "67|78|0.2|asagicukur|bitisyuksekliksabitdegil|-500,86.5|130|0.2|yukseklikbos,"
    "130|142|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,133.5|62.2|1|sabityataykutuYol#"
    "Yol126|127|0.100000002980232|sabityukseklik|-24.01,"
    "127|138|0.2|asagicukur|bitisyuksekliksabitdegil|-500,144.5|220|0.2|yukseklikbos,"
    "221|270|1|asagicukur|bitisyuksekliksabitdegil|-4292.4,270|320|1|yukaricukur|"
    "bitisyuksekliksabitdegil|-4042.5,"
    "320|350|0.2|yukseklikbos,350|362|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
    "355|61|10|sabityataykutuYol#Yol349|350|0.100000002980232|sabityukseklik|-24.01,"
    "350|361|0.2|asagicukur|bitisyuksekliksabitdegil|-500,362.5|420|0.2|yukseklikbos,"
    "420|432|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis409,"
    "72.9,0Bitis",
    // level 18
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|60|0.2|yukseklikbos,"
    "60|140|1|sinformul2|0.15708|0.3142|0|0|-9.4248,140|150|0.2|yukseklikbos,"
    "150|162|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,151.7|62|6|sabityataykutuYol#"
    "Yol161|162|0.100000002980232|sabityukseklik|-24.01,"
    "162|173|0.2|asagicukur|bitisyuksekliksabitdegil|-500,173|200|0.2|yukseklikbos,"
    "200|212|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,226.9|60.7|5|sabityataykutuYol#"
    "Yol213.6|214.6|0.100000002980232|sabityukseklik|-27.01,"
    "214.6|225.6|0.2|asagicukur|bitisyuksekliksabitdegil|-500,225.6|280|0.2|yukseklikbos,"
    "280|300|0.4|yukaricukur|bitisyuksekliksabitdegil|13475,300|312|0.2|yukariartanyukseklik|"
    "bitisyuksekliksabitdegil|500Yol#Yol302|303|0.100000002980232|sabityukseklik|-27.01,"
    "303|314|0.2|asagicukur|bitisyuksekliksabitdegil|-500,314|400|0.2|yukseklikbos,"
    "400|412|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis389,"
    "69.9,0Bitis",
    // level 19
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|80|0.2|yukseklikbos,81|130|1|asagicukur|bitisyuksekliksabitdegil|-4292.4,"
    "130|180|1|yukaricukur|bitisyuksekliksabitdegil|-4042.5,180|190|0.2|yukseklikbos,"
    "190|202|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,195|61|0|sabityataykutuYol#"
    "Yol189|190|0.100000002980232|sabityukseklik|-24.01,"
    "190|201|0.2|asagicukur|bitisyuksekliksabitdegil|-500,202.5|250|0.2|yukseklikbos,"
    "250|262|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,262.9|62.69|4|sabityataykutuYol#"
    "Yol263.6|264.6|0.100000002980232|sabityukseklik|-27.01,"
    "264.6|275.6|0.2|asagicukur|bitisyuksekliksabitdegil|-500,275.6|330|0.2|yukseklikbos,"
    "330|342|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,331.7|59|6|sabityataykutuYol#"
    "Yol341|342|0.100000002980232|sabityukseklik|-27.01,"
    "342|353|0.2|asagicukur|bitisyuksekliksabitdegil|-500,353|450|0.2|yukseklikbos,"
    "450|462|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis439,"
    "69.9,0Bitis",
    // level 20
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|90|0.2|yukseklikbos,90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
    "95|61|10|sabityataykutuYol#Yol89|90|0.100000002980232|sabityukseklik|-24.01,"
    "90|101|0.2|asagicukur|bitisyuksekliksabitdegil|-500,102.5|160|0.2|yukseklikbos,"
    "160|172|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,163.5|62.2|3|sabityataykutuYol#"
    "Yol156|157|0.100000002980232|sabityukseklik|-24.01,"
    "157|168|0.2|asagicukur|bitisyuksekliksabitdegil|-500,176.5|240|0.2|yukseklikbos,"
    "240|252|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,243.5|62.2|1|sabityataykutuYol#"
    "Yol236|237|0.100000002980232|sabityukseklik|-24.01,"
    "237|248|0.2|asagicukur|bitisyuksekliksabitdegil|-500,254.5|320|0.2|yukseklikbos,"
    "320|332|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,332.9|62.69|4|sabityataykutuYol#"
    "Yol333.6|334.6|0.100000002980232|sabityukseklik|-27.01,"
    "334.6|345.6|0.2|asagicukur|bitisyuksekliksabitdegil|-500,345.6|430|0.2|yukseklikbos,"
    "430|442|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis419,"
    "69.9,0Bitis",
    // level 21
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|70|0.2|yukseklikbos,71|120|1|asagicukur|bitisyuksekliksabitdegil|-3066,"
    "120|170|1|yukaricukur|bitisyuksekliksabitdegil|-2887.5,170|180|0.2|yukseklikbos,"
    "180|192|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,206.9|60.7|5|sabityataykutuYol#"
    "Yol193.6|194.6|0.100000002980232|sabityukseklik|-27.01,"
    "194.6|205.6|0.2|asagicukur|bitisyuksekliksabitdegil|-500,205.6|260|0.2|yukseklikbos,"
    "260|272|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,263.5|59.2|2|sabityataykutuYol#"
    "Yol256|257|0.100000002980232|sabityukseklik|-27.01,"
    "257|268|0.2|asagicukur|bitisyuksekliksabitdegil|-500,272.5|330|0.2|yukseklikbos,"
    "330|410|1|sinformul2|0.15708|0.3927|0|0|-51.8363,410|420|0.2|yukseklikbos,"
    "420|432|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,421.7|59|6|sabityataykutuYol#"
    "Yol431|432|0.100000002980232|sabityukseklik|-27.01,"
    "432|443|0.2|asagicukur|bitisyuksekliksabitdegil|-500,443|510|0.2|yukseklikbos,"
    "510|522|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis499,"
    "69.9,0Bitis",
    // level 22
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|90|0.2|yukseklikbos,90|102|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
    "102.9|62.69|4|sabityataykutuYol#Yol103.6|104.6|0.100000002980232|sabityukseklik|-27.01,"
    "104.6|115.6|0.2|asagicukur|bitisyuksekliksabitdegil|-500,115.6|160|0.2|yukseklikbos,"
    "160|172|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,172.9|59.69|4|sabityataykutuYol#"
    "Yol173.6|174.6|0.100000002980232|sabityukseklik|-30.01,"
    "174.6|185.6|0.2|asagicukur|bitisyuksekliksabitdegil|-500,185.6|250|0.2|yukseklikbos,"
    "250|262|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,253.5|56.2|3|sabityataykutuYol#"
    "Yol246|247|0.100000002980232|sabityukseklik|-30.01,"
    "247|258|0.2|asagicukur|bitisyuksekliksabitdegil|-500,266.5|330|0.2|yukseklikbos,"
    "330|342|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,333.5|56.2|1|sabityataykutuYol#"
    "Yol326|327|0.100000002980232|sabityukseklik|-30.01,"
    "327|338|0.2|asagicukur|bitisyuksekliksabitdegil|-500,344.5|410|0.2|yukseklikbos,"
    "411|460|1|asagicukur|bitisyuksekliksabitdegil|-3577,460|510|1|yukaricukur|"
    "bitisyuksekliksabitdegil|-3368.75,"
    "510|530|0.2|yukseklikbos,530|542|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-"
    "500YolBitis519,"
    "67,0Bitis",
    // level 23
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|80|0.2|yukseklikbos,80|92|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,"
    "85|61|0|sabityataykutuYol#Yol79|80|0.100000002980232|sabityukseklik|-24.01,"
    "80|91|0.2|asagicukur|bitisyuksekliksabitdegil|-500,92.5|140|0.2|yukseklikbos,"
    "140|152|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,166.9|60.7|5|sabityataykutuYol#"
    "Yol153.6|154.6|0.100000002980232|sabityukseklik|-27.01,"
    "154.6|165.6|0.2|asagicukur|bitisyuksekliksabitdegil|-500,165.6|220|0.2|yukseklikbos,"
    "220|232|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,223.5|59.2|3|sabityataykutuYol#"
    "Yol216|217|0.100000002980232|sabityukseklik|-27.01,"
    "217|228|0.2|asagicukur|bitisyuksekliksabitdegil|-500,236.5|290|0.2|yukseklikbos,"
    "290|370|1|sinformul2|0.15708|0.3927|0|0|-45.5531,370|380|0.2|yukseklikbos,"
    "380|392|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,381.7|59|6|sabityataykutuYol#"
    "Yol391|392|0.100000002980232|sabityukseklik|-27.01,"
    "392|403|0.2|asagicukur|bitisyuksekliksabitdegil|-500,403|460|0.2|yukseklikbos,"
    "460|472|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,472.9|59.69|4|sabityataykutuYol#"
    "Yol473.6|474.6|0.100000002980232|sabityukseklik|-30.01,"
    "474.6|485.6|0.2|asagicukur|bitisyuksekliksabitdegil|-500,485.6|550|0.2|yukseklikbos,"
    "550|562|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis539,"
    "66.9,0Bitis",
    // level 24
    "Baslangic30,61.17,0BaslangicYol-12|-11|0.100000002980232|sabityukseklik|-24,"
    "-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500,0|30|0.2|yukseklikbos,"
    "30|70|0.2|yukseklikbos,71|120|1|asagicukur|bitisyuksekliksabitdegil|-3066,"
    "120|170|1|yukaricukur|bitisyuksekliksabitdegil|-2887.5,170|180|0.2|yukseklikbos,"
    "180|192|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,183.5|62.2|1|sabityataykutuYol#"
    "Yol176|177|0.100000002980232|sabityukseklik|-24.01,"
    "177|188|0.2|asagicukur|bitisyuksekliksabitdegil|-500,194.5|250|0.2|yukseklikbos,"
    "250|262|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,253.5|62.2|3|sabityataykutuYol#"
    "Yol246|247|0.100000002980232|sabityukseklik|-24.01,"
    "247|258|0.2|asagicukur|bitisyuksekliksabitdegil|-500,266.5|320|0.2|yukseklikbos,"
    "320|332|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,346.9|60.7|5|sabityataykutuYol#"
    "Yol333.6|334.6|0.100000002980232|sabityukseklik|-27.01,"
    "334.6|345.6|0.2|asagicukur|bitisyuksekliksabitdegil|-500,345.6|400|0.2|yukseklikbos,"
    "400|412|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,412.9|59.69|4|sabityataykutuYol#"
    "Yol413.6|414.6|0.100000002980232|sabityukseklik|-30.01,"
    "414.6|425.6|0.2|asagicukur|bitisyuksekliksabitdegil|-500,425.6|470|0.2|yukseklikbos,"
    "470|482|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500,473.5|56.2|2|sabityataykutuYol#"
    "Yol466|467|0.100000002980232|sabityukseklik|-30.01,"
    "467|478|0.2|asagicukur|bitisyuksekliksabitdegil|-500,482.5|530|0.2|yukseklikbos,"
    "530|610|1|sinformul2|0.15708|0.4712|0|0|-83.2522,610|620|0.2|yukseklikbos,"
    "620|640|0.4|yukaricukur|bitisyuksekliksabitdegil|13475,640|652|0.2|yukariartanyukseklik|"
    "bitisyuksekliksabitdegil|500Yol#Yol642|643|0.100000002980232|sabityukseklik|-30.01,"
    "643|654|0.2|asagicukur|bitisyuksekliksabitdegil|-500,654|710|0.2|yukseklikbos,"
    "710|722|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|-500YolBitis699,"
    "66.9,0Bitis",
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
