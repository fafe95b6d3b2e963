/*
 * Turns the text of one record into numbers, a segment kind and at most one error. Fields not
 * reached keep the defaults of RoadRecord. The kind then falls in exactly one of three groups,
 * object, circle or curve, by which the reader picks what to do with the record. The texts kept in
 * the result are views into the input, so the input must outlive them.
 */
#include "level/road_record.h"

#include "level/road_text.h"
#include "platform/core/printable.h"

namespace yokus::road {

SegmentKind segmentKind(std::string_view k) {
    struct Entry {
        std::string_view keyword;
        SegmentKind kind;
    };
    static constexpr Entry table[] = {
        {"yukseklikbos", SegmentKind::Flat},
        {"sabityukseklik", SegmentKind::ConstantHeight},
        {"yukaricukur", SegmentKind::RisingCurve},
        {"asagicukur", SegmentKind::FallingCurve},
        {"yukariartanyukseklik", SegmentKind::Wall},
        {"5", SegmentKind::Root},
        {"sinx", SegmentKind::Sine},
        {"sincarpiycarpiegim", SegmentKind::ScaledSine},
        {"sinformul2", SegmentKind::TwoSines},
        {"cemberustten", SegmentKind::LowerArc},
        {"cemberalttan", SegmentKind::UpperArc},
        {"kutuolustur", SegmentKind::Block},
        {"sabityataykutu", SegmentKind::FixedBlock},
        {"arabaolustur", SegmentKind::ParkedVehicle},
    };
    // The match is exact, so a keyword with a blank or a capital in it ends up Flat.
    for (const Entry& e : table)
        if (e.keyword == k) return e.kind;
    return SegmentKind::Flat;
}

bool isObjectKind(SegmentKind k) {
    return k == SegmentKind::Block || k == SegmentKind::FixedBlock ||
           k == SegmentKind::ParkedVehicle;
}

bool isCircleKind(SegmentKind k) {
    return k == SegmentKind::LowerArc || k == SegmentKind::UpperArc;
}

bool isCurveKind(SegmentKind k) {
    return !isObjectKind(k) && !isCircleKind(k);
}

RecordRead readRecord(std::string_view text) {
    RecordRead out;
    RoadRecord& r = out.record;
    auto fields = split(text, '|');
    int count =
        static_cast<int>(fields.size() < RoadRecord::kFields ? fields.size() : RoadRecord::kFields);
    for (int i = 0; i < count; ++i) {
        std::string_view field = fields[i];
        // Later fields are lost even when given: "0|100||sinx" stops at field 2 and becomes a Flat
        // record with step 2.
        if (field.empty()) break;
        r.fieldsRead = i + 1;
        if (i == 3) {
            r.keyword = field;
            r.kind = segmentKind(field);
            continue;
        }
        if (i == 2) r.field2Text = field;
        // The field counts as read, but f[4] stays 0 and heightGiven stays false.
        if (i == 4 && field == kNoHeight) continue;
        std::optional<float> value = parseRoadFloat(field);
        if (!value) {
            if (i == 2) continue;  // a text in field 2 keeps the step at 2 and is carried as text
            // The bad field is not counted, yet a kind already set from field 3 survives, which
            // lets the caller act on it despite the error.
            r.fieldsRead = i;
            out.error = FieldError{i, "\"" + engine::printable(field) + "\" is not a number"};
            return out;
        }
        r.f[i] = *value;
        if (i == 4) r.heightGiven = true;
    }
    return out;
}

}  // namespace yokus::road
