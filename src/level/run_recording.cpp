/*
 * Turns a run recording into the bytes of a replay file and back. The file is a header (magic,
 * format, body size, checksum) followed by the body, which writeBody and readBody must handle
 * field by field in the same order and with the same widths. Encoding builds the body first, since
 * the header needs its size and checksum. Decoding checks the header, the length and the checksum
 * before it reads a field, then holds the values that reach the physics to fixed ranges. Failures
 * come back as an error text, not as an exception of this code.
 */
#include "level/run_recording.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/core/checked_numbers.h"
#include "platform/core/file_writer.h"
#include "platform/core/printable.h"

namespace yokus {

namespace {

// Spelled out as single characters so that there is no closing zero and sizeof gives exactly 8.
constexpr char kMagic[8] = {'Y', 'O', 'K', 'U', 'S', 'R', 'U', 'N'};
// 8 + 3 * 4 = 20 bytes.
constexpr size_t kHeader = sizeof kMagic + 3 * sizeof(uint32_t);  // magic, format, size, check
// 16777216 elements, about 77 hours at 60 frames a second.
constexpr uint32_t kMaxCount = 1u << 24;                          // hours of frames, no more

class Writer {
  public:
    std::vector<uint8_t> bytes;
    // The argument's type decides how many bytes are written, which is why callers cast sizes and
    // enums to a fixed width first.
    template <class T>
    void put(T v) {
        uint8_t b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));  // the machines the game runs on are little-endian
        bytes.insert(bytes.end(), b, b + sizeof(T));
    }
    // The length goes first, with no closing zero: "abc" takes 4 + 3 = 7 bytes.
    void text(const std::string& s) {
        put(static_cast<uint32_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    // Nine floats, 36 bytes, in the order Reader::pose reads them.
    void pose(const RunRecording::Pose& p) {
        for (float f :
             {p.x, p.y, p.angle, p.rearX, p.rearY, p.rearAngle, p.frontX, p.frontY, p.frontAngle})
            put(f);
    }
};

// Reads values from a block of bytes it does not own, so the block must outlive it. A read past
// the end clears ok, which nothing here sets again; callers may read on and test ok once at the
// end.
class Reader {
  public:
    Reader(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    bool ok = true;
    template <class T>
    T get() {
        T v{};
        // Compares the bytes left instead of moving the pointer first, so it cannot pass the end.
        // A read that does not fit gives zero and moves nothing.
        if (static_cast<size_t>(end_ - p_) < sizeof(T)) {
            ok = false;
            return v;
        }
        std::memcpy(&v, p_, sizeof(T));
        p_ += sizeof(T);
        return v;
    }
    std::string text() {
        uint32_t n = get<uint32_t>();
        // The length is tested before the string is made, so a damaged length cannot read outside
        // the block or ask for a huge string.
        if (!ok || n > static_cast<size_t>(end_ - p_)) {
            ok = false;
            return {};
        }
        std::string s(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return s;
    }
    uint32_t count() {
        uint32_t n = get<uint32_t>();
        // every element takes a byte at least: a count the rest cannot hold is damage
        if (n > kMaxCount || n > static_cast<size_t>(end_ - p_)) ok = false;
        // 0 after any failure, so the caller's resize allocates nothing and its loop does not run.
        return ok ? n : 0;
    }
    RunRecording::Pose pose() {
        RunRecording::Pose p;
        for (float* f : {&p.x, &p.y, &p.angle, &p.rearX, &p.rearY, &p.rearAngle, &p.frontX,
                         &p.frontY, &p.frontAngle})
            *f = get<float>();
        return p;
    }
    // Tells whether bytes are left over, which would mean the body does not have the expected
    // layout.
    bool atEnd() const { return p_ == end_; }
    // Takes a value read against what it may hold; when it is not, names the field and value.
    bool within(engine::Range range, double v, const char* field) {
        if (range.contains(v)) return true;
        char text[96];
        std::snprintf(text, sizeof text, "%s is %g", field, v);
        bad = text;
        return false;
    }
    std::string bad;  // the first value out of its range

  private:
    const uint8_t* p_;
    const uint8_t* end_;
};

// What a recording may hold: a frame's game time, an axis, a place in the world, a rotation in
// degrees and a time; anything else is a damaged or made-up file, and would reach the physics.
constexpr engine::Range kFrameTime{0, 1}, kAxisValue{-1, 1}, kPlace{-1e6, 1e6}, kTurn{-1e9, 1e9},
    kSeconds{0, 1e7};

bool validPose(Reader& in, const RunRecording::Pose& p) {
    for (float v : {p.x, p.y, p.rearX, p.rearY, p.frontX, p.frontY})
        if (!in.within(kPlace, v, "a pose's place")) return false;
    for (float v : {p.angle, p.rearAngle, p.frontAngle})
        if (!in.within(kTurn, v, "a pose's rotation")) return false;
    return true;
}

// A step's command in one byte, the axis after it only when it changed.
enum StepBits : uint8_t { kGas = 1, kBrake = 2, kAxis = 4, kBot = 8 };

// Any change to the order, width or set of fields here needs the same change in readBody and a new
// kFormat, or older files would be misread.
void writeBody(Writer& w, const RunRecording& r) {
    w.text(r.version);
    w.put(r.tuning);
    w.text(r.random);
    for (int v : {r.world, r.level, r.vehicle, r.road, r.tire, r.upgrades[0], r.upgrades[1],
                  r.upgrades[2], r.upgrades[3]})
        w.put(static_cast<int32_t>(v));
    w.put(static_cast<uint8_t>(r.hasStart));
    for (float f : {r.startX, r.startY, r.startZ})
        w.put(f);
    w.put(static_cast<uint8_t>(r.phase));
    w.put(static_cast<uint8_t>(r.entry));
    w.put(static_cast<uint8_t>(r.freshPhysics));
    w.put(static_cast<uint32_t>(r.frames.size()));
    for (const auto& f : r.frames) {
        w.put(f.deltaTime);
        w.put(f.steps);
    }
    w.put(static_cast<uint32_t>(r.steps.size()));
    // The axis before the first step counts as 0, in readBody too. Axes of 0, 0, 0.5, 0.5 without
    // bot presses take 1 + 1 + 5 + 1 = 8 bytes.
    float axis = 0;
    for (const RunRecording::Step& step : r.steps) {
        const DriveInput& s = step.input;
        // Gas with a changed axis and no bot press gives 1 + 4 = 5. A negative bot value means no
        // press and is not written.
        uint8_t bits = (s.gas ? kGas : 0) | (s.brake ? kBrake : 0) | (s.axis != axis ? kAxis : 0) |
                       (step.bot >= 0 ? kBot : 0);
        w.put(bits);
        if (bits & kAxis) w.put(s.axis);
        if (bits & kBot) w.put(step.bot);
        axis = s.axis;
    }
    w.put(static_cast<uint32_t>(r.fills.size()));
    for (const auto& c : r.fills) {
        w.put(c.at);
        w.put(static_cast<uint8_t>(c.when));
    }
    w.put(static_cast<uint32_t>(r.poses.size()));
    for (const auto& p : r.poses)
        w.pose(p);
    w.text(r.result);
    w.pose(r.end);
    w.put(r.seconds);
    w.put(static_cast<int32_t>(r.distance));
    w.put(static_cast<uint8_t>(r.completed));
}

// Stops at the first value that is not allowed. A body that ends too early may run on with zeros
// until the test of ok in the last line.
bool readBody(Reader& in, RunRecording& r) {
    r.version = in.text();
    r.tuning = in.get<uint64_t>();
    r.random = in.text();
    for (int* v : {&r.world, &r.level, &r.vehicle, &r.road, &r.tire, &r.upgrades[0], &r.upgrades[1],
                   &r.upgrades[2], &r.upgrades[3]})
        *v = in.get<int32_t>();
    r.hasStart = in.get<uint8_t>() != 0;
    // The start point is checked even when hasStart is false, since its three floats are in the
    // file either way.
    for (float* f : {&r.startX, &r.startY, &r.startZ})
        if (!in.within(kPlace, *f = in.get<float>(), "the start point")) return false;
    uint8_t phase = in.get<uint8_t>();
    // Tested before the cast, so that no value without a meaning gets into the enum; the other
    // small fields below are treated alike.
    if (phase > 1) return false;
    r.phase = static_cast<RunRecording::StartPhase>(phase);
    uint8_t entry = in.get<uint8_t>();
    if (entry > 1) return false;
    r.entry = static_cast<RunRecording::Entry>(entry);
    uint8_t fresh = in.get<uint8_t>();
    if (fresh > 1) return false;
    r.freshPhysics = fresh != 0;
    // The count is limited by the bytes left, so a damaged one cannot make the vector grow far
    // beyond the file.
    r.frames.resize(in.count());
    for (auto& f : r.frames) {
        f.deltaTime = in.get<float>();
        f.steps = in.get<uint8_t>();
        if (!in.within(kFrameTime, f.deltaTime, "a frame's time")) return false;
    }
    r.steps.resize(in.count());
    float axis = 0;
    for (RunRecording::Step& s : r.steps) {
        uint8_t bits = in.get<uint8_t>();
        // Without the bit the axis of the step before holds on, as the writer left it out for
        // being unchanged.
        if (bits & kAxis) axis = in.get<float>();
        if (!in.within(kAxisValue, axis, "a step's axis")) return false;
        s.input = {(bits & kGas) != 0, (bits & kBrake) != 0, axis};
        if (bits & kBot) s.bot = in.get<int8_t>();
        // -1 stands for no bot press, and 0 to 3 are the two pedal bits.
        if (s.bot < -1 || s.bot > 3) return false;
    }
    r.fills.resize(in.count());
    for (auto& c : r.fills) {
        c.at = in.get<uint32_t>();
        uint8_t when = in.get<uint8_t>();
        if (when > 2) return false;
        c.when = static_cast<RunRecording::Control::When>(when);
    }
    r.poses.resize(in.count());
    for (auto& p : r.poses)
        if (!validPose(in, p = in.pose())) return false;
    r.result = in.text();
    r.end = in.pose();
    r.seconds = in.get<float>();
    r.distance = in.get<int32_t>();
    r.completed = in.get<uint8_t>() != 0;
    // ok comes first because the zeros of a failed read would pass the range checks after it.
    return in.ok && in.atEnd() && validPose(in, r.end) &&
           in.within(kSeconds, r.seconds, "the run's time");
}

}  // namespace

// The usual CRC-32, a byte at a time through a table. The table is built at the first call, and
// the language makes that safe when two threads call at once.
uint32_t crc32(const uint8_t* data, size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            // Eight rounds, one for each bit of the index: 128 is shifted down to 1 in seven of
            // them, and the eighth turns it into 0xEDB88320.
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Starting from all ones makes leading zero bytes count. The final inversion belongs to the
    // standard too; no data at all gives 0.
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Leaves the recording unchanged, so it can run on the writing thread while the game reads the
// same recording.
std::vector<uint8_t> RunRecording::encode() const {
    Writer body;
    // about the size it comes to: a frame takes 5 bytes, a step 1 or more, a pose 36
    body.bytes.reserve(256 + result.size() + 5 * frames.size() + 2 * steps.size() +
                       5 * fills.size() + sizeof(Pose) * poses.size());
    writeBody(body, *this);
    Writer out;
    out.bytes.reserve(kHeader + body.bytes.size());
    out.bytes.assign(kMagic, kMagic + sizeof kMagic);
    out.put(kFormat);
    out.put(static_cast<uint32_t>(body.bytes.size()));
    // Covers the body only; the magic, format and size are checked by themselves when decoding.
    out.put(crc32(body.bytes.data(), body.bytes.size()));
    out.bytes.insert(out.bytes.end(), body.bytes.begin(), body.bytes.end());
    return out.bytes;
}

RecordingRead decodeRecording(const std::vector<uint8_t>& bytes) {
    // The length is tested first, so the comparison and the header reads below have their 20
    // bytes, and the subtractions further down cannot wrap.
    if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return {std::nullopt, "not a replay file"};
    Reader head(bytes.data() + sizeof kMagic, kHeader - sizeof kMagic);
    uint32_t format = head.get<uint32_t>();
    uint32_t size = head.get<uint32_t>();
    uint32_t check = head.get<uint32_t>();
    // Comes before the size and checksum, so a file of another format is reported as such and not
    // as damaged.
    if (format != RunRecording::kFormat)
        return {std::nullopt, "replay file format " + std::to_string(format) +
                                  ", this game reads format " +
                                  std::to_string(RunRecording::kFormat)};
    // Must come before the checksum, which reads as many bytes as the header claims.
    if (bytes.size() - kHeader < size) return {std::nullopt, "the replay file is cut short"};
    if (bytes.size() - kHeader > size)
        return {std::nullopt, "the replay file has data after its end"};
    const uint8_t* body = bytes.data() + kHeader;
    if (crc32(body, size) != check) return {std::nullopt, "the replay file is damaged"};
    RunRecording r;
    Reader in(body, size);
    // A matching checksum only shows that the bytes are as they were written; the values are still
    // checked, and the first one out of range is named in the error.
    if (!readBody(in, r))
        return {std::nullopt, in.bad.empty() ? "the replay file is damaged"
                                             : "the replay file is damaged: " + in.bad};
    return {std::move(r), {}};
}

RecordingRead readRecording(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {std::nullopt, "cannot open " + engine::printable(file.string())};
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    RecordingRead r = decodeRecording(bytes);
    // Puts the file's name before the decoding error, which knows only the bytes. The error for a
    // file that does not open already holds the path.
    if (!r.recording) r.error = engine::printable(file.filename().string()) + ": " + r.error;
    return r;
}

// Encodes and writes on the calling thread, so the caller waits for the disk.
bool writeRecording(const std::filesystem::path& file, const RunRecording& recording,
                    std::string* error) {
    return engine::writeFileWhole(file, recording.encode(), error);
}

}  // namespace yokus
