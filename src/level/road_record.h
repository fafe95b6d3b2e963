#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace yokus::road {

// The segment kinds of field 3. Every text that is not one of the known keywords is Flat too.
enum class SegmentKind {
    Flat,            // "yukseklikbos", and any unknown text
    ConstantHeight,  // "sabityukseklik"
    RisingCurve,     // "yukaricukur"
    FallingCurve,    // "asagicukur"
    Wall,            // "yukariartanyukseklik"
    Root,            // "5"
    Sine,            // "sinx"
    ScaledSine,      // "sincarpiycarpiegim"
    TwoSines,        // "sinformul2"
    LowerArc,        // "cemberustten" (a bowl)
    UpperArc,        // "cemberalttan" (a hump, for ceilings)
    Block,           // "kutuolustur"
    FixedBlock,      // "sabityataykutu"
    ParkedVehicle,   // "arabaolustur"
};

SegmentKind segmentKind(std::string_view keyword);
bool isObjectKind(SegmentKind k);
bool isCircleKind(SegmentKind k);
bool isCurveKind(SegmentKind k);

// Field 4 holding this text means "no value given".
inline constexpr std::string_view kNoHeight = "bitisyuksekliksabitdegil";

// One segment record ("x0|x1|step|kind|..."), with the defaults of every field it does not give.
struct RoadRecord {
    static constexpr int kFields = 9;
    std::array<float, kFields> f{0, 0, 2, 0, 0, 0, 0, 0, 0};
    std::string_view field2Text;  // field 2 as written (a circle text, or a type that is no number)
    std::string_view keyword;     // field 3 as written
    SegmentKind kind = SegmentKind::Flat;
    int fieldsRead = 0;        // fields read before the first empty one (at most nine)
    bool heightGiven = false;  // field 4 held a number

    float step() const { return f[2]; }
    float b() const { return f[5]; }
};

// What went wrong while reading a record: the field and a description.
struct FieldError {
    int field = 0;
    std::string message;
};

struct RecordRead {
    RoadRecord record;
    std::optional<FieldError> error;  // reading stopped at this field; fields before it are set
};

// Reads the fields left to right, stopping at the first empty field or the first bad number.
RecordRead readRecord(std::string_view text);

}  // namespace yokus::road
