/*
 * Turns the texts typed into the editor's fields into road text, for a tool in composeRecord() and
 * for a design button in composeDirect(). Where a record needs real numbers, a Reader parses them
 * and remembers the first failure, and its finish() gives either the record or that error. Other
 * fields are copied as typed and aren't checked here. The third value of a Composed is false only
 * when the tool or button name is unknown.
 */
#include "editor/editor_records.h"

#include <charconv>
#include <initializer_list>

#include "level/road_text.h"

namespace yokus::editor {

namespace {

// Reads the fields a record needs, remembering the first one that does not hold its number.
class Reader {
  public:
    // Gives 0 on failure so that the caller can go on building; finish() then drops that text.
    long long whole(std::string_view field, std::string_view text) {
        std::optional<long long> v = readWhole(text);
        if (!v) fail(field, text, "a whole number");
        return v.value_or(0);
    }
    float single(std::string_view field, std::string_view text) {
        std::optional<float> v = readSingle(text);
        if (!v) fail(field, text, "a number");
        return v.value_or(0);
    }
    // The record, unless a field failed.
    Composed finish(std::string record) const {
        if (!error_.empty()) return {std::nullopt, error_, true, badField_, badText_, wantsWhole_};
        return {std::move(record), {}, true, {}, {}, false};
    }

  private:
    void fail(std::string_view field, std::string_view text, std::string_view what) {
        // Only the first failure stays, so the order in which a record reads its fields decides
        // which one is reported.
        if (!error_.empty()) return;
        error_ = std::string(field) + " does not hold " + std::string(what) + ": \"" +
                 std::string(text) + "\"";
        badField_ = std::string(field);
        badText_ = std::string(text);
        wantsWhole_ = what == "a whole number";
    }
    std::string error_, badField_, badText_;
    bool wantsWhole_ = false;
};

std::string join(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts)
        out += p;
    return out;
}

std::string str(long long v) {
    return std::to_string(v);
}

constexpr std::string_view kNotFixed = "|bitisyuksekliksabitdegil|";

// ",X|Y|A" + tail, the form of most segments: the first three fields as typed.
std::string typed(const RowTexts& r, std::string_view tail) {
    return join({",", r.x, "|", r.y, "|", r.adim, tail});
}

// Writes two records at once, x to x + 1 and then x + 1 to x + 12: for X -12 these are -12 to -11
// and -11 to 0. No comma leads, because this text opens a piece.
Composed startSlope(const RowTexts& r) {
    Reader in;
    long long x = in.whole("InputFieldX", r.x);
    long long y = in.whole("InputFieldY", r.y);
    float a = in.single("InputFieldAdim", r.adim);
    long long e = in.whole("InputFieldEgim", r.egim);
    // The float is widened before the subtraction, so its rounding shows: a step of 0.2 becomes
    // 0.100000002980232 here, while singleText() still writes 0.2.
    std::string s1 = doubleText(static_cast<double>(a) - 0.1);
    return in.finish(
        join({str(x), "|", str(x + 1), "|", s1, "|sabityukseklik|", str(y), ",", str(x + 1), "|",
              str(x + 12), "|", singleText(a), "|asagicukur", kNotFixed, str(e)}));
}

// X 100, step 0.2 and slope 500 give
// ,100|112|0.2|yukariartanyukseklik|bitisyuksekliksabitdegil|500.
Composed finishSlope(const RowTexts& r) {
    Reader in;
    long long x = in.whole("InputFieldX", r.x);
    in.whole("InputFieldY", r.y);  // must hold a whole number, though it is not written
    float a = in.single("InputFieldAdim", r.adim);
    long long e = in.whole("InputFieldEgim", r.egim);
    return in.finish(join({",", str(x), "|", str(x + 12), "|", singleText(a),
                           "|yukariartanyukseklik", kNotFixed, str(e)}));
}

// Arcs: ",X|Y|A*Z" + kind + e.
Composed arc(const RowTexts& r, std::string_view kind) {
    Reader in;
    // Only the slope is parsed; the rest goes through as typed, so a Z such as -24*35 keeps its
    // product form.
    long long e = in.whole("InputFieldEgim", r.egim);
    return in.finish(join({",", r.x, "|", r.y, "|", r.adim, "*", r.z, kind, kNotFixed, str(e)}));
}

// Rises and drops: ",X|Y|A" + kind + e.
Composed curve(const RowTexts& r, std::string_view kind) {
    Reader in;
    long long e = in.whole("InputFieldEgim", r.egim);
    return in.finish(typed(r, join({kind, kNotFixed, str(e)})));
}

Composed plain(std::string record) {
    return {std::move(record), {}, true, {}, {}, false};
}

}  // namespace

// Reads an int but returns it wider, so adding 12 to an X near the int limit can't overflow.
std::optional<long long> readWhole(std::string_view text) {
    std::optional<int> v = road::parseRoadInt(text);
    if (!v) return std::nullopt;
    return *v;
}

std::optional<float> readSingle(std::string_view text) {
    return road::parseRoadFloat(text);
}

// Seven significant digits hide a float's rounding tail, and to_chars writes a decimal point in
// every locale. Large values take exponent form: 10000000 becomes 1e+07.
std::string singleText(float value) {
    char buffer[48];
    auto [p, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    return ec == std::errc() ? std::string(buffer, p) : std::string("0");
}

std::string doubleText(double value) {
    char buffer[48];
    auto [p, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return ec == std::errc() ? std::string(buffer, p) : std::string("0");
}

std::string finishText(std::string_view x, std::string_view y, std::string_view z) {
    return join({"YolBitis", x, ",", y, ",", z, "Bitis"});
}

Composed composeRecord(std::string_view tool, const RowTexts& r) {
    // The text ends in BaslangicYol, which is what placeOf() looks for before the start slope may
    // follow.
    if (tool == "BaslangicDuvar")
        return plain(join({"Baslangic", r.x, ",", r.y, ",", r.z, "BaslangicYol"}));
    if (tool == "BaslangicEgim") return startSlope(r);
    if (tool == "BitisEgim") return finishSlope(r);
    if (tool == "DuzYol") return plain(typed(r, "|yukseklikbos"));
    // The tool and the word it writes cross over: CemberUst writes cemberalttan and CemberAlt
    // writes cemberustten, here and in composeDirect().
    if (tool == "CemberUst") return arc(r, "|cemberalttan");
    if (tool == "CemberAlt") return arc(r, "|cemberustten");
    if (tool == "Kutu") return plain(typed(r, "|sabityataykutu"));
    if (tool == "YukariArtanYukseklik") return curve(r, "|yukariartanyukseklik");
    if (tool == "AsagiAzalanYukseklik") return curve(r, "|asagicukur");
    if (tool == "ArabaOlustur") return plain(typed(r, "|arabaolustur"));
    return {std::nullopt, {}, false, {}, {}, false};
}

Composed composeDirect(std::string_view button, const DesignTexts& f) {
    Reader in;
    if (button == "BaslangicOvalKenar") {
        long long i = in.whole("InputFieldIlk", f.ilk);
        long long iy = in.whole("InputFieldIlkY", f.ilkY);
        long long ie = in.whole("InputFieldIlkEgim", f.ilkEgim);
        // Unlike in startSlope(), the steps are fixed and a minus goes before the slope: -12, -24
        // and 500 give
        // -12|-11|0.1|sabityukseklik|-24,-11|0|0.2|asagicukur|bitisyuksekliksabitdegil|-500.
        return in.finish(
            join({str(i), "|", str(i + 1), "|0.1|sabityukseklik|", str(iy), ",", str(i + 1), "|",
                  str(i + 12), "|0.2|asagicukur", kNotFixed, "-", str(ie)}));
    }
    if (button == "BitisOvalKenar") {
        long long i = in.whole("InputFieldIlk", f.ilk);
        in.whole("InputFieldIlkY", f.ilkY);  // must hold a whole number, though not written
        long long ie = in.whole("InputFieldIlkEgim", f.ilkEgim);
        return in.finish(
            join({",", str(i), "|", str(i + 12), "|0.2|yukariartanyukseklik", kNotFixed, str(ie)}));
    }
    RowTexts part{f.parcaX, f.parcaY, f.parcaZ, f.parcaAdim, f.cemberEgim};
    auto withCoefficient = [&](std::string_view head, std::string_view kind) {
        return plain(join({head, kind, kNotFixed, f.cemberEgim}));
    };
    if (button == "DuzYol") return plain(typed(part, "|yukseklikbos"));
    if (button == "CemberUst")
        return withCoefficient(
            join({",", f.parcaX, "|", f.parcaY, "|", f.parcaAdim, "*", f.parcaZ}), "|cemberalttan");
    if (button == "CemberAlt")
        return withCoefficient(
            join({",", f.parcaX, "|", f.parcaY, "|", f.parcaAdim, "*", f.parcaZ}), "|cemberustten");
    if (button == "SabitYatayKutu") return plain(typed(part, "|sabityataykutu"));
    // Spelled Yukselik here but Yukseklik in composeRecord(); each function knows only its own
    // form. X and Y are parsed, the step and slope copied as typed.
    if (button == "YukariArtanYukselik") {
        long long px = in.whole("InputFieldParcaX", f.parcaX);
        long long py = in.whole("InputFieldParcaY", f.parcaY);
        return in.finish(join({",", str(px), "|", str(py), "|", f.parcaAdim,
                               "|yukariartanyukseklik", kNotFixed, f.cemberEgim}));
    }
    // placeOf() takes this ending as the opening of a piece, so the start slope is the one tool
    // that fits next.
    if (button == "YeniParcaYolaBasla") return plain("Yol#Yol");
    if (button == "BaslangicOlustur") {
        // One typed text fills all three places: 30 gives Baslangic30,30,30BaslangicYol.
        const std::string& t = f.baslangicX;
        return plain(join({"Baslangic", t, ",", t, ",", t, "BaslangicYol"}));
    }
    return {std::nullopt, {}, false, {}, {}, false};
}

}  // namespace yokus::editor
