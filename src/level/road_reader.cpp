/*
 * Parses a whole road description into a plan. The text is cut at "#", and each piece gives its
 * start point, then its comma-separated records, whose objects and points collect in that piece.
 * The running height and the point budget carry over from piece to piece, so pieces must be read
 * in order. The first error ends the piece loop, and what was read up to then stays in the
 * returned plan.
 */
#include "level/road_reader.h"

#include "level/road_shapes.h"
#include "level/road_text.h"
#include "platform/core/printable.h"

namespace yokus::road {

using engine::Vec2;

namespace {

// A piece of the description as an error text quotes it: printable whatever the bytes.
std::string quoted(std::string_view s) {
    return "\"" + engine::printable(s) + "\"";
}

std::string recordError(std::string_view record, int piece, int index, const FieldError& e) {
    return "Road description error in record " + quoted(record) + " (piece " +
           std::to_string(piece) + ", record " + std::to_string(index) + "), field " +
           std::to_string(e.field) + ": " + e.message;
}

// A start or finish block "x,y,z": the point, nothing (fewer than two values), or an error.
struct BlockRead {
    std::optional<Vec2> point;
    std::optional<std::string> error;
};

BlockRead readPointBlock(std::string_view block, const std::string& where) {
    auto values = split(block, ',');
    // A block that is absent arrives as empty text, which splits into one empty part, so it means
    // "no point" and not an error. Values after the second are not looked at.
    if (values.size() < 2) return {};
    std::optional<float> v[2] = {parseRoadFloat(values[0]), parseRoadFloat(values[1])};
    for (int i = 0; i < 2; ++i)
        if (!v[i])
            return {std::nullopt, "Road description error in " + where + " " + quoted(block) +
                                      ", field " + std::to_string(i) + ": " + quoted(values[i]) +
                                      " is not a number"};
    return {Vec2{*v[0], *v[1]}, std::nullopt};
}

class Reader {
  public:
    Reader(RoadPlan& plan, float height) : plan_(plan) { plan_.height = height; }

    // Reads one piece; false when reading stopped at an error.
    bool piece(std::string_view text, int index) {
        // Added before anything is parsed, so that a piece that fails still carries its start and
        // its earlier objects.
        PiecePlan& p = plan_.pieces.emplace_back();
        BlockRead start = readPointBlock(AralikGetir(text, "Baslangic"),
                                         "start block of piece " + std::to_string(index));
        if (start.error) return fail(p, *start.error);
        if (start.point) {
            p.start = start.point;
            // A start block resets the running height to its y; a piece without one goes on from
            // the height the piece before ended at.
            plan_.height = start.point->y;
        }
        auto records = split(AralikGetir(text, "Yol"), ',');
        // An empty record ends the piece: a trailing comma does no harm, but records after ",,"
        // are not read.
        for (size_t r = 0; r < records.size() && !records[r].empty(); ++r)
            if (!record(p, records[r], index, static_cast<int>(r))) return false;
        p.thinned = thinPoints(p.points);
        return true;
    }

    void finish(std::string_view description) {
        BlockRead finish = readPointBlock(AralikGetir(description, "Bitis"), "finish block");
        // Set directly and not through fail(), since no piece is at fault: the pieces stay
        // complete and only the finish is empty.
        if (finish.error) plan_.error = finish.error;
        plan_.finish = finish.point;
    }

  private:
    bool record(PiecePlan& p, std::string_view text, int piece, int index) {
        RecordRead read = readRecord(text);
        const RoadRecord& r = read.record;
        auto stop = [&](const FieldError& e) {
            return fail(p, recordError(text, piece, index, e));
        };
        // Object and circle kinds act as soon as field 3 is read, before any later field.
        if (read.error && read.error->field < 3) return stop(*read.error);
        if (isObjectKind(r.kind))
            p.objects.push_back({r.kind, std::string(r.keyword), objectType(r), {r.f[0], r.f[1]}});
        if (isCircleKind(r.kind))
            if (auto e = appendCirclePoints(r, p.points, budget_)) return stop(*e);
        // An error in a later field stops here, after the record's object or circle points were
        // added: "10|5|1|kutuolustur|x" places its object at (10, 5) and then fails at field 4.
        // Curves use the later fields, so they wait until after this check.
        if (read.error) return stop(*read.error);
        if (isCurveKind(r.kind))
            if (auto e = appendCurvePoints(r, plan_.height, p.points, budget_)) return stop(*e);
        return true;
    }

    bool fail(PiecePlan& p, std::string message) {
        p.complete = false;
        plan_.error = std::move(message);
        return false;
    }

    RoadPlan& plan_;
    // Shared by all pieces of the description, not renewed for each.
    long long budget_ = kPointBudget;
};

}  // namespace

RoadPlan readRoad(std::string_view description, float height, bool readFinish) {
    RoadPlan plan;
    Reader reader(plan, height);
    auto pieces = split(description, '#');
    // An empty piece ends the loop, so pieces after "##" are not read; the finish block, searched
    // for in the whole text, still is.
    for (size_t i = 0; i < pieces.size() && !pieces[i].empty(); ++i)
        if (!reader.piece(pieces[i], static_cast<int>(i))) return plan;
    if (readFinish) reader.finish(description);
    return plan;
}

}  // namespace yokus::road
